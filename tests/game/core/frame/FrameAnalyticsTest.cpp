// What the frame reports to analytics over one game: the end form's level end and first-game dimension,
// "Again" (its funnel step, the game's show event and the restart's player-count events) and "Next".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Constant.h"
#include "framework/core/EnumNames.h"
#include "framework/core/UIFormId.h"
#include "framework/platform/AnalyticsBase.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerFirstBehaviorData.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"

namespace QV::Main::testing {
namespace {

using testgame::kTapDuelType;
using Statistics = Constant::Statistics;
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);

// Every call as "kind:name".
class RecordingAnalytics final : public AnalyticsBase {
public:
    // Recorded under the same kind as SendEvent, so the tests don't depend on which of the two the
    // frame calls. The parameters are dropped.
    void OnEvent(std::string_view eventName, ParamMap*) override { Add("event", eventName); }
    void SendEvent(std::string_view eventName, ParamMap*) override { Add("event", eventName); }
    void LevelEnd(std::string_view levelName) override { Add("level_end", levelName); }
    // Keeps the value too, joined with an equals sign, because the first-game check needs the
    // game's name.
    void DimensionName(std::string_view eventName, std::string_view name) override {
        Add("dimension", std::string(eventName) + "=" + std::string(name));
    }
    // Records the name and leaves the time value out.
    void DimensionTime(std::string_view eventName, std::string_view) override { Add("time", eventName); }
    void UserFunnel(std::string_view viewName) override { Add("step", viewName); }

    // Compares the whole entry, kind and name, so a longer name with the same beginning does not
    // match.
    bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Entries gather in call order until a test clears them, which it does before each phase it
    // wants to look at alone.
    std::vector<std::string> calls;

private:
    void Add(std::string_view kind, std::string_view name) {
        calls.push_back(std::string(kind) + ":" + std::string(name));
    }
};

class FrameAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the recorder replaces it, so TearDown can put it back.
        previous = GameEntry::Analytics();
        GameEntry::SetAnalytics(&analytics);
        // Forgets which first-time steps were already taken, since this shared state would
        // otherwise carry over from an earlier test.
        PlayerFirstBehaviorData::ResetInstance();
        // The seats play by themselves, so a match reaches its end without taps from the test.
        SeatRoster::SetAutoplay(true);
    }
    void TearDown() override {
        SeatRoster::SetAutoplay(false);
        // The recorder is a member of the fixture and is destroyed right after this, so the global
        // pointer must let go of it here.
        GameEntry::SetAnalytics(previous);
        PlayerFirstBehaviorData::ResetInstance();
    }
    // Waits at most 3600 steps for the end form and gives null if it doesn't open. The 3 seconds
    // after that let its buttons appear before a test taps them.
    QVEndForm_Russian* PlayToEndPanel() {
        if (!f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 60)) return nullptr;
        f.H().Seconds(3.0f);
        return f.FormLogic<QVEndForm_Russian>(kEnd);
    }

    GameFrameFixture f;
    RecordingAnalytics analytics;
    // Not owned; holds whatever was installed before the test, which may be null.
    AnalyticsBase* previous = nullptr;
};

TEST_F(FrameAnalyticsTest, EndFormsAgainAndNextReportWhatTheyDid) {
    const std::string name = EnumText(kTapDuelType);
    const int mode = static_cast<int>(QVPlayerType::ROBOT);
    GameRuningTimeData_Russian::Instance().IsFirstPlay = true;
    ASSERT_TRUE(f.EnterGame(kTapDuelType, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_NE(PlayToEndPanel(), nullptr);
    EXPECT_TRUE(analytics.Has("level_end:" + Statistics::PlayEnd(kTapDuelType)));
    EXPECT_TRUE(
        analytics.Has("time:" + Statistics::PlayEnd(kTapDuelType)));  // the countdown stamped the start
    EXPECT_TRUE(analytics.Has("dimension:first_game_end=" + name));

    // Cleared before the press, so the checks below see what Again caused and not what the first
    // match left behind.
    analytics.calls.clear();
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnAgain"));
    // Gives the end form time to close and the restart time to send its events.
    f.H().Seconds(2.0f);
    ASSERT_FALSE(f.IsOpen(kEnd));
    EXPECT_TRUE(analytics.Has("step:" + Statistics::PlayAgain(kTapDuelType)));
    EXPECT_TRUE(analytics.Has("event:" + Statistics::MainOpenShow(kTapDuelType)));
    // The restart's player counts: the game with the mode, and the mode alone, once each.
    EXPECT_EQ(analytics.Count("event:" + Statistics::PlayerNumInGame(kTapDuelType, mode)), 1);
    EXPECT_EQ(analytics.Count("event:" + Statistics::PlayerNum(mode)), 1);

    // Again leads back into a countdown, which has to finish before the second match can be played
    // to its end.
    ASSERT_TRUE(f.PlayCountdown());
    analytics.calls.clear();
    ASSERT_NE(PlayToEndPanel(), nullptr);
    // The first-game dimension is sent for the first finished game only.
    EXPECT_FALSE(analytics.Has("dimension:first_game_end=" + name));
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnNext"));
    f.H().Seconds(2.0f);
    EXPECT_TRUE(analytics.Has("step:" + Statistics::PlayNext(kTapDuelType)));
    // The list was cleared after the first Again, so a step found here would have come from the
    // Next button.
    EXPECT_FALSE(analytics.Has("step:" + Statistics::PlayAgain(kTapDuelType)));
}

TEST_F(FrameAnalyticsTest, TheFruitDuelsAgainSendsTheRestartsPlayerCountsOnce) {
    const QVGameType type = QVGameType::FRUITDUEL;
    // The mode is part of the event names, so this test expects other strings than the robot match
    // above.
    const int mode = static_cast<int>(QVPlayerType::PLAYER);
    ASSERT_TRUE(f.EnterGame(type, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_NE(PlayToEndPanel(), nullptr);
    // Entering the game may have sent the same player counts, so the list is emptied before the
    // restart is counted.
    analytics.calls.clear();
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnAgain"));
    f.H().Seconds(2.0f);
    EXPECT_EQ(analytics.Count("event:" + Statistics::PlayerNumInGame(type, mode)), 1);
    EXPECT_EQ(analytics.Count("event:" + Statistics::PlayerNum(mode)), 1);
}

}  // namespace
}  // namespace QV::Main::testing
