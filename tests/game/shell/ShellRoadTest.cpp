// The main road through the real screens, as a player taps it: start-up to the home screen (closing the
// day's sign-in calendar it opens), the game list, tic-tac-toe's tile, the two-player button, its guide,
// and the frame's countdown that starts the match.
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/frame/GameLauncher.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/SignManager_Russian.h"
#include "game/games/GameRegistrations.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyLauncher.h"
#include "game/shell/GameSelectForm_Russian.h"
#include "tests/game/core/StartupTestSupport.h"

namespace QV::Main::testing {
namespace {

class ShellRoadTest : public StartupFixture {
protected:
    void TearDown() override {
        StartupFixture::TearDown();
        GameRegistry::Reset();
    }
    appfw::UIComponent& UI() { return *GameEntryBase::UI(); }
    bool IsOpen(int id) { return UIExtension::GetUIForm(UI(), id) != nullptr; }
    engine::RectTransform* Child(int formId, std::string_view path) {
        UGuiForm* form = UIExtension::GetUIForm(UI(), formId);
        engine::Transform* t = form != nullptr ? form->transform().Find(path) : nullptr;
        return t != nullptr ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    }
    // A finger down and up on the centre of the rect, a frame each.
    void Tap(const engine::RectTransform& rect) {
        const std::array<engine::Vector3, 4> corners = rect.GetWorldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const engine::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
        const engine::Camera* camera =
            canvas ? const_cast<engine::Canvas*>(canvas)->RootCanvas().EventCamera() : nullptr;
        h->Tap(engine::RectTransformUtility::WorldToScreenPoint(camera, centre));
    }
    bool TapChild(int formId, std::string_view path) {
        engine::RectTransform* rect = Child(formId, path);
        EXPECT_NE(rect, nullptr) << formId << " " << path;
        if (rect == nullptr) return false;
        Tap(*rect);
        return true;
    }
};

TEST_F(ShellRoadTest, HomeToTheListToTicTacToesModeScreenToTheCountdown) {
    RegisterGames();
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    Frames(60);  // the intro settles
    // The first home of the day opens the sign-in calendar over it; its close button leaves it.
    if (IsOpen(10055)) {
        ASSERT_TRUE(TapChild(10055, "Center/ItemBg/Btn_Back"));
        Frames(3);
        ASSERT_FALSE(IsOpen(10055));
    }
    ASSERT_TRUE(TapChild(10001, "BgImage/bg_right/Center/btns_A/BtnGames"));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(10049); }));
    Frames(30);
    EXPECT_FALSE(IsOpen(10001));
    // The list's first-time guide covers it until a tap.
    if (engine::RectTransform* guide = Child(10049, "GuideNode");
        guide != nullptr && guide->gameObject().ActiveInHierarchy()) {
        TapChild(10049, "GuideNode/GuideClose");
        Frames(3);
    }
    auto* list = dynamic_cast<GameSelectForm_Russian*>(UIExtension::GetUIForm(UI(), 10049));
    ASSERT_NE(list, nullptr);
    engine::Transform* content = list->transform().Find("Center/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    engine::RectTransform* tile = nullptr;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        auto* item = content->GetChild(i)->gameObject().GetComponent<SelectGameItem_Russian>();
        if (item != nullptr && item->m_GameInfo != nullptr && item->m_GameInfo->Id() == 1005)
            tile = item->m_BtnStartGame->gameObject().GetComponent<engine::RectTransform>();
    }
    ASSERT_NE(tile, nullptr);
    Tap(*tile);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(10006); }));
    Frames(40);
    EXPECT_FALSE(IsOpen(10049));
    ASSERT_TRUE(TapChild(10006, "Right/Center/Select/BtnPlayer"));
    // The first game of tic-tac-toe on this map shows how to play; its button starts the game.
    ASSERT_TRUE(RunUntil([&] { return IsOpen(10050) || IsOpen(10010); }));
    if (IsOpen(10050)) {
        Frames(30);
        ASSERT_TRUE(TapChild(10050, "GuideClose"));
    }
    ASSERT_TRUE(RunUntil([&] { return IsOpen(10010); }));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().CurrentPlayerType, QVPlayerType::PLAYER);
    EXPECT_EQ(static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentGame()), 1005);
    EXPECT_TRUE(IsOpen(10023));  // the game's own form under the countdown
    // The countdown ends and the match runs.
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(10010); }));
    EXPECT_TRUE(GameRuningTimeData_Russian::Instance().IsInGame());
    // The guide's pictures of the game are not drawn yet; anything else logged as an error fails the road.
    std::string errors;
    for (const std::string& e : logs.errors) {
        if (e.find("has no sprite 'guide_") == std::string::npos) errors += e + "\n";
    }
    EXPECT_TRUE(errors.empty()) << errors;
}

// A game or a party opened from the command line plays with nothing over it; without one the calendar opens.
TEST_F(ShellRoadTest, AGameOrPartyOpenedDirectlyOpensNoCalendarOverIt) {
    RegisterGames();
    struct Case {
        const char* label;
        std::function<void()> attach;
        std::function<bool()> started;
    };
    const Case cases[] = {
        {"game", [] { GameLauncher::Attach(QVGameType::TICTACTOE, 2, false); },
         [] { return GameRuningTimeData_Russian::Instance().IsInGame(); }},
        {"party", [] { PartyLauncher::Attach(ChassGameMode::EndPoint, 2, false); },
         [] { return ChessPartyGameMgr_Russian::Instance().NowGameProcess != PartyProcess::None; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(Boot(), nullptr);
        c.attach();
        ASSERT_TRUE(RunUntil(c.started));
        Frames(30);
        EXPECT_TRUE(SignManager_Russian::Instance().CanDoSign());
        EXPECT_FALSE(IsOpen(static_cast<int>(UIFormId::Sign)));
        ChessPartyGameMgr_Russian::Instance().BackHome();
    }
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    Frames(3);
    EXPECT_TRUE(IsOpen(static_cast<int>(UIFormId::Sign)));
}

}  // namespace
}  // namespace QV::Main::testing
