// The air-fighter race through the frame: a scripted race with a known winner on the end form, a party's
// seats and ranking, computer pilots to the end, a person's joystick, the finish button after the person's
// crash, pause and continue, Again (no orphan fighter) and Exit, and a PNG of a frame mid-race.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/zephrafighters/QVZephraFightersGameForm_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersEntities_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Runs the air-fighter race through the real frame and compares three views of it: the rules' own
// numbers, the fighters shown as entities, and the texts, sticks and buttons of the form. Start
// brings a race past its countdown; tests then fly by touch or by computer, or change scores and
// damage directly in the rules to force a known outcome. Changes made in the rules reach the form
// and the entities only as the frame steps, so a step or more comes before those are read. The
// manager is one shared instance for all the tests.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::ZephraFighters);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::ZEPHRAFIGHTERS;
using R = ZephraFightersRules;

class ZephraFightersGame : public ::testing::Test {
protected:
    ZephraFightersGameMgr_Russian& mgr = ZephraFightersGameMgr_Russian::Instance();

    QVZephraFightersGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVZephraFightersGameForm_Russian>(kForm);
    }
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        // Fighters appear with a delay, some steps after the game is entered, so both the first
        // and the last seat are awaited along with the form. A party of three must pass seats = 3,
        // as its fourth fighter never comes.
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Fighter(seats - 1) != nullptr && mgr.Fighter(0) != nullptr; },
                         60)) {
            ADD_FAILURE() << "form open " << f.IsOpen(kForm) << ", fighter 0 shown " << (mgr.Fighter(0) != nullptr);
            return false;
        }
        return f.SkipCountdown();
    }
    int Score(int seat) { return mgr.Rules().FighterAt(seat).score; }
    // Adds points one at a time through the rules' normal scoring. Zero or a negative number adds
    // nothing.
    void Give(int seat, int points) {
        for (int i = 0; i < points; ++i) mgr.MutableRules().AddScore(seat);
    }
    // Armoured fighters: no crash can end the race before its minute.
    void Armour() {
        for (int seat = 0; seat < 4; ++seat) mgr.MutableRules().FighterAt(seat).hp = 1e6f;
    }
};

TEST_F(ZephraFightersGame, ScriptedRaceEndsAfterSixtySecondsWithTheBestScoreOnTheEndForm) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    QVZephraFightersGameForm_Russian* form = Form(f);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ClockText(0)->GetText(), "60");
    // Comes after Start and before any time passes, so that the race runs to its clock and not to
    // the last crash.
    Armour();
    f.H().Seconds(10.0f);
    f.Step(2);
    EXPECT_EQ(form->ClockText(0)->GetText(), "50");
    EXPECT_GT(mgr.Rules().LiveEnemies(), 3);
    EXPECT_GT(mgr.ShownCount(), 8) << "planes, bullets and scenery fly with their entities";
    // Seats 1 and 2 lead with the same score; the higher seat takes it.
    const int best = std::max({Score(0), Score(1), Score(2), Score(3)}) + 30;
    Give(1, best - Score(1));
    Give(2, best - Score(2));
    f.Step(2);
    mgr.MutableRules().ClearEvents();
    // Fifty seconds are left on the clock, with two to spare.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 52));
    EXPECT_NEAR(mgr.Rules().Clock().Elapsed(), 60.0f, 0.05f);
    EXPECT_EQ(form->ClockText(0)->GetText(), "0");
    const int winner = mgr.Rules().Winner();
    // On a tie seat 2 wins over seat 1. The planes keep shooting until the end, so another seat
    // may still win, but only with a strictly higher score.
    EXPECT_TRUE(winner == 2 || Score(winner) > Score(2)) << "hits of the last seconds still count";
    EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(winner + 1));
    EXPECT_FALSE(mgr.HaveStartGame());
    // After the end nothing spawns and nobody scores.
    const int enemies = mgr.Rules().LiveEnemies();
    const std::vector<int> scores{Score(0), Score(1), Score(2), Score(3)};
    f.H().Seconds(2.0f);
    // At most, not equal: planes already in the air may still leave, but none may be added.
    EXPECT_LE(mgr.Rules().LiveEnemies(), enemies);
    EXPECT_EQ((std::vector<int>{Score(0), Score(1), Score(2), Score(3)}), scores);
    // The end form must have been opened once and not again during the two seconds after the end.
    EXPECT_EQ(f.OpenCount(kEnd), 1);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ZephraFightersGame, APersonsJoystickSteersTheirFighterAndItsCrashSwitchesTheStickOff) {
    GameFrameFixture f(3);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    QVZephraFightersGameForm_Russian* form = Form(f);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Joystick(0)->gameObject().ActiveSelf());
    EXPECT_TRUE(form->Joystick(1)->gameObject().ActiveSelf());
    EXPECT_FALSE(form->Joystick(2)->gameObject().ActiveSelf()) << "computer seats have no joystick";
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(form->ScoreText(seat)->transform().Parent()->gameObject().ActiveSelf()) << seat;
    f.H().Seconds(1.6f);  // flown in
    // Read only after the fly-in, whose own movement would otherwise be counted as steering.
    const float before = mgr.Rules().FighterAt(0).pos.y;
    const float other = mgr.Rules().FighterAt(1).pos.y;
    // Seat 0 presses inside its corner (bottom right; screen points count up from the bottom) and drags up.
    const engine::Vector2 at =
        f.ScreenOf(kForm, "BgImage/PlayerJoySticks/JoyStickFLW1") + engine::Vector2{-200.0f, 120.0f};
    f.H().Down(0, at);
    f.Step();
    for (int i = 1; i <= 10; ++i) {
        // The drag grows by 8 a step up to 80, like a finger sliding rather than jumping.
        f.H().Move(0, at + engine::Vector2{0.0f, 8.0f * i});
        f.Step();
    }
    f.Step(10);
    // Checked while the stick is still held, before the release below.
    EXPECT_GT(mgr.Rules().FighterAt(0).tiltY, 0.0f) << "a held stick tilts the plane";
    f.H().Up(0, at + engine::Vector2{0.0f, 80.0f});
    f.Step();
    const float after = mgr.Rules().FighterAt(0).pos.y;
    EXPECT_GT(after, before + 0.5f) << "dragged up the screen, the fighter climbed";
    // Exact equality works because the other person's fighter holds its height when nobody steers
    // it.
    EXPECT_EQ(mgr.Rules().FighterAt(1).pos.y, other) << "seat 1 was not touched";
    // Seat 1 crashes: its stick goes off at once, the other stays.
    mgr.MutableRules().InjureFighter(1, 5.0f);
    f.Step(3);
    EXPECT_FALSE(form->Joystick(1)->Interactable());
    EXPECT_TRUE(form->Joystick(0)->Interactable());
    EXPECT_FALSE(form->FinGameButton()->gameObject().ActiveSelf()) << "two people: no finish button";
    // The stick goes off within three steps of the crash, but the fighter's entity stays a while
    // longer, so its removal is checked later.
    f.Step(70);
    EXPECT_EQ(mgr.Fighter(1), nullptr) << "gone after its crash";
}

TEST_F(ZephraFightersGame, OnePersonDownTheFinishButtonEndsTheRaceWithTheScores) {
    GameFrameFixture f(12);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(2.0f);
    // Given before the crash, so that the lead already stands when the fighter goes down.
    Give(0, 40);
    mgr.MutableRules().InjureFighter(0, 5.0f);
    f.Step(3);
    ASSERT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    EXPECT_TRUE(mgr.HaveStartGame()) << "the computers fly on";
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1) << "the crashed person's score still wins";
    // Finishing early also takes the computers' planes out of the air.
    EXPECT_EQ(mgr.Rules().Flying(), 0);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ZephraFightersGame, APartyOfThreeSeatsOnlyItsFightersAndRanksThemHigherSeatFirstOnATie) {
    GameFrameFixture f(9);
    // Installed before Start, so that the race is set up with three seats and leaves the fourth
    // empty.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE, 3));
    f.Step(5);
    EXPECT_EQ(mgr.Seats(), 3);
    EXPECT_EQ(mgr.Fighter(3), nullptr);
    EXPECT_FALSE(mgr.Rules().FighterAt(3).present);
    EXPECT_FALSE(Form(f)->ScoreText(3)->transform().Parent()->gameObject().ActiveSelf());
    // From here to CheckGameOver no step is taken, so no hit can change the scores while they are
    // being set.
    mgr.MutableRules().KillAll();
    mgr.MutableRules().ClearEvents();
    // Scores fixed by hand: seat 0 leads, seats 1 and 2 tie.
    Give(0, 50);
    // Only the lower of the two is raised. With 2 for seat 1 and 5 for seat 2, seat 1 gets 3; the
    // next line then finds no gap and adds nothing.
    Give(1, Score(2) - Score(1) > 0 ? Score(2) - Score(1) : 0);
    Give(2, Score(1) - Score(2) > 0 ? Score(1) - Score(2) : 0);
    mgr.CheckGameOver();
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 30));
    // Seats, best first. Seat 2 comes before seat 1 although their scores are equal.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{0, 2, 1}));
}

TEST_F(ZephraFightersGame, ComputerPilotsFlyAWholeRace) {
    GameFrameFixture f(50);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // The race lasts at most sixty seconds, and two more leave room for the end form to open.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 62));
    int total = 0;
    for (int seat = 0; seat < 4; ++seat) total += Score(seat);
    EXPECT_GT(total, 10) << "the computers shoot planes down";
    EXPECT_EQ(f.EndWinner(), static_cast<PlayerId>(mgr.Rules().Winner() + 1));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ZephraFightersGame, PauseHoldsTheRaceAndContinueResumesIt) {
    GameFrameFixture f(4);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const float elapsed = mgr.Rules().Clock().Elapsed();
    const engine::Vector2 at = mgr.Rules().FighterAt(1).pos;
    f.H().Seconds(2.0f);
    // Clock and position are both compared exactly, so neither may creep on during the pause.
    EXPECT_EQ(mgr.Rules().Clock().Elapsed(), elapsed);
    EXPECT_EQ(mgr.Rules().FighterAt(1).pos, at);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_GT(engine::Time::TimeScale(), 0.0f);
    // One second has passed; asking for only half of it leaves room for the pause form to close.
    EXPECT_GT(mgr.Rules().Clock().Elapsed(), elapsed + 0.5f);
}

TEST_F(ZephraFightersGame, AQuickAgainLeavesNoOrphanFighterAndExitClosesTheForm) {
    GameFrameFixture f(6);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(f.EnterGame(kType, QVPlayerType::ROBOT));
    // Again before the delayed shows have all come: the old ones must not show into the new race.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kForm); }, 30));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(60);
    int shown = 0;
    for (int seat = 0; seat < 4; ++seat) shown += mgr.Fighter(seat) != nullptr ? 1 : 0;
    EXPECT_EQ(shown, 4);
    // Counting the entities catches what the seats cannot: a leftover fighter no longer tied to a
    // seat would raise this total. With three pieces of scenery it must be 8.
    EXPECT_EQ(mgr.ShownCount(), 4 + 1 + mgr.Rules().LiveScenery()) << "four fighters, the sea and the scenery";
    ASSERT_TRUE(f.SkipCountdown());
    f.H().Seconds(6.0f);
    // Makes sure there are planes in the air for the second reset to clear.
    EXPECT_GT(mgr.Rules().LiveEnemies(), 0);
    main->GetGame(kType)->Reset();
    f.Step(60);
    EXPECT_EQ(mgr.Rules().LiveEnemies(), 0);
    // The countdown is not skipped this time, so after sixty steps the new race still has its full
    // minute.
    EXPECT_EQ(mgr.Rules().SecondsLeft(), 60);
    EXPECT_EQ(Form(f)->ScoreText(0)->GetText(), "0");
    EXPECT_EQ(Form(f)->ClockText(0)->GetText(), "60");
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_EQ(mgr.Fighter(0), nullptr);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(ZephraFightersGame, MidRaceFrameAsPng) {
    GameFrameFixture f(8);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(15.0f);
    // The fighters are not armoured here and could all crash early; this makes sure the picture
    // really shows a race under way.
    EXPECT_FALSE(f.IsOpen(kEnd));
    EXPECT_FALSE(f.SavePng("zephrafighters_midrace").empty());
}

}  // namespace
}  // namespace QV::Main::testing
