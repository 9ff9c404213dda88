// The gunslinger duel through the frame: a scripted match with a known winner, hits, the fall, the fade and
// the shielded respawn, bullets that never hit their shooter and end at the arena's edge, two against two,
// the computer's sight ray and wall probe, computer matches at each level, pause, Again, Exit and a PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appfw/referencepool/ReferencePool.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameLauncher.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/MatchResult.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGunslingerEntity_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelRules.h"
#include "game/shooting/gunslinger/QVGunslingerDuelGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::GunslingerDuel);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::GUNSLINGERDUEL;
using R = GunslingerDuelRules;

int LiveBullets() {
    return appfw::ReferencePool::GetInfo<GunslingerDuelBulletEntityData_Russian>().usingCount;
}

class GunslingerDuelGame : public ::testing::Test {
protected:
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();

    QVGunslingerDuelGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVGunslingerDuelGameForm_Russian>(kForm);
    }
    GunslingerDuelGunslingerEntity_Russian* G(int seat) { return mgr.Gunslinger(seat); }
    bool Start(GameFrameFixture& f, QVPlayerType mode, int seats = 4) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm); }, 30)) return false;
        if (!f.SkipCountdown()) return false;
        return f.StepUntil([&] { return G(seats - 1) != nullptr; }, 30);
    }
    engine::Vector2 ButtonAt(GameFrameFixture& f, int seat) {
        return f.ScreenOf(kForm, "BgImage/PlayerBtns/Btn" + std::to_string(seat + 1));
    }
    // The seat's finger goes down on its button with the gunslinger put at a pose in the same frame, so the
    // shot leaves along that heading; the finger lifts in the next frame unless held.
    void ShootFrom(GameFrameFixture& f, int seat, engine::Vector2 at, float heading, bool hold = false) {
        const engine::Vector2 button = ButtonAt(f, seat);
        f.H().Down(seat, button);
        G(seat)->Place(at, heading);
        f.Step();
        if (!hold) f.H().Up(seat, button);
        f.Step();
    }
    void Release(GameFrameFixture& f, int seat) {
        f.H().Up(seat, ButtonAt(f, seat));
        f.Step();
    }
    static engine::Vector2 Spawn(int seat) { return R::kSpawn[static_cast<size_t>(seat)]; }
};

TEST_F(GunslingerDuelGame, ScriptedMatchEndsWithTheBestShotOnTheEndForm) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    EXPECT_EQ(Form(f)->TimerText()->GetText(), "30");
    // Seat 0 shoots left along the bottom at seat 2.
    ShootFrom(f, 0, Spawn(0), 90.0f);
    ASSERT_TRUE(f.StepUntil([&] { return !G(2)->IsAlive(); }, 90));
    EXPECT_EQ(mgr.PlayerScores()[0], 1);
    f.Step(2);
    EXPECT_EQ(Form(f)->ScoreText(0)->GetText(), "1") << "the HUD hears of the hit one dispatch later";
    // The fall: 2 s of fade, then the respawn with its shield.
    f.H().Seconds(1.5f);
    EXPECT_FALSE(G(2)->IsAlive());
    ASSERT_TRUE(f.StepUntil([&] { return G(2)->IsAlive(); }, 60));
    EXPECT_TRUE(G(2)->ShieldShown());
    EXPECT_FALSE(G(2)->CanHited());
    // A shot at the shielded gunslinger passes through and scores nothing.
    ShootFrom(f, 0, Spawn(0), 90.0f);
    f.H().Seconds(1.2f);
    EXPECT_TRUE(G(2)->IsAlive());
    EXPECT_EQ(mgr.PlayerScores()[0], 1);
    // Seat 1 shoots right along the top at seat 3.
    ShootFrom(f, 1, Spawn(1), -90.0f);
    ASSERT_TRUE(f.StepUntil([&] { return !G(3)->IsAlive(); }, 90));
    // The shield is gone after 2 s; seat 0 hits seat 2 again.
    ASSERT_TRUE(f.StepUntil([&] { return G(2)->CanHited(); }, 120));
    EXPECT_FALSE(G(2)->ShieldShown());
    ShootFrom(f, 0, Spawn(0), 90.0f);
    ASSERT_TRUE(f.StepUntil([&] { return !G(2)->IsAlive(); }, 90));
    EXPECT_EQ(mgr.PlayerScores(), (std::array<int, 4>{2, 1, 0, 0}));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 31));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(GunslingerDuelGame, ABulletNeverHitsItsShooterEvenFromInsideItsCollider) {
    GameFrameFixture f(3);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    const engine::Vector2 at = G(0)->Position2();
    mgr.CreateBullet({at.x, at.y, 0.0f}, 0.0f, 0, -1);
    f.Step(4);
    EXPECT_TRUE(G(0)->IsAlive());
    EXPECT_EQ(mgr.PlayerScores()[0], 0);
    // Another seat's bullet at the same spot hits.
    mgr.CreateBullet({at.x, at.y, 0.0f}, 0.0f, 1, -1);
    f.Step(4);
    EXPECT_FALSE(G(0)->IsAlive());
    EXPECT_EQ(mgr.PlayerScores()[1], 1);
}

TEST_F(GunslingerDuelGame, BulletsEndAtTheArenaEdgeAndAtWalls) {
    GameFrameFixture f(4);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    const int before = LiveBullets();
    // Outside the walls (as through a gap), flying along the edge: it ends at once.
    mgr.CreateBullet({7.5f, 0.0f, 0.0f}, 0.0f, 0, -1);
    EXPECT_EQ(LiveBullets(), before + 1);
    f.Step(5);
    EXPECT_EQ(LiveBullets(), before);
    // Inside, up into the top wall: it flies, then ends there.
    mgr.CreateBullet({-1.0f, 0.5f, 0.0f}, 0.0f, 0, -1);
    f.Step(5);
    EXPECT_EQ(LiveBullets(), before + 1);
    f.Step(40);
    EXPECT_EQ(LiveBullets(), before);
}

TEST_F(GunslingerDuelGame, ARespawnResetsRotationSpinAndSpeed) {
    GameFrameFixture f(5);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Seat 0 fires right into the wall and keeps running against it, its spin reversed.
    ShootFrom(f, 0, Spawn(0), -90.0f, true);
    f.Step(30);
    EXPECT_FALSE(G(0)->IsRotate());
    EXPECT_GT(G(0)->NowSpeed(), 0.0f);
    EXPECT_EQ(G(0)->SpinDirection(), -1.0f);
    // Seat 2 shoots it down from across the bottom.
    ShootFrom(f, 2, Spawn(2), -90.0f);
    ASSERT_TRUE(f.StepUntil([&] { return !G(0)->IsAlive(); }, 120));
    // A press while fallen fires nothing and keeps the spin; the release still stops the run.
    const int bullets = LiveBullets();
    Release(f, 0);
    EXPECT_TRUE(G(0)->IsRotate());
    EXPECT_EQ(G(0)->NowSpeed(), 0.0f);
    ShootFrom(f, 0, G(0)->Position2(), G(0)->Heading(), true);
    f.Step(2);
    EXPECT_LE(LiveBullets(), bullets);
    EXPECT_EQ(G(0)->SpinDirection(), -1.0f);
    Release(f, 0);
    ASSERT_TRUE(f.StepUntil([&] { return G(0)->IsAlive(); }, 150));
    EXPECT_EQ(G(0)->Position2(), Spawn(0));
    EXPECT_FLOAT_EQ(G(0)->Heading(), R::kSpawnAngle[0]);
    EXPECT_TRUE(G(0)->IsRotate());
    EXPECT_EQ(G(0)->NowSpeed(), 0.0f);
    EXPECT_EQ(G(0)->SpinDirection(), 1.0f);
}

TEST_F(GunslingerDuelGame, TwoAgainstTwoScoresForTheShooterAndLetsTeamMatesThrough) {
    GameFrameFixture f(6);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::TWOPLAYERVS));
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(G(seat)->IsAi()) << "every seat is a person";
        EXPECT_EQ(G(seat)->Team(), R::TeamOf(seat, R::kTwoVsTwo));
        EXPECT_TRUE(Form(f)->Button(seat)->gameObject().ActiveSelf());
        EXPECT_TRUE(Form(f)->ScoreImage(seat)->gameObject().ActiveSelf());
    }
    // Seat 0 shoots up at its team-mate 3: the bullet flies through.
    ShootFrom(f, 0, Spawn(0), 0.0f);
    f.H().Seconds(1.0f);
    EXPECT_TRUE(G(3)->IsAlive());
    EXPECT_EQ(mgr.PlayerScores()[0], 0);
    // Seat 0 shoots seat 2 of the other team.
    ShootFrom(f, 0, Spawn(0), 90.0f);
    ASSERT_TRUE(f.StepUntil([&] { return !G(2)->IsAlive(); }, 90));
    f.Step(2);
    EXPECT_EQ(Form(f)->ScoreText(0)->GetText(), "1");
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(Form(f)->ScoreText(seat)->GetText(), "0");
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 31));
    const auto* result = std::any_cast<MatchResult>(f.OpenedWith(kEnd));
    ASSERT_NE(result, nullptr) << "the end form takes the typed result";
    EXPECT_EQ(result->winnerTeam, std::optional<int>(0));
    EXPECT_EQ(result->winnerSeats, (std::vector<int>{0, 3}));
    // A bullet still in the air after the end scores nothing.
    const engine::Vector2 at = G(1)->Position2();
    mgr.CreateBullet({at.x, at.y, 0.0f}, 0.0f, 2, 1);
    mgr.CreateBullet({at.x, at.y, 0.0f}, 0.0f, 0, 0);
    f.Step(4);
    EXPECT_EQ(mgr.PlayerScores(), (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(GunslingerDuelGame, AMatchWithoutHitsGoesToSeatZeroWhenTheClockRunsOut) {
    GameFrameFixture f(7);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(29.0f);
    EXPECT_FALSE(f.IsOpen(kEnd));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 3));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_EQ(Form(f)->TimerText()->GetText(), "0");
}

TEST_F(GunslingerDuelGame, ComputerSightRayAndWallProbe) {
    GameFrameFixture f(8);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_TRUE(G(1)->IsAi() && G(2)->IsAi() && G(3)->IsAi());
    EXPECT_FALSE(G(0)->IsAi());
    EXPECT_FALSE(Form(f)->Button(1)->gameObject().ActiveSelf());
    // Seat 1 turns onto seat 0 in the next step (it spins 2.5 degrees a step): the ray sees it.
    G(1)->Place({3.2f, Spawn(0).y}, -92.5f);
    f.Step();
    EXPECT_TRUE(G(1)->CanAiShoot());
    // Looking up the empty right side: nothing in sight.
    G(1)->Place({3.2f, -2.0f}, -2.5f);
    f.Step();
    EXPECT_FALSE(G(1)->CanAiShoot());
    // Nose to the left wall: the probe holds the shot.
    const int bullets = LiveBullets();
    G(2)->Place({-5.9f, 0.0f}, 90.0f);
    G(2)->AIShoot();
    EXPECT_TRUE(G(2)->IsFaceWall());
    EXPECT_TRUE(G(2)->IsRotate());
    f.Step(2);
    EXPECT_EQ(LiveBullets(), bullets);
    // Open ground ahead: it fires and runs.
    G(2)->Place({-3.0f, 0.0f}, -90.0f);
    G(2)->AIShoot();
    EXPECT_FALSE(G(2)->IsRotate());
    f.Step(2);
    EXPECT_EQ(LiveBullets(), bullets + 1);
}

TEST_F(GunslingerDuelGame, ComputerSeatsPlayWholeMatchesAtEachLevel) {
    int hits = 0;
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        GameFrameFixture f(50 + static_cast<int>(level));
        testsupport::LogCapture log;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 32));
        for (int s : mgr.PlayerScores()) hits += s;
        EXPECT_EQ(f.EndWinner(),
                  static_cast<PlayerId>(R::ChackWinner(mgr.PlayerScores(), 1).seats.front() + 1));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
    EXPECT_GT(hits, 0) << "the computer seats find each other";
}

TEST_F(GunslingerDuelGame, PauseHoldsTheClockAndContinueResumesIt) {
    GameFrameFixture f(9);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(2.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    const float held = mgr.Clock().TimeLeft();
    const engine::Vector2 where = G(1)->Position2();
    f.H().Seconds(3.0f);
    EXPECT_EQ(mgr.Clock().TimeLeft(), held);
    EXPECT_EQ(G(1)->Position2(), where);
    f.Step(30);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(1.0f);
    EXPECT_LT(mgr.Clock().TimeLeft(), held - 0.5f);
}

TEST_F(GunslingerDuelGame, AgainStartsAFreshMatchAndExitClosesTheForm) {
    GameFrameFixture f(10);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ShootFrom(f, 0, Spawn(0), 90.0f);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.PlayerScores()[0] == 1; }, 90));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(3);
    EXPECT_EQ(mgr.PlayerScores()[0], 0);
    EXPECT_EQ(G(0), nullptr) << "the gunslingers come back when the countdown ends";
    EXPECT_EQ(Form(f)->ScoreText(0)->GetText(), "0");
    EXPECT_EQ(Form(f)->TimerText()->GetText(), "");
    ASSERT_TRUE(f.StepUntil([&] { return G(3) != nullptr; }, 60 * 10));
    EXPECT_TRUE(mgr.HaveStartGame());
    EXPECT_TRUE(G(2)->IsAlive());
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.Gunslingers().empty());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

// Again and Home from the pause form while a fallen gunslinger's fade or a respawned one's shield runs: the
// match ends both, and in the next match nobody comes back from a fall it never had.
TEST_F(GunslingerDuelGame, AgainAndHomeEndTheFallAndTheShieldBeforeTheNextMatch) {
    struct Case {
        const char* button;
        bool shielded;
    };
    for (const Case& c : {Case{"Center/ImgBg/BtnAgain", false}, Case{"Center/ImgBg/BtnAgain", true},
                          Case{"Center/ImgBg/BtnHome", false}, Case{"Center/ImgBg/BtnHome", true}}) {
        SCOPED_TRACE(std::string(c.button) + (c.shielded ? " during the shield" : " during the fall"));
        const bool home = std::string(c.button).ends_with("BtnHome");
        GameFrameFixture f(14);
        testsupport::LogCapture log;
        ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
        ShootFrom(f, 0, Spawn(0), 90.0f);
        ASSERT_TRUE(f.StepUntil([&] { return !G(2)->IsAlive(); }, 90));
        if (c.shielded) {
            ASSERT_TRUE(f.StepUntil([&] { return G(2)->IsAlive() && G(2)->ShieldShown(); }, 150));
        }
        EXPECT_GT(mgr.Scope().LiveCount(), 0);
        ASSERT_TRUE(f.ChooseInPause(kForm, "Center/BtnPause", c.button));
        EXPECT_EQ(mgr.Scope().LiveCount(), 0) << "the fall's fade and the shield ended with the match";
        if (home) {
            ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kForm); }, 30));
            ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
        } else {
            ASSERT_TRUE(f.StepUntil([&] { return G(3) != nullptr && mgr.HaveStartGame(); }, 60 * 10));
        }
        f.H().Seconds(R::RESPOWN_CD + R::SHIELD_TIME + 0.5f);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_TRUE(G(seat)->IsAlive()) << seat;
            EXPECT_FALSE(G(seat)->ShieldShown()) << seat;
            EXPECT_TRUE(G(seat)->CanHited()) << seat;
        }
        EXPECT_EQ(mgr.PlayerScores(), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

TEST_F(GunslingerDuelGame, AutoplayOfTwoAgainstTwoNamesTheWinningTeam) {
    GameFrameFixture f(12);
    auto* launcher = GameLauncher::Attach(kType, 20, true);
    ASSERT_TRUE(f.StepUntil([&] { return launcher->ExitCode().has_value(); }, 60 * 60));
    EXPECT_EQ(*launcher->ExitCode(), GameLauncher::kExitEnded);
    const std::string& line = *launcher->ResultLine();
    EXPECT_TRUE(line.rfind("result: game 1017 mode 20 winner seats 0 3 after ", 0) == 0 ||
                line.rfind("result: game 1017 mode 20 winner seats 1 2 after ", 0) == 0)
        << line;
}

TEST_F(GunslingerDuelGame, MidMatchFrameAsPng) {
    GameFrameFixture f(13);
    ASSERT_TRUE(Start(f, QVPlayerType::TWOPLAYERVS));
    ShootFrom(f, 0, Spawn(0), 90.0f);
    f.Step(50);
    ShootFrom(f, 1, {-3.5f, 0.6f}, -120.0f);
    ShootFrom(f, 3, {3.6f, 1.8f}, 60.0f);
    f.Step(8);
    EXPECT_FALSE(f.SavePng("gunslinger_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
