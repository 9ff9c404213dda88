// The skateboard race through the frame: scripted presses with a known winner and ranking, the late clock,
// the party's order, computer presses at each level, pause and continue, Again and Exit, and a PNG.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/skateboard/QVSkateboardContestsGameForm_Russian.h"
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"
#include "game/racing/skateboard/SkateboardContestsSkateBoyEntity_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// The form ids are cast to int once here because the frame fixture's calls, such as IsOpen,
// FormLogic and TapChild, are given plain numbers.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::SkateboardContests);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::SKATEBOARDCONTESTS;

// Each test builds its own GameFrameFixture as a local and lends it to these helpers, while the
// race manager is one instance shared by all the tests. The usual path is Start, then Press or
// plain stepping, then checks on the manager, its rules and the open forms.
class SkateboardContestsGame : public ::testing::Test {
protected:
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();

    QVSkateboardContestsGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVSkateboardContestsGameForm_Russian>(kForm);
    }
    // Gives nullptr both for a seat beyond the list and for a seat whose skater has no entity yet,
    // so it can serve as a wait condition. Ask again after a restart instead of keeping the
    // pointer, since the next match brings new skaters.
    SkateboardContestsSkateBoyEntity_Russian* Skater(int seat) {
        return seat < static_cast<int>(mgr.playerDatas.size()) ? mgr.playerDatas[seat]->Entity() : nullptr;
    }
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        if (!f.EnterGame(kType, mode)) return false;
        // Both conditions are needed: the form can't be pressed before it opens, and the tests go
        // on to read the skaters.
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && Skater(0) != nullptr; }, 30)) {
            // ADD_FAILURE is used because gtest's ASSERT macros work only in functions that return
            // void. The message tells which of the two conditions was missing, and the false
            // return lets the caller's ASSERT_TRUE end the test.
            ADD_FAILURE() << "form open " << f.IsOpen(kForm) << ", skaters shown " << (Skater(0) != nullptr);
            return false;
        }
        return f.SkipCountdown();
    }
    // Rounds of two frames; in each round the seats whose period divides the round press their buttons
    // together (one finger each). Stops at the end form.
    void Press(GameFrameFixture& f, const std::vector<int>& periods, int rounds) {
        // Counting starts at 1 because 0 is divisible by every period and would make all seats
        // press at once. With period 3 a seat presses in rounds 3, 6 and 9, which is once in six
        // frames.
        for (int round = 1; round <= rounds && !f.IsOpen(kEnd); ++round) {
            std::vector<std::pair<int, engine::Vector2>> down;
            for (int seat = 0; seat < static_cast<int>(periods.size()); ++seat) {
                // The test for zero or less comes first: it marks a seat that doesn't press and
                // keeps the remainder from dividing by zero.
                if (periods[seat] <= 0 || round % periods[seat] != 0) continue;
                // Seats count from 0 but the button names from 1, so seat 2 presses Btn3.
                const engine::Vector2 at =
                    f.ScreenOf(kForm, "BgImage/PlayerBtns/Btn" + std::to_string(seat + 1));
                // The seat number doubles as the finger id, so presses held in the same frame stay
                // apart and each Up below releases its own Down.
                f.H().Down(seat, at);
                down.emplace_back(seat, at);
            }
            // One frame passes with the fingers down and one with them up, so a seat with period 1
            // makes a new press in every round rather than one long hold.
            f.Step();
            for (auto [seat, at] : down) f.H().Up(seat, at);
            f.Step();
        }
    }
};

// In any 12 rounds seat 2 presses four times, seat 0 three times, seat 3 twice and seat 1 once. A
// press sets the push back to full instead of adding to it, so shorter gaps mean a higher average
// speed and a known order.
TEST_F(SkateboardContestsGame, ScriptedRaceOfFourPeopleEndsWithTheFastestOnTheEndForm) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    ASSERT_EQ(mgr.playerDatas.size(), 4u);
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Form(f)->Button(seat)->gameObject().ActiveSelf());
    // Seat 2 presses most often, then 0, 3 and 1.
    Press(f, {4, 12, 3, 6}, 60 * 30);
    // Press also returns when its 1800 rounds, a minute of frames, are used up, so the end form
    // has to be checked separately.
    ASSERT_TRUE(f.IsOpen(kEnd));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player3);
    // Crossed lists only those who reached the line. Four entries therefore also show that the
    // slowest skater got home before the late clock could end the race.
    EXPECT_EQ(mgr.Rules().Crossed(), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(mgr.LastRanking(), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(SkateboardContestsGame, TwoPressesATenthApartResetThePushWithoutRestartingTheAnimation) {
    GameFrameFixture f(2);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    f.Step(2);
    SkateboardContestsSkateBoyEntity_Russian* skater = Skater(0);
    ASSERT_NE(skater, nullptr);
    ASSERT_NE(skater->PushAnimation(), nullptr);
    // One round is two frames, and each frame takes a sixtieth off the push: 3.0 becomes 2.95 and
    // then about 2.901.
    Press(f, {1}, 1);
    // The press lands in the first frame's input phase; two frames of fade follow.
    EXPECT_FLOAT_EQ(skater->NowForce().x, 3.0f * (59.0f / 60.0f) * (59.0f / 60.0f));
    EXPECT_TRUE(skater->PushAnimation()->IsPlaying());
    // Four more frames bring the push down to about 2.71. That is far enough below 2.9 for the
    // next check to tell a renewed push from one that merely went on fading.
    f.Step(4);
    const float clipTime = skater->PushAnimation()->GetState("SkatePush")->Time();
    EXPECT_LT(skater->NowForce().x, 2.8f);
    // A push that is set again ends this round at about 2.901. An ignored press would leave about
    // 2.62 and an added one about 5.5, so the two bounds below rule out both.
    Press(f, {1}, 1);
    EXPECT_GT(skater->NowForce().x, 2.9f) << "the second press sets the push again";
    EXPECT_LE(skater->NowForce().x, 3.0f) << "pushes do not add up";
    EXPECT_GT(skater->PushAnimation()->GetState("SkatePush")->Time(), clipTime)
        << "the push animation (and its sound) is not restarted while it plays";
}

TEST_F(SkateboardContestsGame, APersonWhoStopsIsRankedByDistanceWhenTheLateClockRunsOut) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Seat 0 presses a few times and stops; seat 1 never presses; the computer seats 2 and 3 race home.
    Press(f, {1}, 10);
    const bool firstHome = f.StepUntil([&] { return mgr.Rules().FinishedCount() >= 1; }, 60 * 30);
    ASSERT_TRUE(firstHome);
    EXPECT_FALSE(f.IsOpen(kEnd));
    // The result is deliberately not checked. A second crossing in this time is not required,
    // because the ranking places those who are not home by distance.
    f.StepUntil([&] { return mgr.Rules().FinishedCount() >= 2; }, 60 * 5);
    const int firstSeat = mgr.Rules().WinId();
    // Either computer seat may come first, so the winner is read from the rules and the end form
    // is compared with that seat.
    EXPECT_TRUE(firstSeat == 2 || firstSeat == 3);
    ASSERT_TRUE(f.StepUntil([&] { return Form(f)->LateTimer()->gameObject().ActiveInHierarchy(); }, 5));
    // The late clock: about ten seconds after the first crossing, and no sooner.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); },
                            static_cast<int>(60 * SkateboardContestsRules::kLateFinishSeconds) + 10));
    EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(firstSeat + 1));
    ASSERT_EQ(mgr.LastRanking().size(), 4u);
    EXPECT_EQ(mgr.LastRanking()[2], 0) << "seat 0 got further than seat 1";
    EXPECT_EQ(mgr.LastRanking()[3], 1);
    // Neither person reached the line, so it is the end of the race that has to mark them as
    // finished.
    EXPECT_TRUE(Skater(0)->IsFinish() && Skater(1)->IsFinish()) << "no more pushes after the clock";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(SkateboardContestsGame, PartyOfThreeReceivesTheCrossingOrderAndReadingItChangesNothing) {
    GameFrameFixture f(9);
    // The party answer is installed before Start, so the game already finds a party of three when
    // it is entered.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE));
    ASSERT_EQ(mgr.playerDatas.size(), 3u) << "three skaters in a party of three";
    // In a party the match ends on the party result form, which hands the order back.
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    // Press stops by itself only at the ordinary end form, so the race is run in slices of 25
    // rounds, or 50 frames, and the party form is looked for between them. Rounds start again at 1
    // in each slice, giving 5, 8 and 6 presses for seats 0, 1 and 2.
    for (int i = 0; i < 60 * 30 && !f.IsOpen(kPartyEnd); i += 50) Press(f, {5, 3, 4}, 25);
    ASSERT_TRUE(f.IsOpen(kPartyEnd));
    auto& state = GameRuningTimeData_Russian::Instance();
    EXPECT_EQ(state.GetPlayerRank(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(state.GetPlayerRank(), (std::vector<int>{1, 2, 0})) << "a second read gives the same order";
}

TEST_F(SkateboardContestsGame, ComputerPressesFinishTheRaceAtEachLevel) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        GameFrameFixture f(40 + static_cast<int>(level));
        testsupport::LogCapture log;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        // In robot mode seat 0 belongs to a person and has no push routine of its own. Autoplay
        // has to press for it, or it would stay on the line and the count of four below could not
        // be reached.
        SeatRoster::SetAutoplay(true);
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 40));
        EXPECT_EQ(mgr.Rules().FinishedCount(), 4) << "computer presses bring every skater home";
        EXPECT_EQ(f.EndWinner(),
                  static_cast<PlayerId>(mgr.Rules().WinId() + 1));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(SkateboardContestsGame, RobotModeShowsAndBindsOnlyTheFirstButton) {
    GameFrameFixture f(3);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.Step(2);
    EXPECT_TRUE(Form(f)->Button(0)->gameObject().ActiveSelf());
    // OnPointDown is a callable that may be empty, so the conversion to bool asks whether a press
    // handler is bound.
    EXPECT_TRUE(static_cast<bool>(Form(f)->Button(0)->OnPointDown));
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_FALSE(Form(f)->Button(seat)->gameObject().ActiveSelf());
        EXPECT_TRUE(Skater(seat)->PushRoutineRunning());
    }
    EXPECT_FALSE(Skater(0)->PushRoutineRunning());
    // The computer seats push on their own after their first two seconds.
    f.H().Seconds(2.5f);
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_GT(Skater(seat)->CachedTransform().Position().x, SkateboardContestsRules::kStartLine);
    // Exact equality is intended: seat 0 was never pressed, so its x must be the untouched start
    // value and not merely close to it.
    EXPECT_EQ(Skater(0)->CachedTransform().Position().x, SkateboardContestsRules::kStartLine);
}

TEST_F(SkateboardContestsGame, PauseHoldsTheRaceAndContinueResumesIt) {
    GameFrameFixture f(4);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Three seconds take the computer seats past their first two seconds of waiting. Otherwise
    // they would be standing still anyway and the pause would prove nothing.
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // The positions are taken only once the pause form is open, since the skaters may still roll
    // in the frames before it.
    const std::vector<float> held = mgr.PositionsX();
    f.H().Seconds(2.0f);
    EXPECT_EQ(mgr.PositionsX(), held) << "nothing moves while paused";
    f.Step(30);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    EXPECT_GT(mgr.PositionsX()[1], held[1]) << "the computer seats race on";
}

TEST_F(SkateboardContestsGame, AgainPutsEverySkaterBackOnTheLineAndExitClosesTheForm) {
    GameFrameFixture f(6);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    Press(f, {1}, 60);
    f.H().Seconds(2.0f);
    // Seat 0 must have left the line first, or finding it there after the restart would show
    // nothing.
    ASSERT_GT(mgr.PositionsX()[0], SkateboardContestsRules::kStartLine);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return Skater(3) != nullptr; }, 30));
    for (float x : mgr.PositionsX()) EXPECT_EQ(x, SkateboardContestsRules::kStartLine);
    EXPECT_FALSE(Form(f)->Button(0)->gameObject().ActiveSelf()) << "buttons wait for the countdown";
    // The countdown runs again (the in-game flag stays set through a restart, so wait for the race itself).
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    f.Step(2);
    EXPECT_TRUE(Form(f)->Button(0)->gameObject().ActiveSelf());
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.playerDatas.empty());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// Again and Home from the pause form while the computer skaters' push routines run: the match ends them, and
// the next match's skaters stand on the line until its race starts.
TEST_F(SkateboardContestsGame, AgainAndHomeEndTheComputersPushesBeforeTheNextMatch) {
    for (const char* button : {"Center/ImgBg/BtnAgain", "Center/ImgBg/BtnHome"}) {
        SCOPED_TRACE(button);
        const bool home = std::string(button).ends_with("BtnHome");
        GameFrameFixture f(12);
        testsupport::LogCapture log;
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
        f.H().Seconds(2.5f);
        for (int seat = 1; seat < 4; ++seat) ASSERT_TRUE(Skater(seat)->PushRoutineRunning()) << seat;
        // One live routine for each of the three computer seats; the person's seat adds none.
        EXPECT_EQ(mgr.Scope().LiveCount(), 3);
        ASSERT_TRUE(f.ChooseInPause(kForm, "Center/BtnPause", button));
        // Home leaves the game, so the empty scope can be seen before a new match is entered.
        // Again goes straight on to the next match, whose own routines already count.
        if (home) {
            EXPECT_EQ(mgr.Scope().LiveCount(), 0) << "the pushes ended with the match";
            ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kForm); }, 30));
            // EnterGame is called instead of Start because Start would skip the countdown, and the
            // checks below need skaters who are still waiting for it.
            ASSERT_TRUE(f.EnterGame(kType, QVPlayerType::ROBOT));
        }
        ASSERT_TRUE(f.StepUntil([&] { return Skater(3) != nullptr; }, 30));
        // Only the new skaters' own routines run, and nobody moves before the race starts.
        EXPECT_EQ(mgr.Scope().LiveCount(), 3);
        ASSERT_FALSE(mgr.HaveStartGame());
        f.Step(60);
        for (float x : mgr.PositionsX()) EXPECT_EQ(x, SkateboardContestsRules::kStartLine);
        ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
        // This must be longer than the computers' two seconds of waiting, so that each of them has
        // pushed at least once.
        f.H().Seconds(3.0f);
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_GT(mgr.PositionsX()[static_cast<size_t>(seat)], SkateboardContestsRules::kStartLine) << seat;
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(SkateboardContestsGame, MidRaceFrameAsPng) {
    GameFrameFixture f(8);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // 150 rounds are 300 frames, about five seconds, which leaves all four still racing for the
    // picture.
    Press(f, {3, 4, 5, 6}, 150);
    EXPECT_FALSE(f.IsOpen(kEnd));
    // Only a non-empty result is required; the picture itself is not compared with anything.
    EXPECT_FALSE(f.SavePng("skateboard_midrace").empty());
}

}  // namespace
}  // namespace QV::Main::testing
