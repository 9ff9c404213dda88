// Every built game's form carries a pause button that works when tapped: the pause form opens over the
// stopped game, Continue resumes it, and Home ends the game on the home screen with no game list left open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appfw/ui/UIComponent.h"
#include "appfw/ui/UIForm.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "game/core/forms/PauseForm_Russian.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Form ids are kept as plain ints because the fixture's IsOpen and TapChild take them that way.
// The test drives a game through real screen taps, then judges the result by which forms are open,
// by the engine's time scale and by the messages heard on the game channel.
constexpr int kPause = static_cast<int>(UIFormId::PauseForm);
constexpr int kHome = static_cast<int>(UIFormId::HomeForm);
constexpr int kGameList = static_cast<int>(UIFormId::GameSelectForm);
constexpr int kGameChannel = 10002;

// The screen pixel of the pause button on any open form, or (-1, -1) when no form has one.
engine::Vector2 PauseButtonPixel(GameFrameFixture& f) {
    for (appfw::UIForm* form : f.UI().GetAllLoadedUIForms()) {
        if (form == nullptr || form->Logic() == nullptr) continue;
        // Passing false leaves out inactive children, so a hidden pause button does not count. The
        // first active one found on a loaded form is used.
        for (auto* script : form->Logic()->gameObject().GetComponentsInChildren<PauseScript_Russian>(false)) {
            return engine::RectTransformUtility::WorldToScreenPoint(GameEntryBase::UICamera(),
                                                                    script->transform().Position());
        }
    }
    return {-1.0f, -1.0f};
}

// Compares whole message texts, so "PauseGame" is not matched by a longer message that contains
// it.
bool Heard(const GameFrameFixture& f, const std::string& message) {
    const std::vector<std::string> messages = f.Messages(kGameChannel);
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

// The parameter is the number of a QVGameType, which is also its GameInfo row id.
class GamePause : public ::testing::TestWithParam<int> {};

// Runs two rounds on one game: pause and Continue first, then pause and Home, so the button must
// also work after the game has been resumed once.
TEST_P(GamePause, TheGamesPauseButtonPausesContinuesAndGoesHome) {
    const auto type = static_cast<QVGameType>(GetParam());
    GameFrameFixture f(5);
    // A game that is not built is reported as skipped, so the whole id range can be listed below
    // and a game joins the test once it is registered.
    if (!GameRegistry::IsBuilt(type)) GTEST_SKIP() << "not built";
    testsupport::LogCapture log;
    ASSERT_TRUE(f.EnterGame(type, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(30);

    engine::Vector2 pixel = PauseButtonPixel(f);
    ASSERT_GE(pixel.x, 0.0f) << "the game's form has no pause button";
    f.TapScreen(pixel);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPause); }, 10)) << "the pause button did nothing";
    f.Step(20);
    // A time scale of 0 stops game time, yet the pause form must keep answering taps, as the
    // Continue step shows.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Heard(f, "PauseGame"));

    ASSERT_TRUE(f.TapChild(kPause, "Center/ImgBg/BtnContinue"));
    ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kPause); }, 60));
    f.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Heard(f, "ContinueGame"));

    f.Step(10);
    // The position is looked up again from the forms open now rather than reused from the first
    // round.
    pixel = PauseButtonPixel(f);
    f.TapScreen(pixel);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPause); }, 10));
    f.Step(20);
    ASSERT_TRUE(f.TapChild(kPause, "Center/ImgBg/BtnHome"));
    // Both the menu procedure and the home form are required, since one may be ready before the
    // other; up to 180 steps are allowed for it.
    ASSERT_TRUE(f.StepUntil([&] { return f.CurrentProcedure<ProcedureMenu>() != nullptr && f.IsOpen(kHome); },
                            60 * 3));
    // The extra steps give a game list that opens late the time to appear before it is ruled out.
    f.Step(30);
    EXPECT_FALSE(f.IsOpen(kGameList)) << "Home went to the game list";
    EXPECT_FALSE(f.IsOpen(kPause));
    // The game was left while paused, so the time scale must be put back on the way home or the
    // menu would stay frozen.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The end of Range is exclusive, so 1030 gives the ids 1001 to 1029, the same 29 games as in the
// catalogue test.
INSTANTIATE_TEST_SUITE_P(EveryGame, GamePause, ::testing::Range(1001, 1030),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The enum text becomes part of the test name, which googletest
                             // requires to be unique and made of letters, digits and underscores.
                             return EnumText(static_cast<QVGameType>(info.param));
                         });

}  // namespace
}  // namespace QV::Main::testing
