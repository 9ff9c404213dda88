// What the shell screens send through the platform facade, read from the desktop simulation's record: each
// screen action and the analytics events and advertisements it leads to, and the games-shown counter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Constant.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/platform/PlatformInterface.h"
#include "game/core/services/PlayerFirstBehaviorData.h"
#include "game/shell/GameSelectForm_Russian.h"
#include "game/shell/HomeForm_Russian.h"
#include "game/shell/SelectPlayer_Russian.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

using testing::BuiltGames;
using testing::ShellScope;
using Statistics = Constant::Statistics;

// Fixture that opens shell screens, presses their handlers directly and reads what reached the
// simulated platform. A test clears the record just before the action it examines, runs some
// frames so that the screens can react, and then matches the record. Skipping the clear would let
// calls from opening a screen satisfy an expectation about a later click.
class ShellAnalytics : public ::testing::Test {
protected:
    void SetUp() override {
        scope.InstallPlatform(true);
        // The real analytics, so every event goes through the facade to the simulation.
        GameEntry::SetAnalytics(&analytics);
        // First-click events are sent once per install, so their memory is reset here; clicks
        // remembered from an earlier test would otherwise keep the expected events away.
        PlayerFirstBehaviorData::ResetInstance();
        // Only the first query is given, and it reads the current game's row at the time of the
        // call. With no current game it answers true, so banners are then allowed.
        PlatformComponent::SetGameQueries({[] {
                                               const QVGameInfo* row =
                                                   GameRuningTimeData_Russian::Instance().CurrentGameInfo;
                                               return row == nullptr || row->ShowBanner;
                                           },
                                           {}, {}, {}});
        // Start-up calls are let through and then wiped, so each test begins with an empty record.
        scope.h.Frames(2);
        Sim().ClearSimulatedCalls();
    }
    // The queries are set on the component's type and not on an object, so they would stay in
    // place for later tests if they were not cleared.
    void TearDown() override { PlatformComponent::SetGameQueries({}); }

    PlatformInterface& Sim() { return scope.platform->Platform(); }
    // The record as "event:<name>", "show:<place>" and "close:<place>".
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& call : Sim().SimulatedCalls()) calls.push_back(call.kind + ":" + call.name);
        return calls;
    }
    // Whether the record holds the expected calls in this order (others may come between).
    ::testing::AssertionResult HasInOrder(const std::vector<std::string>& expected) {
        const std::vector<std::string> calls = Calls();
        std::size_t next = 0;
        for (const std::string& call : calls) {
            if (next < expected.size() && call == expected[next]) ++next;
        }
        // On failure, next points at the first expected call that wasn't found after those before
        // it, which may still be in the record but too early.
        if (next == expected.size()) return ::testing::AssertionSuccess();
        std::string all;
        for (const std::string& call : calls) all += " " + call;
        return ::testing::AssertionFailure() << "missing " << expected[next] << " in:" << all;
    }
    HomeForm_Russian* OpenHome() {
        // ASSERT_TRUE needs a function returning void, so a failed opening is only noted here and
        // the caller must check the returned pointer for null.
        EXPECT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
        scope.h.Frames(3);
        return scope.Form<HomeForm_Russian>(UIFormId::HomeForm);
    }

    ShellScope scope{"analytics"};
    AnalyticsBase analytics;
};

TEST_F(ShellAnalytics, HomeScreenActionsSendTheirEventsAndAdverts) {
    struct Case {
        const char* label;
        // A pointer to the member function lets one loop press a different button handler in each
        // row.
        void (HomeForm_Russian::*press)();
        UIFormId opens;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"wheel", &HomeForm_Russian::OnBtnWheelClick, UIFormId::WheelSurfForm,
         {"event:" + std::string(Statistics::MainOpenRotarytableclick), "close:nt_001"}},
        {"feedback", &HomeForm_Russian::OnBtnSuggestClick, UIFormId::SuggestForm,
         {"event:" + std::string(Statistics::Main_Open_suggest_click), "close:nt_001"}},
        {"invitation", &HomeForm_Russian::OnBtnDiscordClick, UIFormId::JoinDCForm,
         {"event:" + std::string(Statistics::Main_Open_discord_click), "close:nt_001"}},
        {"sign-in", &HomeForm_Russian::OnBtnSignClick, UIFormId::Sign,
         {"event:" + std::string(Statistics::MainOpensignclick), "close:nt_001"}},
        {"shop", &HomeForm_Russian::OnBtnShopClick, UIFormId::ShopForm,
         {"event:" + std::string(Statistics::MainOpenShopShow), "close:nt_001"}},
        {"settings", &HomeForm_Russian::OnBtnSettingClick, UIFormId::SettingForm,
         {"event:" + std::string(Statistics::MainOpenSettingClick), "close:nt_001", "show:na_001",
          "event:" + std::string(Statistics::SettingShow)}},
    };
    // One home screen serves all the cases, so each opened form is closed again before the next
    // press.
    HomeForm_Russian* home = OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(HasInOrder({"event:" + std::string(Statistics::MainOpen), "show:na_002"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case but the settings one expects the same closing of "nt_001"; without this
        // clear, the previous case's closing could count for the next.
        Sim().ClearSimulatedCalls();
        (home->*c.press)();
        scope.h.Frames(3);
        EXPECT_TRUE(HasInOrder(c.expected));
        UIExtension::CloseUIForm(*scope.ui, static_cast<int>(c.opens));
        scope.h.Frames(2);
    }
    // The wheel's and the sign-in's events come on their first click of the install only.
    Sim().ClearSimulatedCalls();
    home->OnBtnWheelClick();
    home->OnBtnSignClick();
    scope.h.Frames(3);
    // Both second clicks must still close the native advert, one closing for each.
    EXPECT_TRUE(HasInOrder({"close:nt_001", "close:nt_001"}));
    // The ordered match ignores extra calls, so the absence of the two first-click events needs
    // its own scan.
    for (const std::string& call : Calls()) {
        EXPECT_NE(call, "event:" + std::string(Statistics::MainOpenRotarytableclick));
        EXPECT_NE(call, "event:" + std::string(Statistics::MainOpensignclick));
    }
}

TEST_F(ShellAnalytics, TheFirstRunsHomeSaysLoadingCompleteAndFirstOpenOnce) {
    // The flag must be set before the home screen opens, since the events are expected from that
    // opening.
    GameRuningTimeData_Russian::Instance().IsFirstPlay = true;
    ASSERT_NE(OpenHome(), nullptr);
    EXPECT_TRUE(HasInOrder({"event:" + std::string(Statistics::LoadingComplete),
                            "event:" + std::string(Statistics::FirstOpen),
                            "event:" + std::string(Statistics::MainOpen)}));
}

TEST_F(ShellAnalytics, FromQuickPlayThroughTheModeScreenToTheStart) {
    BuiltGames built{1005};
    const std::string game = "TICTACTOE";
    HomeForm_Russian* home = OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().PlayGameCountForAds, 0);
    Sim().ClearSimulatedCalls();
    home->OnBtnQuickGameClick();
    scope.h.Frames(3);
    EXPECT_TRUE(HasInOrder({"event:" + std::string(Statistics::Quick_Play_show), "close:na_002",
                            "close:nt_001", "show:na_004"}));
    // Quick play leads to the mode screen, and that one showing raises the counter from 0 to 1.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().PlayGameCountForAds, 1);

    auto* mode = scope.Form<SelectPlayer_Russian>(UIFormId::SelectPlayerForm);
    ASSERT_NE(mode, nullptr);
    Sim().ClearSimulatedCalls();
    // PLAYER means two players here, which is why both the per-game and the overall player events
    // below carry 2.
    mode->OnModeClick(QVPlayerType::PLAYER);
    scope.h.Seconds(1.0f);
    const auto type = QVGameType::TICTACTOE;
    // Tic-tac-toe's row shows banners, so "ba_001" is asked for.
    EXPECT_TRUE(HasInOrder({"event:" + Statistics::MainOpenShow(type), "event:" + Statistics::PlayerNumInGame(type, 2),
                            "event:" + Statistics::PlayerNum(2), "show:ba_001", "close:na_004", "close:nt_002"}));
}

TEST_F(ShellAnalytics, TheBottomBannerOfTheModeScreenFollowsTheGamesRow) {
    for (const bool banner : {true, false}) {
        SCOPED_TRACE(banner);
        const QVGameInfo* row = nullptr;
        // The loop runs to the end, so the last row with the wanted setting is taken; any such row
        // would do.
        for (const QVGameInfo* r : GameRuningTimeData_Russian::Instance().GameInfos) {
            if (r->ShowBanner == banner) row = r;
        }
        ASSERT_NE(row, nullptr);
        BuiltGames built{row->Id()};
        // The row travels as the form's argument, and the mode screen takes its game from it.
        ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::SelectPlayerForm, row).has_value());
        scope.h.Frames(3);
        auto* mode = scope.Form<SelectPlayer_Russian>(UIFormId::SelectPlayerForm);
        ASSERT_NE(mode, nullptr);
        Sim().ClearSimulatedCalls();
        mode->OnModeClick(QVPlayerType::ROBOT);
        scope.h.Seconds(1.0f);
        // Counting catches both a banner shown twice and one shown for a row that forbids it,
        // neither of which the ordered match would notice.
        int shown = 0;
        for (const std::string& call : Calls()) shown += call == "show:ba_001" ? 1 : 0;
        EXPECT_EQ(shown, banner ? 1 : 0);
        // Choosing a mode leads on to the guide form, which has to be gone before the second row
        // is tried.
        UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::GameGuideForm));
        scope.h.Frames(2);
    }
}

TEST_F(ShellAnalytics, TheGameListShowsItsBannerAndATileSaysWhichGameWasChosen) {
    BuiltGames built{1029};
    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::GameSelectForm).has_value());
    scope.h.Frames(3);
    EXPECT_TRUE(HasInOrder({"event:" + std::string(Statistics::Main_Open_game_show), "show:na_003"}));
    auto* list = scope.Form<GameSelectForm_Russian>(UIFormId::GameSelectForm);
    ASSERT_NE(list, nullptr);
    // The path follows the node names of the screen's layout, so renaming or moving one of these
    // nodes makes Find return null.
    engine::Transform* content = list->transform().Find("Center/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    auto* tile = content->GetChild(0)->gameObject().GetComponent<SelectGameItem_Russian>();
    ASSERT_NE(tile, nullptr);
    // Confirms that the first tile belongs to the built game; otherwise the click below would
    // report another game's event.
    ASSERT_EQ(tile->m_GameInfo->Id(), 1029);
    Sim().ClearSimulatedCalls();
    tile->OnClickStart();
    scope.h.Frames(3);
    // Game ids and QVGameType share their numbers, so the cast of 1029 gives the event for this
    // tile. The list's advert closes first, and "na_004" is the one that quick play also shows on
    // the mode screen.
    EXPECT_TRUE(HasInOrder({"close:na_003", "event:" + Statistics::MainOpenClick(static_cast<QVGameType>(1029)),
                            "show:na_004"}));
}

TEST_F(ShellAnalytics, TheGamesShownCounterRestartsOnHomeWheelAndShop) {
    BuiltGames built{1005};
    auto& state = GameRuningTimeData_Russian::Instance();
    const QVGameInfo* row = scope.Game(1005);
    ASSERT_NE(row, nullptr);
    for (const UIFormId resets : {UIFormId::HomeForm, UIFormId::WheelSurfForm, UIFormId::ShopForm}) {
        SCOPED_TRACE(static_cast<int>(resets));
        // Two showings of the mode screen bring the counter to at least 2 in each round, because
        // the previous round left it at 0.
        for (int shown = 0; shown < 2; ++shown) {
            ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::SelectPlayerForm, row).has_value());
            scope.h.Frames(2);
            UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::SelectPlayerForm));
            scope.h.Frames(2);
        }
        // Without a raised counter, the zero expected after the reset would prove nothing.
        EXPECT_GE(state.PlayGameCountForAds, 2);
        // A new instance of the screen, as the first opening of a run makes.
        ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, resets).has_value());
        scope.h.Frames(3);
        EXPECT_EQ(state.PlayGameCountForAds, 0);
        UIExtension::CloseUIForm(*scope.ui, static_cast<int>(resets));
        scope.h.Frames(2);
    }
}

}  // namespace
}  // namespace QV::Main
