// The single-lane race through the frame: four people finishing in a scripted order with the party ranking, the
// late clock after the first car home,
// the last two cars home in one frame ending the match once, the computer's bursts and rests from the start
// of the match, computer matches to the end form, the buttons, pause, Again and Exit, and a PNG mid-race.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/singlerace/QVGameRaceForm_Russian.h"
#include "game/racing/singlerace/RaceCarEntity_Russian.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"
#include "game/racing/singlerace/RacePath_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// The ids are kept as plain ints because the fixture calls below are handed an int for the form.
// The first two are alternatives: a match ends on one or the other, so EndOpen accepts either.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::GameRaceForm);
constexpr int kPause = static_cast<int>(UIFormId::PauseForm);

class RaceGame : public ::testing::Test {
protected:
    // The manager is one shared instance, not a member built per test. The tests therefore read
    // the race through it, and Enter has to wait until it holds the cars of the match just
    // started.
    RaceGameMgr_Russian& mgr = RaceGameMgr_Russian::Instance();

    // Autoplay and the party query are static state that outlives a test. Clearing them here
    // rather than at the end of a test body also covers a test that leaves early on a failed
    // ASSERT.
    void TearDown() override {
        SeatRoster::SetAutoplay(false);
        PartyStateQuery::Uninstall();
    }
    // Null while the seat has no data yet or its data has no entity. Enter polls this during
    // loading, when both can be the case, so the size is checked before the element is read.
    RaceCarEntity_Russian* Car(int seat) {
        return seat < static_cast<int>(mgr.RaceCars.size()) && mgr.RaceCars[static_cast<size_t>(seat)]
                   ? mgr.RaceCars[static_cast<size_t>(seat)]->RaceCarEntity()
                   : nullptr;
    }
    // The end form, or in a party (where the frame's opener knows of it) the party result form.
    static bool EndOpen(GameFrameFixture& f) { return f.IsOpen(kEnd) || f.IsOpen(kPartyEnd); }
    // The party form's argument wins if that form was opened, otherwise the end form's is used.
    // Player0 means neither was opened. The cast needs the form to have been opened with a
    // PlayerId; any other type throws.
    static PlayerId EndWinner(GameFrameFixture& f) {
        const std::any* a = f.OpenedWith(kPartyEnd) != nullptr ? f.OpenedWith(kPartyEnd) : f.OpenedWith(kEnd);
        return a != nullptr ? std::any_cast<PlayerId>(*a) : PlayerId::Player0;
    }
    QVGameRaceForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVGameRaceForm_Russian>(kForm); }
    // Returns once the form is open, the car count matches and each seat has its entity, so a test
    // can use Form and Car straight away. The count defaults to four even for two people: the cars
    // nobody drives are still on the track.
    void Enter(GameFrameFixture& f, QVPlayerType mode, int cars = 4) {
        ASSERT_TRUE(f.EnterGame(QVGameType::SINGLERACE, mode));
        ASSERT_TRUE(f.StepUntil(
            [&] {
                if (!f.IsOpen(kForm) || static_cast<int>(mgr.RaceCars.size()) != cars) return false;
                for (int s = 0; s < cars; ++s)
                    if (Car(s) == nullptr) return false;
                return true;
            },
            30));
    }
    // Seats count from 0 and the button nodes from 1: seat 0 gives BtnPlayer1.
    std::string Button(int seat) { return "BgImage/PlayerBtns/BtnPlayer" + std::to_string(seat + 1); }
    void InstallParty(int players, bool bots) {
        // The two values are captured by copy because the query is called long after InstallParty
        // has returned.
        PartyStateQuery::Install([players, bots] {
            PartyStateView v;
            v.NowGameProcess = PartyProcess::MiniMatch;
            v.PlayerNum = players;
            v.HumanPlayerNum = players;
            v.PlayWithBot = bots;
            return v;
        });
    }
};

TEST_F(RaceGame, FourPeopleFinishInTheirScriptedOrderWithThePartyRanking) {
    GameFrameFixture f(17);
    testsupport::LogCapture log;
    InstallParty(4, false);
    Enter(f, QVPlayerType::PLAYERFOUR);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(Form(f)->Counter(s)->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    // Each person holds the button for a burst and rests half a second; longer bursts go faster.
    const int burst[4] = {110, 50, 150, 80};  // frames
    std::vector<int> order;
    std::array<bool, 4> down{};
    std::array<int, 4> phase{};
    // The frame limit is 240 s of play. It only bounds a race that never ends; normally the
    // opening of an end form stops the loop.
    for (int frame = 0; frame < 60 * 240 && !EndOpen(f); ++frame) {
        for (int s = 0; s < 4; ++s) {
            // A car is noted the first time the loop sees it with five laps, and its finger is
            // then left as it is. Two cars home in the same frame are noted in seat order.
            if (mgr.RaceCars[static_cast<size_t>(s)]->FinishTurns() >= 5) {
                if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
                continue;
            }
            // Seat 1, for example, has a cycle of 50 + 30 = 80 frames: phases 0 to 49 press and 50
            // to 79 rest. The longest burst, 150 frames or 2.5 s, stays below the 3.3 s that make
            // a car spin out.
            const int cycle = burst[s] + 30;
            const bool want = phase[static_cast<size_t>(s)]++ % cycle < burst[s];
            // A touch is sent only when the wanted state changes, so a hold is one Down and one
            // later Up. The seat doubles as the pointer number, which lets four fingers be down at
            // once.
            if (want != down[static_cast<size_t>(s)]) {
                const engine::Vector2 at = f.ScreenOf(kForm, Button(s));
                if (want) {
                    f.H().Down(s, at);
                } else {
                    f.H().Up(s, at);
                }
                down[static_cast<size_t>(s)] = want;
            }
        }
        f.Step();
    }
    ASSERT_TRUE(EndOpen(f));
    // Seats the loop did not see finish go last. That covers the car stopped by the late clock,
    // and a car whose fifth lap came in the very step that opened the end form.
    for (int s = 0; s < 4; ++s)
        if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
    // The order follows the burst lengths: 150, 110, 80 and 50 frames belong to seats 2, 0, 3 and
    // 1.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 1}));
    // Player ids are one above the seats, so a win for seat 2 is the id with value 3.
    EXPECT_EQ(EndWinner(f), static_cast<PlayerId>(order.front() + 1));
    // The party reads the finishing order winner first; the record keeps first out first, winner last.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), order);
    EXPECT_EQ(Form(f)->EndFormRequests(), 1);
    // The slowest car was still out when the late clock ran out; each counter shows its car's laps.
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Form(f)->Counter(s)->GetText(), std::to_string(mgr.RaceCars[static_cast<size_t>(s)]->FinishTurns()));
    for (int s : {2, 0, 3}) EXPECT_EQ(mgr.RaceCars[static_cast<size_t>(s)]->FinishTurns(), 5) << s;
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// Two people and two computer cars: the first person drives home while the second never presses. After the
// first car is home the late clock shows and runs; when it runs out the cars still out stop and the match ends,
// the idle person's car last. The first person's hold button shows the heat while it holds.
TEST_F(RaceGame, ALateClockAfterTheFirstCarHomeEndsTheRaceForACarLeftStanding) {
    GameFrameFixture f(23);
    testsupport::LogCapture log;
    InstallParty(4, true);
    Enter(f, QVPlayerType::PLAYER);
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    // The image is looked up once and its fill read after each step, so the test sees what the
    // button shows and not the drive's own heat value.
    auto* heat = dynamic_cast<engine::Image*>(
        f.Form(kForm)->Logic()->transform().Find(Button(0) + "/Heat/Fill")->gameObject().GetComponent<engine::Image>());
    ASSERT_NE(heat, nullptr);
    float hottest = 0.0f;
    int firstHome = -1;
    bool down = false;
    int frame = 0;
    for (; frame < 60 * 300 && !EndOpen(f); ++frame) {
        // Bursts of 2.5 s and half-second rests: never a spin-out.
        const bool want = mgr.RaceCars[0]->FinishTurns() < 5 && frame % 180 < 150;
        if (want != down) {
            const engine::Vector2 at = f.ScreenOf(kForm, Button(0));
            if (want) {
                f.H().Down(0, at);
            } else {
                f.H().Up(0, at);
            }
            down = want;
        }
        f.Step();
        hottest = std::max(hottest, heat->FillAmount());
        // Taken once, in the first frame the clock is seen running. The negative start value also
        // tells the check after the loop that the clock never started.
        if (firstHome < 0 && mgr.LateClock().Running()) {
            firstHome = frame;
            EXPECT_TRUE(f.Form(kForm)->Logic()->transform().Find("BgImage/LateClock")->gameObject().ActiveSelf());
        }
    }
    ASSERT_TRUE(EndOpen(f));
    ASSERT_GE(firstHome, 0) << "the late clock never started";
    // The frame counter already stands one past the last step, and the end form may need a moment
    // to open; the tolerance of three frames takes up both.
    EXPECT_NEAR(frame - firstHome, 60 * RaceGameMgr_Russian::kLateFinishSeconds, 3);
    // A full burst of 150 frames out of the 198 to a spin-out heats to about 0.76, so 0.6 is
    // passed only if the fill really follows the hold.
    EXPECT_GT(hottest, 0.6f);
    // The idle car must have been halted by the clock, not credited with laps it never drove.
    EXPECT_LT(mgr.RaceCars[1]->FinishTurns(), 5);
    EXPECT_TRUE(Car(1)->Drive().Halted());
    const std::vector<int> order = GameRuningTimeData_Russian::Instance().GetPlayerRank();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.back(), 1) << "the car left standing is last";
    EXPECT_EQ(EndWinner(f), static_cast<PlayerId>(order.front() + 1));
    EXPECT_EQ(Form(f)->EndFormRequests(), 1);
    // Another second of frames after the end shows that neither the expired clock nor the finished
    // cars ask for the end form again.
    f.Step(60);
    EXPECT_EQ(Form(f)->EndFormRequests(), 1);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(RaceGame, TheLastTwoCarsHomeInOneFrameEndTheMatchOnce) {
    // The same script runs with and without bots, because the bots flag changes who is ranked but
    // must not change who wins or how often the match ends.
    for (bool bots : {true, false}) {
        SCOPED_TRACE(bots);
        GameFrameFixture f(5);
        InstallParty(4, bots);
        Enter(f, QVPlayerType::PLAYER);
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(2);
        // Seats 1 and 3 are home; then seats 2 and 0 finish before the same refresh.
        for (int s : {1, 3}) mgr.RaceCars[static_cast<size_t>(s)]->finishTurns = 5;
        // The second refresh finds the same two cars home again. Ranking them twice would lengthen
        // the order and could end the match with two cars still out.
        mgr.UpdateScoce();
        mgr.UpdateScoce();
        f.Step();
        ASSERT_FALSE(mgr.MatchOver());
        // The laps are written for seat 2 before seat 0, yet the expected order has 0 first. Cars
        // found home by the same refresh are ranked by seat, not by the order in which they were
        // written.
        for (int s : {2, 0}) mgr.RaceCars[static_cast<size_t>(s)]->finishTurns = 5;
        mgr.UpdateScoce();
        mgr.UpdateScoce();
        f.Step();
        ASSERT_TRUE(mgr.MatchOver());
        EXPECT_EQ(Form(f)->EndFormRequests(), 1);
        ASSERT_TRUE(f.StepUntil([&] { return EndOpen(f); }, 5));
        // Seat 1 was ranked in the first refresh, so it stays the winner whatever finishes later.
        EXPECT_EQ(EndWinner(f), PlayerId::Player2);
        // Finishing order 1, 3, then 0 and 2 in seat order; without bots only the people (seats 0 and 1).
        const std::vector<int> expected = bots ? std::vector<int>{1, 3, 0, 2} : std::vector<int>{1, 0};
        EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), expected);
        // A late refresh changes nothing.
        mgr.UpdateScoce();
        f.Step(2);
        EXPECT_EQ(Form(f)->EndFormRequests(), 1);
        EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), expected);
    }
}

TEST_F(RaceGame, ComputerCarsStartWithTheMatchAndDriveInBurstsAndRests) {
    GameFrameFixture f(23);
    Enter(f, QVPlayerType::ROBOT);
    // Only the person's button shows.
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(Form(f)->Button(s)->gameObject().ActiveSelf(), s == 0);
    }
    // A countdown longer than the computer's old head start: nobody moves before the match starts.
    f.H().Seconds(2.5f);
    for (int s = 1; s < 4; ++s) {
        EXPECT_FALSE(Car(s)->Drive().IsDown()) << s;
        EXPECT_FALSE(Car(s)->AIPending());
    }
    // The countdown is played out here instead of skipped, so the computer's first press is
    // awaited from a real match start.
    ASSERT_TRUE(f.PlayCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return Car(1)->Drive().IsDown(); }, 3));
    EXPECT_FALSE(Car(0)->Drive().IsDown()) << "the person's car waits for its button";
    // Holds last whole seconds from 1 to 4; rests half a second.
    std::vector<int> holds, rests;
    // The wait above has just returned with the button down, so the first stretch measured is a
    // hold.
    bool was = true;
    int since = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        f.Step();
        ++since;
        const bool now = Car(1)->Drive().IsDown();
        // On a change the old state names the stretch that has just ended: 120 frames down and
        // then a release puts 120 into the holds. A stretch still running when the loop ends is
        // not recorded.
        if (now != was) {
            (was ? holds : rests).push_back(since);
            since = 0;
            was = now;
        }
        // Stops at the fifth lap, since the standing car afterwards would not be a rest between
        // bursts.
        if (Car(1)->Drive().FinishTurns() >= 5) break;
    }
    // Without a minimum number of holds the range checks below could pass on an empty list.
    ASSERT_GE(holds.size(), 3u);
    for (int h : holds) {
        // Rounds to the nearest second: 119 frames give (119 + 30) / 60 = 2, and the hold is then
        // compared with 120. A hold of 90 frames also rounds to 2 but fails that comparison by 30
        // frames.
        const int seconds = (h + 30) / 60;
        EXPECT_GE(seconds, 1);
        EXPECT_LE(seconds, 4);
        EXPECT_NEAR(h, seconds * 60, 2) << "a whole number of seconds";
    }
    for (int r : rests) EXPECT_NEAR(r, 30, 2);
}

TEST_F(RaceGame, PauseHoldsTheCarsAndContinueResumes) {
    GameFrameFixture f(29);
    Enter(f, QVPlayerType::ROBOT);
    ASSERT_TRUE(f.SkipCountdown());
    f.H().Seconds(1.5f);
    ASSERT_TRUE(f.TapChild(kForm, "BgImage/BtnPause"));
    f.Step(2);
    ASSERT_TRUE(f.IsOpen(kPause));
    // Read after the pause form is open, so the frames the car still drove while it was opening do
    // not count as movement.
    const engine::Vector3 at = Car(2)->Drive().Position();
    const bool down = Car(2)->Drive().IsDown();
    f.H().Seconds(5.0f);
    EXPECT_EQ(Car(2)->Drive().Position().x, at.x);
    EXPECT_EQ(Car(2)->Drive().IsDown(), down);
    // The computer's next action must be held, not cancelled; otherwise the car would never change
    // its throttle again after Continue.
    EXPECT_TRUE(Car(2)->AIPending());
    ASSERT_TRUE(f.TapChild(kPause, "Center/ImgBg/BtnContinue"));
    ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kPause); }, 60));
    // One second is longer than the half-second rest, so the car has to move even if the pause
    // caught it at the start of a rest.
    f.H().Seconds(1.0f);
    EXPECT_NE(Car(2)->Drive().Position().x, at.x);
}

TEST_F(RaceGame, ButtonsDriveOnlyAfterTheCountdown) {
    GameFrameFixture f(31);
    Enter(f, QVPlayerType::PLAYER);
    const engine::Vector2 at = f.ScreenOf(kForm, Button(0));
    // Pressed and let go again before the countdown is skipped, so no held finger is carried into
    // the match.
    f.H().Down(0, at);
    f.Step(30);
    f.H().Up(0, at);
    f.Step();
    EXPECT_EQ(Car(0)->Drive().Speed(), 0.0f);
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    f.H().Down(0, at);
    f.Step(30);
    // Half a second of throttle gives about 2.5 + 12 * 0.5 = 8.5, well above the limit of 5.
    EXPECT_GT(Car(0)->Drive().Speed(), 5.0f);
    EXPECT_TRUE(Car(0)->FireEff()->ActiveSelf());
    f.H().Up(0, at);
    f.Step(30);
    // Braking from about 8.5 at 50 units/s² takes some 0.17 s, or 11 frames, so after 30 frames
    // the car stands and its fire is off.
    EXPECT_EQ(Car(0)->Drive().Speed(), 0.0f);
    EXPECT_FALSE(Car(0)->FireEff()->ActiveSelf());
    EXPECT_FALSE(Car(1)->Drive().IsDown()) << "two people: no computer car";
}

TEST_F(RaceGame, ComputerCarsRaceToTheEndFormAtEachLevel) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        GameFrameFixture f(60 + static_cast<int>(level));
        testsupport::LogCapture log;
        // Level and autoplay are set before Enter, so both are in place when the match and its
        // cars are set up. Autoplay stands in for the person: the test sends no touches, yet seat
        // 0 has to finish too.
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        SeatRoster::SetAutoplay(true);
        Enter(f, QVPlayerType::ROBOT);
        ASSERT_TRUE(f.PlayCountdown());
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 240));
        EXPECT_TRUE(mgr.AllFinished());
        EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(mgr.Winner() + 1));
        EXPECT_TRUE(GameRuningTimeData_Russian::Instance().PlayerRank.empty())
            << "outside a party nothing is ranked";
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(RaceGame, AgainDealsNewLanesAndExitTearsDown) {
    GameFrameFixture f(37);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    Enter(f, QVPlayerType::ROBOT);
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 240));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // Reset is called on the game itself, after a match played to its end, so winner, laps and
    // counters all hold old values that it has to clear.
    main->GetGame(QVGameType::SINGLERACE)->Reset();
    f.Step(2);
    EXPECT_EQ(mgr.Winner(), -1);
    EXPECT_FALSE(mgr.MatchOver());
    std::vector<int> lanes;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(Form(f)->Counter(s)->GetText(), "0");
        EXPECT_EQ(Car(s)->Drive().FinishTurns(), 0);
        const auto& data = *mgr.RaceCars[static_cast<size_t>(s)];
        lanes.push_back(data.RaceTrack);
        // The car's lane picks an entry of its start indices, and that entry is the row of the
        // first map's path where the car must stand.
        const engine::Vector3 start = RacePath_Russian::GetNowWay(
            0)[static_cast<size_t>(data.StartIndex[static_cast<size_t>(data.RaceTrack)])];
        EXPECT_FLOAT_EQ(Car(s)->Drive().Position().x, start.x);
        EXPECT_FLOAT_EQ(Car(s)->Drive().Position().y, start.y);
    }
    // The deal is random, so the lanes are sorted before the comparison. This proves that each
    // lane is given out exactly once, not that a car's lane differs from the last match.
    std::sort(lanes.begin(), lanes.end());
    EXPECT_EQ(lanes, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(static_cast<int>(UIFormId::CountDown)); }, 10));
    ASSERT_TRUE(f.SkipCountdown());
    EXPECT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 240));
    main->GetGame(QVGameType::SINGLERACE)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.RaceCars.empty());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// Again and Home from the pause form while the computer cars' bursts and rests are pending: the match ends
// them, and through the next match's countdown no car moves, neither a computer's nor the person's held button.
TEST_F(RaceGame, AgainAndHomeEndTheComputersBurstsBeforeTheNextMatch) {
    for (const char* button : {"Center/ImgBg/BtnAgain", "Center/ImgBg/BtnHome"}) {
        SCOPED_TRACE(button);
        const bool home = std::string(button).ends_with("BtnHome");
        GameFrameFixture f(47);
        testsupport::LogCapture log;
        Enter(f, QVPlayerType::ROBOT);
        ASSERT_TRUE(f.SkipCountdown());
        f.H().Seconds(1.5f);
        for (int s = 1; s < 4; ++s) ASSERT_TRUE(Car(s)->AIPending()) << s;
        // At least one live task for each of the three computer cars, which gives the zero after
        // the choice its meaning.
        EXPECT_GE(mgr.Scope().LiveCount(), 3);
        ASSERT_TRUE(f.ChooseInPause(kForm, "BgImage/BtnPause", button));
        EXPECT_EQ(mgr.Scope().LiveCount(), 0) << "the bursts and rests ended with the match";
        if (home) {
            // Home closes the race form, so the next match has to be entered anew. Again keeps the
            // form and brings up the countdown by itself.
            ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kForm); }, 30));
            Enter(f, QVPlayerType::ROBOT);
        }
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(static_cast<int>(UIFormId::CountDown)); }, 10));
        const engine::Vector2 at = f.ScreenOf(kForm, Button(0));
        // The finger stays down for 30 frames of the countdown, so the checks below cover the
        // person's car as well as the computer's.
        f.H().Down(0, at);
        f.Step(30);
        for (int s = 0; s < 4; ++s) {
            EXPECT_FALSE(Car(s)->Drive().IsDown()) << s;
            EXPECT_EQ(Car(s)->Drive().Speed(), 0.0f) << s;
            EXPECT_FALSE(Car(s)->AIPending()) << s;
        }
        f.H().Up(0, at);
        // The in-game flag stays set through Again: wait for the new match's computer to drive.
        EXPECT_TRUE(f.StepUntil([&] { return Car(1)->Drive().IsDown(); }, 60 * 10));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(RaceGame, MidRaceFrameAsPng) {
    GameFrameFixture f(41);
    testsupport::LogCapture log;
    Enter(f, QVPlayerType::PLAYER);
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    const engine::Vector2 at = f.ScreenOf(kForm, Button(0));
    f.H().Down(0, at);
    // 1.6 s is under half of the 3.3 s to a spin-out, so the picture shows a car at speed with its
    // button held.
    f.H().Seconds(1.6f);
    const std::string png = f.SavePng("singlerace_midrace");
    EXPECT_FALSE(png.empty());
    f.H().Up(0, at);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(RaceGame, EveryTrackPictureDrawsItsLanes) {
    GameFrameFixture f(43);
    testsupport::LogCapture log;
    Enter(f, QVPlayerType::PLAYER);
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    for (int map = 1; map < 4; ++map) {
        RaceSceneEntityData_Russian scene(105011 + map);
        EntityExtension::ShowRaceScene(*entities, &scene);
        // The scene does not have to be there when the show call returns, so the test waits for
        // the entity before it takes the picture.
        ASSERT_TRUE(f.StepUntil([&] { return entities->HasEntity(scene.Id()); }, 10));
        f.Step();
        // File names count from 1: map 1 is saved as singlerace_track2, and this loop writes no
        // track1.
        EXPECT_FALSE(f.SavePng("singlerace_track" + std::to_string(map + 1)).empty());
        // Hidden before the next map is shown, so that the pictures do not stack up in one frame.
        entities->HideEntity(scene.Id());
        f.Step();
    }
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace
}  // namespace QV::Main::testing
