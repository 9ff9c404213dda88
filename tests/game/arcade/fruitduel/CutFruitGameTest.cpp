// The fruit duel through the frame: the cut outcomes on the blade layers, the target's change timing, the
// computer's swing chances per level, a scripted match with a known winner, computer matches at each level,
// pause and continue, Again and Exit, the mended faults, and a mid-match frame as PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityGroup.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/arcade/fruitduel/CutFruitBladeEntity_Russian.h"
#include "game/arcade/fruitduel/CutFruitFruitEntity_Russian.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"
#include "game/arcade/fruitduel/CutFruitGame_Russian.h"
#include "game/arcade/fruitduel/QVCutFruitGameForm_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Plays the duel on a simulated frame loop of 60 steps a second, from button taps through the
// blades and the target to the scores and the form. Most tests enter a match with EnterScripted,
// which stops the target's own timer, then choose each target with Show and cut it with Swing.
// Tests of timing and of whole computer matches leave the timer running. The manager is a
// singleton that holds the target, the blades, the scores and the random stream, so these are read
// after a match has been entered.
constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::CutFruit);
constexpr int kPause = static_cast<int>(UIFormId::PauseForm);

enum class Target { Fruit, Pumpkin, Bomb, Bowling };

class CutFruitGame : public ::testing::Test {
protected:
    CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();

    void TearDown() override { SeatRoster::SetAutoplay(false); }

    // Null until the match has created its target, which is why the tests wait for it before using
    // it. It is looked up afresh each time, because a restart can change what the manager holds.
    CutFruitFruitEntity_Russian* TargetView() { return mgr.cutedFruit ? mgr.cutedFruit->Entity() : nullptr; }
    CutFruitBladeEntity_Russian* Blade(int seat) {
        auto& data = seat == 0 ? mgr.player1Blade : mgr.player2Blade;
        return data ? data->Entity() : nullptr;
    }
    QVCutFruitGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVCutFruitGameForm_Russian>(kForm);
    }

    // Into a started match whose target changes only when the test says so.
    void EnterScripted(GameFrameFixture& f, QVPlayerType mode) {
        ASSERT_TRUE(f.EnterGame(QVGameType::FRUITDUEL, mode));
        ASSERT_TRUE(f.StepUntil(
            [&] { return TargetView() != nullptr && Blade(0) && Blade(1) && f.IsOpen(kForm); }, 30));
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(30);
        ASSERT_TRUE(mgr.HaveStartGame());
        TargetView()->StopRoutine("RandomFruit");
    }
    // The next target, drawn from scripted values of the match's stream.
    void Show(Target kind, int fruitIndex = 0) {
        CutFruitFruitEntity_Russian* t = TargetView();
        ASSERT_NE(t, nullptr);
        if (kind == Target::Bomb || kind == Target::Bowling) {
            mgr.Rng().PushScripted(0.1f);
            // The non-fruits alternate, so the wanted one is drawn on the first or the second try.
            const int want = kind == Target::Bomb ? 1 : 0;
            // The bomb was the last non-fruit when the bomb is wanted, or the ball when the ball
            // is wanted, so a change to the other one goes first. The second 0.1 then opens the
            // change that shows the wanted one.
            if (t->LastUnfruitIndex() == want) {
                mgr.Rng().PushScripted(0.1f);
                t->ChangeTarget();
                mgr.Rng().PushScripted(0.1f);
            }
            mgr.Rng().PushScripted(want == 1 ? 0.9f : 0.1f);
        } else {
            // The pumpkin is fruit number 3 of four, so it is drawn like a fruit and fruitIndex is
            // ignored for it.
            const int index = kind == Target::Pumpkin ? 3 : fruitIndex;
            if (t->LastFruitIndex() == index) {
                mgr.Rng().PushScripted(0.9f);
                // The next index, wrapping round, serves as the step in between. For the pumpkin
                // that is index 0, drawn with 0.125, the middle of the first quarter.
                mgr.Rng().PushScripted((((index + 1) % 4) + 0.5f) / 4.0f);
                t->ChangeTarget();
            }
            mgr.Rng().PushScripted(0.9f);
            // Aims at the middle of the index's quarter, so rounding cannot tip it into a
            // neighbour: index 2 gives 0.625.
            mgr.Rng().PushScripted((index + 0.5f) / 4.0f);
        }
        t->ChangeTarget();
    }
    void Swing(GameFrameFixture& f, int seat) {
        // A clip still playing on the blade from the last swing or knock-back has to end before
        // the tap.
        ASSERT_TRUE(f.StepUntil([&] { return !Blade(seat)->IsPlayingClip(); }, 60));
        ASSERT_TRUE(f.TapChild(kForm, seat == 0 ? "btns/btn_player1" : "btns/btn_player2", seat));
        // At 60 steps a second this is 0.4 s, enough for the blade to reach the target and the
        // score to change.
        f.Step(24);
        // The halves of a cut fruit land before the test changes the target (as the target's routine waits).
        ASSERT_TRUE(f.StepUntil([&] { return !TargetView()->IsTwning(); }, 30));
    }
    // A missing effect group counts as no effects, so the count can be taken before anything has
    // been shown.
    int EffectCount() {
        appfw::EntityGroup* g = GameEntryBase::Entity()->GetEntityGroup(Constant::EntityGroupKey::Effect);
        return g != nullptr ? g->EntityCount() : 0;
    }
};

TEST_F(CutFruitGame, CutOutcomesOnTheBladeLayers) {
    // One row is one swing by blue. A bomb costs a point but the score stops at 0: 2 becomes 1,
    // and 0 stays 0. The bowling ball changes no score and stays in play, so it is the row that
    // knocks the blade back and leaves cutDone false, as the miss does.
    struct Row {
        const char* name;
        Target kind;
        bool offPath;  // the target stands away from the blade's path
        int blueBefore;
        int blueAfter;
        bool cutDone;      // no further cut until the next change
        bool knockedBack;  // the blade plays its knock-back
        int effects;       // effects shown by the cut
    };
    const Row rows[] = {
        {"fruit", Target::Fruit, false, 1, 2, true, false, 1},
        {"pumpkin", Target::Pumpkin, false, 0, 1, true, false, 1},
        {"bomb", Target::Bomb, false, 2, 1, true, false, 1},
        {"bomb at 0", Target::Bomb, false, 0, 0, true, false, 1},
        {"bowling ball", Target::Bowling, false, 3, 3, false, true, 1},
        {"miss", Target::Fruit, true, 1, 1, false, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameFrameFixture f(21);
        testsupport::LogCapture log;
        EnterScripted(f, QVPlayerType::PLAYER);
        mgr.SetBlueScore(r.blueBefore);
        Show(r.kind);
        // Lifts the fruit out of the blade's reach. The frame stepped next lets the new position
        // take hold before the tap.
        if (r.offPath) TargetView()->transform().SetPosition({0.0f, 3.6f, 0.0f});
        f.Step();
        // Drops the messages sent while the match was set up, so the list read later belongs to
        // this swing.
        f.ClearNotices();
        const int effectsBefore = EffectCount();
        ASSERT_TRUE(f.StepUntil([&] { return !Blade(0)->IsPlayingClip(); }, 60));
        ASSERT_TRUE(f.TapChild(kForm, "btns/btn_player1"));
        bool knocked = false;
        int effects = 0;
        for (int i = 0; i < 24; ++i) {
            // Looks at each frame in turn, because the knock-back and the effect can both be over
            // by the end of the loop. The effects are kept as a peak above the count taken before
            // the swing.
            f.Step();
            knocked = knocked || (Blade(0)->IsPlayingClip() && !Blade(0)->BladeLight()->ActiveSelf() &&
                                  Blade(0)->CachedAnimation()->IsPlaying("BladeShake"));
            effects = std::max(effects, EffectCount() - effectsBefore);
        }
        EXPECT_EQ(mgr.BlueScore(), r.blueAfter);
        EXPECT_EQ(mgr.RedScore(), 0);
        // The flag stays set after a cut and blocks further cuts until the target changes.
        EXPECT_EQ(TargetView()->IsCuting(), r.cutDone);
        EXPECT_EQ(knocked, r.knockedBack);
        EXPECT_EQ(effects, r.effects);
        const std::vector<std::string> m = f.Messages(Constant::Notification::EID_PRO_GAME);
        const bool updated = std::find(m.begin(), m.end(), "UpdatePlayerScore") != m.end();
        // A bomb asks for a score update even when the score was 0 and did not move. The player's
        // own score message is sent when the number really changed, so the bomb at 0 has the first
        // message and not the second.
        EXPECT_EQ(updated, r.blueAfter != r.blueBefore || r.kind == Target::Bomb);
        const bool scoreMessage = std::find(m.begin(), m.end(), "PLAYER1ADDSCROE") != m.end();
        EXPECT_EQ(scoreMessage, r.blueAfter != r.blueBefore);
        if (r.kind == Target::Pumpkin) {
            EXPECT_TRUE(TargetView()->PumpkinCandy()->IsPlaying());
        }
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(CutFruitGame, BothBladesInOneFrameGiveTheCutToBlue) {
    // Both fingers go down in the same frame under different pointer ids. Blue's hit is taken
    // first and finishes the target, so a fruit makes blue 3 and a bomb makes it 1, while red
    // keeps its 2 either way.
    for (Target kind : {Target::Fruit, Target::Bomb}) {
        GameFrameFixture f(8);
        EnterScripted(f, QVPlayerType::PLAYER);
        mgr.SetBlueScore(2);
        mgr.SetRedScore(2);
        Show(kind);
        f.H().Down(0, f.ScreenOf(kForm, "btns/btn_player1"));
        f.H().Down(1, f.ScreenOf(kForm, "btns/btn_player2"));
        f.Step();
        f.H().Up(0, f.ScreenOf(kForm, "btns/btn_player1"));
        f.H().Up(1, f.ScreenOf(kForm, "btns/btn_player2"));
        f.Step(24);
        EXPECT_EQ(mgr.BlueScore(), kind == Target::Fruit ? 3 : 1);
        EXPECT_EQ(mgr.RedScore(), 2);
    }
}

TEST_F(CutFruitGame, TargetWaitsForALongCountdownThenChangesEveryTwoToThreeSeconds) {
    GameFrameFixture f(4);
    ASSERT_TRUE(f.EnterGame(QVGameType::FRUITDUEL, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.StepUntil([&] { return TargetView() != nullptr; }, 30));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kForm); }, 10));
    // The countdown clip runs 3.2 s; the target stays empty until the match starts.
    f.H().Seconds(3.0f);
    EXPECT_TRUE(TargetView()->IsEmpty());
    EXPECT_FALSE(mgr.HaveStartGame());
    ASSERT_TRUE(f.PlayCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return TargetView()->Changes() == 1; }, 3));
    std::vector<int> at;
    int frame = 0;
    int seen = 1;
    // Twelve gaps of at most three seconds need 36 s, so the limit of one minute is reached only
    // when changes stop coming.
    while (at.size() < 12 && frame < 60 * 60) {
        f.Step();
        ++frame;
        if (TargetView()->Changes() != seen) {
            seen = TargetView()->Changes();
            at.push_back(frame);
        }
    }
    ASSERT_EQ(at.size(), 12u);
    int previous = 0;
    for (int t : at) {
        // Frames are counted from the first change, so the first gap starts at 0. Two seconds are
        // 120 frames and three are 180, with one frame of slack at each end.
        EXPECT_GE(t - previous, 119);
        EXPECT_LE(t - previous, 181);
        previous = t;
    }
}

TEST_F(CutFruitGame, ComputerSwingChancesPerLevelOverManySeededTargets) {
    struct Row {
        QVAILevel level;
        float fruit;
        float unfruit;
    };
    constexpr int kTargets = 3000;
    constexpr float kTolerance = 0.035f;  // about three standard deviations at 3000 draws
    // The last row is a level outside the three named ones, and there the computer swings at every
    // target.
    for (const Row& r : {Row{QVAILevel::Easy, 0.4f, 0.5f}, Row{QVAILevel::Normal, 0.96f, 0.9f},
                         Row{QVAILevel::Hard, 0.7f, 0.3f}, Row{static_cast<QVAILevel>(7), 1.0f, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(r.level));
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(r.level);
        GameFrameFixture f(100 + static_cast<int>(r.level));
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(r.level);
        EnterScripted(f, QVPlayerType::ROBOT);
        // Raises the event without changing the target or stepping a frame. The swing counter
        // moves when the computer decides, so 3000 decisions are sampled without a blade moving.
        for (int i = 0; i < kTargets; ++i) mgr.onChangeFruit.Invoke();
        const int fruitSwings = mgr.AISwings(1);
        for (int i = 0; i < kTargets; ++i) mgr.onChangeUNFruit.Invoke();
        // The counter runs on through both loops, so the fruit share is taken off to leave the
        // swings at non-fruits.
        const int unfruitSwings = mgr.AISwings(1) - fruitSwings;
        EXPECT_NEAR(fruitSwings / float(kTargets), r.fruit, kTolerance);
        EXPECT_NEAR(unfruitSwings / float(kTargets), r.unfruit, kTolerance);
        EXPECT_EQ(mgr.AISwings(0), 0) << "blue is the person's";
    }
    // Two people: no computer swings at any level.
    GameFrameFixture f(5);
    GameRuningTimeData_Russian::Instance().SetCurrentAILevel(QVAILevel::Hard);
    EnterScripted(f, QVPlayerType::PLAYER);
    for (int i = 0; i < 200; ++i) {
        mgr.onChangeFruit.Invoke();
        mgr.onChangeUNFruit.Invoke();
    }
    EXPECT_EQ(mgr.AISwings(0) + mgr.AISwings(1), 0);
}

TEST_F(CutFruitGame, ComputerSwingsAtAFruitAfterFourToSixTenthsAndTheEndCancelsIt) {
    GameFrameFixture f(12);
    GameRuningTimeData_Russian::Instance().SetCurrentAILevel(QVAILevel::Normal);
    EnterScripted(f, QVPlayerType::ROBOT);
    // The Normal level lets about one fruit in 25 go, so fruits are shown until a swing is
    // pending. Stepping through the indexes keeps each fruit different from the one before.
    for (int i = 0; i < 20 && !mgr.AISwingPending(1); ++i) Show(Target::Fruit, i % 4);
    ASSERT_TRUE(mgr.AISwingPending(1));
    // The earliest swing comes at 0.4 s, which is frame 24, so at 23 the blade must still be
    // still. The 14 frames allowed below reach 37, just past the latest swing at 0.6 s.
    f.Step(23);  // 0.38 s
    EXPECT_FALSE(Blade(1)->CachedAnimation()->IsPlaying(Blade(1)->SwingClipName()));
    EXPECT_TRUE(
        f.StepUntil([&] { return Blade(1)->CachedAnimation()->IsPlaying(Blade(1)->SwingClipName()); }, 14));
    // A pending swing when the match ends never happens.
    f.Step(40);
    // With blue at 4 the next fruit is the winning fifth. Blue swings at once, ahead of the
    // computer's delay, so the match ends while red's swing is still waiting.
    mgr.SetBlueScore(4);
    Show(Target::Fruit, 2);
    ASSERT_TRUE(mgr.AISwingPending(1)) << "the computer swings at 96 % of fruits; this seed swings";
    Swing(f, 0);
    ASSERT_TRUE(f.IsOpen(kEnd));
    // No longer pending could also mean that the swing was carried out, so the next check makes
    // sure that the clip is not playing.
    EXPECT_FALSE(mgr.AISwingPending(1));
    EXPECT_FALSE(Blade(1)->CachedAnimation()->IsPlaying(Blade(1)->SwingClipName()));
    // The red button does nothing against the computer.
    EXPECT_FALSE(Form(f)->Player2Button()->Interactable());
}

TEST_F(CutFruitGame, ScriptedMatchEndsWithBlueWinningOnTheEndForm) {
    GameFrameFixture f(7);
    testsupport::LogCapture log;
    EnterScripted(f, QVPlayerType::PLAYER);
    // Red cuts the bomb at 0 (no loss), then a fruit; blue cuts four fruits, the bowling ball, then the last.
    Show(Target::Bomb);
    // Leaves just the messages of the bomb cut, so that the missing score message for red can be
    // checked.
    f.ClearNotices();
    Swing(f, 1);
    EXPECT_EQ(mgr.RedScore(), 0);
    {
        const std::vector<std::string> m = f.Messages(Constant::Notification::EID_PRO_GAME);
        EXPECT_NE(std::find(m.begin(), m.end(), "UpdatePlayerScore"), m.end());
        EXPECT_EQ(std::find(m.begin(), m.end(), "PLAYER2ADDSCROE"), m.end());
    }
    Show(Target::Fruit, 1);
    Swing(f, 1);
    EXPECT_EQ(mgr.RedScore(), 1);
    for (int i = 0; i < 4; ++i) {
        // Indexes 2 and 0 take turns and follow red's fruit 1, so no fruit repeats and Show makes
        // a single change each time.
        Show(Target::Fruit, i % 2 == 0 ? 2 : 0);
        Swing(f, 0);
    }
    Show(Target::Bowling);
    Swing(f, 0);
    EXPECT_EQ(mgr.BlueScore(), 4);
    EXPECT_EQ(Form(f)->BlueScoreText()->GetText(), "4");
    EXPECT_EQ(Form(f)->RedScoreText()->GetText(), "1");
    EXPECT_FALSE(f.IsOpen(kEnd));
    Show(Target::Fruit, 1);
    Swing(f, 0);
    ASSERT_TRUE(f.IsOpen(kEnd));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_EQ(Form(f)->BlueScoreText()->GetText(), "5");
    EXPECT_FALSE(mgr.HaveStartGame());
    // A cut landing after the end changes nothing more.
    const int changes = TargetView()->Changes();
    // Puts red at the winning score after blue has already won and asks for another evaluation.
    // The first winner must stand.
    mgr.SetRedScore(5);
    mgr.UpdateScore();
    EXPECT_EQ(mgr.Winner(), PlayerId::Player1);
    f.H().Seconds(4.0f);
    EXPECT_EQ(TargetView()->Changes(), changes) << "the target is not changed after the end";
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(CutFruitGame, ScorePopUpsShowWhereTheFormListens) {
    GameFrameFixture f(9);
    EnterScripted(f, QVPlayerType::PLAYER);
    EXPECT_FALSE(Form(f)->BluePopText()->Enabled());
    Show(Target::Fruit, 0);
    ASSERT_TRUE(f.TapChild(kForm, "btns/btn_player1"));
    ASSERT_TRUE(f.StepUntil([&] { return Form(f)->BluePopText()->Enabled(); }, 20));
    EXPECT_EQ(Form(f)->BluePopText()->GetText(), "+1");
    // Red needs a point to lose, because a bomb at 0 would change nothing and show no -1.
    mgr.SetRedScore(2);
    f.Step(60);
    Show(Target::Bomb);
    ASSERT_TRUE(f.TapChild(kForm, "btns/btn_player2", 1));
    // The score, the visible text and its wording must hold in the same frame. They are polled
    // together because the pop-up goes away again by itself.
    ASSERT_TRUE(f.StepUntil(
        [&] {
            return mgr.RedScore() == 1 && Form(f)->RedPopText()->Enabled() &&
                   Form(f)->RedPopText()->GetText() == "-1";
        },
        20));
}

TEST_F(CutFruitGame, NoSwingsBeforeTheStartAndTheTargetShowsEmpty) {
    GameFrameFixture f(3);
    ASSERT_TRUE(f.EnterGame(QVGameType::FRUITDUEL, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.StepUntil([&] { return TargetView() != nullptr && Blade(0) && f.IsOpen(kForm); }, 30));
    // Half a second is well inside the countdown, so the match has not started when the button is
    // tapped.
    f.Step(30);
    ASSERT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(TargetView()->IsCuting()) << "nothing to cut before the first change";
    EXPECT_FALSE(TargetView()->CanCut());
    // The tap itself reaches the button and succeeds. It is the swing that must not follow, and so
    // neither may a point.
    ASSERT_TRUE(f.TapChild(kForm, "btns/btn_player1"));
    f.Step(20);
    EXPECT_FALSE(Blade(0)->CachedAnimation()->IsPlaying(Blade(0)->SwingClipName()));
    EXPECT_EQ(mgr.BlueScore(), 0);
}

TEST_F(CutFruitGame, AgainReusesAnEmptyTargetAndExitClosesTheForm) {
    GameFrameFixture f(6);
    testsupport::LogCapture log;
    EnterScripted(f, QVPlayerType::PLAYER);
    // Starts one point short, so that a single fruit brings up the end form.
    mgr.SetBlueScore(4);
    Show(Target::Fruit, 0);
    Swing(f, 0);
    ASSERT_TRUE(f.IsOpen(kEnd));
    // Again: the same target object comes back empty, and the new match plays.
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // Restarts through the procedure's game object, without going through a button on the end
    // form.
    main->GetGame(QVGameType::FRUITDUEL)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return TargetView() != nullptr; }, 30));
    EXPECT_TRUE(TargetView()->IsEmpty());
    EXPECT_TRUE(TargetView()->IsCuting());
    EXPECT_FALSE(TargetView()->CanCut());
    EXPECT_EQ(mgr.BlueScore(), 0);
    EXPECT_EQ(Form(f)->BlueScoreText()->GetText(), "0");
    // Four seconds cover the countdown of 3.2 s, which runs in full here. The first target is then
    // due within five frames of the start.
    EXPECT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 4));
    EXPECT_TRUE(f.StepUntil([&] { return TargetView()->Changes() > 0; }, 5));
    // Exit.
    main->GetGame(QVGameType::FRUITDUEL)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(CutFruitGame, OverlappingShakesLeaveTheCameraAtRest) {
    GameFrameFixture f(10);
    EnterScripted(f, QVPlayerType::PLAYER);
    engine::Camera* camera = GameEntryBase::MainCamera();
    // Three shakes overlap: a second one begins after 10 frames of the first, and a third 5 frames
    // later. A shake that took the displaced camera for its resting place would leave it off for
    // good.
    TargetView()->CutShake(0.6f);
    f.Step(10);
    EXPECT_NE(camera->transform().Position(), CutFruitGame_Russian::kCamDftPos);
    TargetView()->CutShake(0.2f);
    f.Step(5);
    TargetView()->CutShake(0.6f);
    // One second outlasts the longest shake of 0.6 s, so all of them are over when the position is
    // read.
    f.Step(60);
    const engine::Vector3 p = camera->transform().Position();
    EXPECT_FLOAT_EQ(p.x, CutFruitGame_Russian::kCamDftPos.x);
    EXPECT_FLOAT_EQ(p.y, CutFruitGame_Russian::kCamDftPos.y);
    EXPECT_FLOAT_EQ(p.z, CutFruitGame_Russian::kCamDftPos.z);
}

TEST_F(CutFruitGame, ARealTimeExplosionHidesOnlyItsOwnShow) {
    GameFrameFixture f(11);
    EnterScripted(f, QVPlayerType::PLAYER);
    mgr.CreateBoom({0.0f, 0.0f, 0.0f});
    // Half of the explosion's one second passes before the restart, so its timer would still have
    // time to run.
    f.Step(30);
    ASSERT_EQ(EffectCount(), 1);
    // A restart hides everything; the new match's explosion may reuse the same object.
    auto* main = f.CurrentProcedure<ProcedureMain>();
    main->GetGame(QVGameType::FRUITDUEL)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(static_cast<int>(UIFormId::CountDown)); }, 10));
    ASSERT_TRUE(f.SkipCountdown());
    f.Step(2);
    EXPECT_EQ(EffectCount(), 0);
    mgr.CreateBoom({0.0f, 0.0f, 0.0f});
    f.Step(3);
    ASSERT_EQ(EffectCount(), 1);
    // The first explosion is now more than 60 frames old and the second 39. A timer from the first
    // that hid whatever the object shows now would take the second one away too early.
    f.Step(36);  // the first explosion's second has passed
    EXPECT_EQ(EffectCount(), 1);
    // It runs on real time: a pause does not hold it.
    engine::Time::SetTimeScale(0.0f);
    // Brings the second explosion to 69 frames, past its second, although game time stood still
    // for the last 30.
    f.Step(30);
    EXPECT_EQ(EffectCount(), 0);
    // The time scale belongs to the whole engine, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CutFruitGame, ComputerPlaysAWholeMatchToTheEndFormAtEachLevel) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        // Each level plays on its own seed, with its own fixture and a fresh error log.
        GameFrameFixture f(40 + static_cast<int>(level));
        testsupport::LogCapture log;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        ASSERT_TRUE(f.EnterGame(QVGameType::FRUITDUEL, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.PlayCountdown());
        // Up to five minutes of game time, because a level that lets many fruits go, or cuts
        // bombs, takes longer to reach five points.
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 300));
        // Blue is a person who never swings: the computer wins.
        EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
        EXPECT_EQ(mgr.RedScore(), 5);
        EXPECT_GT(mgr.AISwings(1), 0);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(CutFruitGame, PauseHoldsTheTargetAndTheComputerAndContinueResumes) {
    GameFrameFixture f(13);
    GameRuningTimeData_Russian::Instance().SetCurrentAILevel(QVAILevel::Normal);
    ASSERT_TRUE(f.EnterGame(QVGameType::FRUITDUEL, QVPlayerType::ROBOT));
    ASSERT_TRUE(f.PlayCountdown());
    // Pauses with a swing already waiting, so that both timers, the computer's and the target's,
    // have something to hold.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.AISwingPending(1); }, 60 * 30));
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    f.Step(2);
    ASSERT_TRUE(f.IsOpen(kPause));
    const int changes = TargetView()->Changes();
    const int red = mgr.RedScore();
    // Five seconds exceed both the swing's delay of at most 0.6 s and the longest gap of three
    // seconds between targets, so a timer that ran on would show.
    f.H().Seconds(5.0f);
    EXPECT_EQ(TargetView()->Changes(), changes);
    EXPECT_EQ(mgr.RedScore(), red);
    EXPECT_TRUE(mgr.AISwingPending(1));
    ASSERT_TRUE(f.TapChild(kPause, "Center/ImgBg/BtnContinue"));
    ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kPause); }, 60));
    // Whatever was left of the swing's delay fits into 36 frames, and what was left of the
    // target's gap into 180. The limits of 40 and 200 add a small margin to each.
    EXPECT_TRUE(f.StepUntil([&] { return !mgr.AISwingPending(1); }, 40));
    EXPECT_TRUE(f.StepUntil([&] { return TargetView()->Changes() > changes; }, 200));
}

TEST_F(CutFruitGame, MidMatchFrameAsPng) {
    GameFrameFixture f(5);
    testsupport::LogCapture log;
    EnterScripted(f, QVPlayerType::PLAYER);
    mgr.SetBlueScore(2);
    mgr.SetRedScore(1);
    Show(Target::Fruit, 2);
    f.Step(30);
    ASSERT_TRUE(f.TapChild(kForm, "btns/btn_player1"));
    // Seven frames after the tap the blade is still on its way, so the picture shows a swing in
    // progress with both scores above zero.
    f.Step(7);
    const std::string png = f.SavePng("fruitduel_midmatch");
    EXPECT_FALSE(png.empty());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace
}  // namespace QV::Main::testing
