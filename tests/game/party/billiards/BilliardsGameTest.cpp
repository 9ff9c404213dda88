// Billiards through the frame: the table's physics as properties (pots, two pots, the turn, the stop speed),
// the aim line's hits, tap aiming and the slider gate, the scripted match with its known winner, the computer
// at each level, pause and continue, Again and Exit, the end's mends, and a mid-match frame as PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "framework/core/Constant.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/billiards/BilliardsBilliardBallEntity_Russian.h"
#include "game/party/billiards/BilliardsBilliardTableEntity_Russian.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"
#include "game/party/billiards/QVBilliardsGameForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::Billiards);
constexpr int kPause = static_cast<int>(UIFormId::PauseForm);
// The corner pocket at the top right, in world units.
const engine::Vector3 kTopRightPocket{4.7f, 2.35f, 0.0f};
const engine::Vector3 kBottomLeftPocket{-4.7f, -2.35f, 0.0f};

class BilliardsGame : public ::testing::Test {
protected:
    BilliardsGameMgr_Russian& mgr = BilliardsGameMgr_Russian::Instance();

    QVBilliardsGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVBilliardsGameForm_Russian>(kForm);
    }
    // Enters the game in the mode and runs the countdown's end.
    void Start(GameFrameFixture& f, QVPlayerType mode) {
        ASSERT_TRUE(f.EnterGame(QVGameType::BILLIARDS, mode));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kForm) && mgr.Table() != nullptr; }, 30));
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(2);
        ASSERT_TRUE(mgr.HaveStartGame());
    }
    // Until a person may aim (or the match ended): the balls rest and the cue is back on the white ball.
    bool WaitForPerson(GameFrameFixture& f, int maxFrames = 60 * 30) {
        return f.StepUntil(
            [&] {
                return f.IsOpen(kEnd) || (mgr.CanOperation() && !mgr.Table()->CheckingBallStop() &&
                                          Form(f)->PowerSlider() && Form(f)->PowerSlider()->Interactable());
            },
            maxFrames);
    }
    // The slider's screen point for a value, for the player on turn (player 2's slider is turned round).
    engine::Vector2 SliderPoint(GameFrameFixture& f, float value) {
        const engine::Vector2 centre = f.ScreenOf(kForm, "sld_power");
        const float travel = 290.0f;
        const float y = mgr.playerId == 2 ? centre.y - travel / 2 + value * travel
                                          : centre.y + travel / 2 - value * travel;
        return {centre.x, y};
    }
    // A person's shot by touch: a tap at the target aims, a pull down the slider and a release strike.
    void Shoot(GameFrameFixture& f, engine::Vector3 target, float value) {
        const int finger = mgr.playerId - 1;
        f.TapWorld(target, finger);
        f.H().Seconds(0.3f);
        f.H().Down(finger, SliderPoint(f, 0.0f));
        f.Step();
        for (int i = 1; i <= 6; ++i) {
            f.H().Move(finger, SliderPoint(f, value * static_cast<float>(i) / 6.0f));
            f.Step();
        }
        f.H().Up(finger, SliderPoint(f, value));
        f.Step();
    }
    // The red ball nearest to any pocket: where a person aims.
    engine::Vector3 EasiestRed() const {
        const engine::Vector3 pockets[] = {{-4.7f, 2.35f, 0},  {0, 2.45f, 0},  {4.7f, 2.35f, 0},
                                           {-4.7f, -2.35f, 0}, {0, -2.45f, 0}, {4.7f, -2.35f, 0}};
        engine::Vector3 best{};
        float bestDistance = std::numeric_limits<float>::max();
        for (const BilliardsBilliardBallEntityData_Russian* ball : mgr.redBallsData) {
            const BilliardsBilliardBallEntity_Russian* view = ball->Entity();
            if (view == nullptr) continue;
            const engine::Vector3 at = view->transform().Position();
            for (const engine::Vector3& p : pockets) {
                const float d = engine::Vector3::Distance(at, p);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = at;
                }
            }
        }
        return best;
    }
    // Rolls a red ball into a pocket from just beside it.
    void SendIntoPocket(const BilliardsBilliardBallEntityData_Russian* ball, engine::Vector3 pocket) {
        BilliardsBilliardBallEntity_Russian* view = ball->Entity();
        ASSERT_NE(view, nullptr);
        const engine::Vector2 from{pocket.x * 0.8f, pocket.y * 0.75f};
        const engine::Vector2 dir = (engine::Vector2{pocket.x, pocket.y} - from).Normalized();
        view->Body()->SetPosition(from);
        view->Body()->SetVelocity(dir * 3.0f);
    }
    // A weak shot of the white ball straight down onto the cushion below it, away from the rack.
    void WeakShot() {
        BilliardsBilliardBallEntity_Russian* white = mgr.WhiteBall();
        const engine::Vector3 at = white->transform().Position();
        mgr.Table()->SetHitBallDir({at.x, at.y - 3.0f, 0.0f}, false);
        mgr.OnPowerSelectUp(4.0f);
    }
};

TEST_F(BilliardsGame, TableHoldsEnoughBallsAndStartsAimedAtTheRack) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::PLAYER);
    // Ten red balls: someone reaches five before the table can run out.
    EXPECT_EQ(mgr.redBallsData.size(), 10u);
    ASSERT_NE(mgr.WhiteBall(), nullptr);
    EXPECT_NEAR(mgr.WhiteBall()->transform().Position().x, -2.35f, 1e-4f);
    BilliardsBilliardTableEntity_Russian* table = mgr.Table();
    ASSERT_NE(table, nullptr);
    // The ray's second hit is the rack's first ball (its path collider): three points, the ghost ball on it.
    table->SetAimLine();
    ASSERT_EQ(table->AimLine()->PositionCount(), 3);
    EXPECT_NEAR(table->AimLine()->GetPosition(1).x, 2.35f - 0.34f, 0.02f);
    EXPECT_NEAR(table->NextBall()->transform().Position().x, 2.35f - 0.34f, 0.02f);
    EXPECT_GT(table->AimLine()->GetPosition(2).x, 2.35f);
    // Aimed straight up at the cushion: two points, ending on it.
    table->SetHitBallDir({-2.35f, 3.0f, 0.0f}, false);
    ASSERT_EQ(table->AimLine()->PositionCount(), 2);
    EXPECT_NEAR(table->AimLine()->GetPosition(1).y, 2.35f, 0.02f);
    EXPECT_NEAR(mgr.hitDir.y, 1.0f, 1e-4f);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BilliardsGame, ATapTurnsTheCueAndADragAimsNothingOnRelease) {
    GameFrameFixture f(12);
    Start(f, QVPlayerType::PLAYER);
    ASSERT_TRUE(WaitForPerson(f));
    const engine::Vector3 white = mgr.WhiteBall()->transform().Position();
    f.TapWorld({white.x, white.y - 2.0f, 0.0f}, mgr.playerId - 1);
    EXPECT_NEAR(mgr.hitDir.y, -1.0f, 1e-3f);
    f.H().Seconds(0.25f);
    EXPECT_NEAR(mgr.Table()->BilliardCue()->Up().y, -1.0f, 1e-3f) << "turned within 0.2 s";
    // A drag far from the ball turns the cue slowly by the fine-aim rule and aims nothing when it ends.
    const engine::Vector3 before = mgr.hitDir;
    const int finger = mgr.playerId - 1;
    f.H().Down(finger, {1270, 400});
    f.Step();
    f.H().Move(finger, {1270, 430});
    f.Step();
    f.H().Move(finger, {1270, 460});
    f.Step();
    f.H().Up(finger, {1270, 460});
    f.Step();
    EXPECT_NEAR(mgr.Table()->cueAimSens, 0.01f, 0.03f);
    EXPECT_LT(std::abs(mgr.hitDir.x - before.x), 0.2f);
    EXPECT_NEAR(mgr.hitDir.Magnitude(), 1.0f, 1e-3f);
}

TEST_F(BilliardsGame, SliderGateAndThePull) {
    GameFrameFixture f(13);
    Start(f, QVPlayerType::PLAYER);
    ASSERT_TRUE(WaitForPerson(f));
    QVBilliardsGameForm_Russian* form = Form(f);
    engine::PointerEventData up;
    form->PowerSlider()->SetValue(0.5f);
    EXPECT_NEAR(mgr.Table()->Cue()->LocalPosition().y, -0.75f, 1e-4f);
    form->PowerSlider()->SetValue(0.05f);
    form->OnSliderPointUp(up);
    EXPECT_EQ(mgr.ShotsTaken(), 0) << "0.05 shoots nothing";
    EXPECT_EQ(form->PowerSlider()->Value(), 0.0f);
    EXPECT_TRUE(mgr.CanOperation());
    form->PowerSlider()->SetValue(0.3f);
    form->OnSliderPointUp(up);
    EXPECT_EQ(mgr.ShotsTaken(), 1);
    EXPECT_FALSE(form->PowerSlider()->Interactable());
    EXPECT_FALSE(mgr.CanOperation());
    EXPECT_TRUE(mgr.canChangePalyer);
    // Input during the shot is ignored.
    form->PowerSlider()->SetValue(0.8f);
    form->OnSliderPointUp(up);
    EXPECT_EQ(mgr.ShotsTaken(), 1);
}

TEST_F(BilliardsGame, SlowBallsStopDeadAndFastOnesRollOn) {
    GameFrameFixture f(14);
    Start(f, QVPlayerType::PLAYER);
    BilliardsBilliardBallEntity_Russian* white = mgr.WhiteBall();
    white->Body()->SetVelocity({0.0f, 0.29f});
    f.Step();
    EXPECT_EQ(white->Body()->Velocity().Magnitude(), 0.0f);
    EXPECT_FALSE(white->IsMoving());
    white->Body()->SetVelocity({0.0f, 1.0f});
    f.Step();
    EXPECT_TRUE(white->IsMoving());
    EXPECT_GT(white->Body()->Velocity().Magnitude(), 0.3f);
}

TEST_F(BilliardsGame, APotScoresForTheShooterAndKeepsTheTurn) {
    struct Case {
        int pots;
        int scoreChange;
        bool samePlayer;
    };
    for (const Case& c : std::vector<Case>{{0, 0, false}, {1, 1, true}, {2, 2, true}}) {
        SCOPED_TRACE(c.pots);
        GameFrameFixture f(15);
        Start(f, QVPlayerType::PLAYER);
        ASSERT_TRUE(WaitForPerson(f));
        const int shooter = mgr.playerId;
        WeakShot();
        const auto first = mgr.redBallsData[0];
        const auto second = mgr.redBallsData[1];
        if (c.pots >= 1) SendIntoPocket(first, kTopRightPocket);
        if (c.pots >= 2) SendIntoPocket(second, kBottomLeftPocket);
        f.ClearNotices();
        ASSERT_TRUE(f.StepUntil([&] { return !mgr.Table()->CheckingBallStop(); }, 60 * 20));
        f.Step(2);
        EXPECT_EQ(mgr.redBallsData.size(), 10u - static_cast<size_t>(c.pots));
        const int score = shooter == 1 ? mgr.BlueScore() : mgr.RedScore();
        const int other = shooter == 1 ? mgr.RedScore() : mgr.BlueScore();
        EXPECT_EQ(score, c.scoreChange);
        EXPECT_EQ(other, 0);
        EXPECT_EQ(mgr.playerId == shooter, c.samePlayer);
        const std::vector<std::string> messages = f.Messages(10002);
        EXPECT_NE(std::find(messages.begin(), messages.end(), "ChangePlayerState"), messages.end());
        if (c.pots >= 1) {
            f.H().Seconds(0.3f);
            EXPECT_EQ(first->Entity(), nullptr) << "the potted ball is hidden";
        }
    }
}

TEST_F(BilliardsGame, ABallPottedAfterTheEndAddsNothingAndAsksForNoSecondEnd) {
    GameFrameFixture f(16);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::PLAYER);
    ASSERT_TRUE(WaitForPerson(f));
    mgr.playerId = 1;
    mgr.SetBlueScore(4);
    WeakShot();
    SendIntoPocket(mgr.redBallsData[0], kTopRightPocket);
    SendIntoPocket(mgr.redBallsData[1], kBottomLeftPocket);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 120));
    f.H().Seconds(1.0f);
    EXPECT_EQ(mgr.BlueScore(), 5);
    EXPECT_EQ(mgr.redBallsData.size(), 8u);
    EXPECT_EQ(f.OpenCount(kEnd), 1);
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BilliardsGame, AnEmptyTableEndsTheMatchByTheScore) {
    struct Case {
        int blue, red;
        std::vector<int> winners;
    };
    for (const Case& c : std::vector<Case>{{3, 1, {1}}, {1, 2, {2}}, {2, 2, {1, 2}}}) {
        SCOPED_TRACE(std::to_string(c.blue) + ":" + std::to_string(c.red));
        GameFrameFixture f(17);
        Start(f, QVPlayerType::PLAYER);
        ASSERT_TRUE(WaitForPerson(f));
        mgr.SetBlueScore(c.blue);
        mgr.SetRedScore(c.red);
        // The balls leave the table without scoring, as if the table had held fewer.
        while (!mgr.redBallsData.empty()) mgr.RemoveRedBall(mgr.redBallsData.back());
        WeakShot();
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 20));
        EXPECT_EQ(mgr.Winners(), c.winners);
        const std::any* with = f.OpenedWith(kEnd);
        ASSERT_NE(with, nullptr);
        if (c.winners.size() == 1) {
            EXPECT_EQ(std::any_cast<PlayerId>(*with), static_cast<PlayerId>(c.winners.front()));
        } else {
            EXPECT_EQ(std::any_cast<std::vector<int>>(*with), c.winners);
        }
        EXPECT_FALSE(mgr.HaveStartGame());
    }
}

// Two people by touch, seeded: the same shots give the same match, and player 1 wins it 5:3 in 14 shots.
TEST_F(BilliardsGame, ScriptedMatchEndsWithAKnownWinnerOnTheEndForm) {
    std::vector<std::uint64_t> hashes;
    for (int run = 0; run < 2; ++run) {
        GameFrameFixture f(21);
        testsupport::LogCapture log;
        Start(f, QVPlayerType::PLAYER);
        int shots = 0;
        while (!f.IsOpen(kEnd) && shots < 120) {
            ASSERT_TRUE(WaitForPerson(f));
            if (f.IsOpen(kEnd)) break;
            Shoot(f, EasiestRed(), 0.7f);
            ++shots;
        }
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 20));
        EXPECT_EQ(mgr.ShotsTaken(), shots) << "every scripted release struck";
        const PlayerId winner = f.EndWinner();
        EXPECT_EQ(winner, PlayerId::Player1);
        EXPECT_EQ(mgr.BlueScore(), 5);
        EXPECT_EQ(mgr.RedScore(), 3);
        EXPECT_EQ(shots, 14);
        hashes.push_back(GameRegistry::HashState(QVGameType::BILLIARDS));
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST_F(BilliardsGame, ComputerAtEachLevelPlaysAPersonToTheEndForm) {
    for (QVAILevel level : {QVAILevel::Easy, QVAILevel::Normal, QVAILevel::Hard}) {
        SCOPED_TRACE(EnumText(level));
        GameFrameFixture f(41 + static_cast<int>(level));
        testsupport::LogCapture log;
        GameRuningTimeData_Russian::Instance().SetCurrentAILevel(level);
        Start(f, QVPlayerType::ROBOT);
        EXPECT_EQ(mgr.playerId, 1) << "the person starts";
        // The person shoots whenever the slider is theirs; the computer plays every other turn.
        int personShots = 0;
        for (int turn = 0; turn < 200 && !f.IsOpen(kEnd); ++turn) {
            ASSERT_TRUE(WaitForPerson(f, 60 * 120));
            if (f.IsOpen(kEnd)) break;
            EXPECT_EQ(mgr.playerId, 1);
            Shoot(f, EasiestRed(), 0.6f);
            ++personShots;
        }
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 20));
        EXPECT_GT(mgr.ShotsTaken() - personShots, 0) << "the computer shot";
        EXPECT_EQ(std::max(mgr.BlueScore(), mgr.RedScore()), 5);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    }
}

// Until the computer is on turn (the person's shots pot nothing or the computer starts).
bool UntilComputerTurn(GameFrameFixture& f, BilliardsGameMgr_Russian& mgr) {
    for (int i = 0; i < 30 && !mgr.IsComputerTurn(); ++i) {
        if (!f.StepUntil([&] { return mgr.CanOperation() && !mgr.Table()->CheckingBallStop(); }, 60 * 30))
            return false;
        const engine::Vector3 at = mgr.WhiteBall()->transform().Position();
        mgr.Table()->SetHitBallDir({at.x, at.y - 3.0f, 0.0f}, false);
        mgr.OnPowerSelectUp(4.0f);
        f.StepUntil([&] { return !mgr.Table()->CheckingBallStop(); }, 60 * 30);
    }
    f.Step(2);  // the form takes the turn change
    return mgr.IsComputerTurn() && mgr.AIPending();
}

TEST_F(BilliardsGame, TheComputerAimsAndShootsOnGameTimeAndHoldsWhilePaused) {
    GameFrameFixture f(51);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::ROBOT);
    ASSERT_TRUE(UntilComputerTurn(f, mgr));
    EXPECT_FALSE(Form(f)->PowerSlider()->Interactable()) << "no slider on the computer's turn";
    const int shots = mgr.ShotsTaken();
    // The pause button: game time stops, so the computer neither aims, pulls nor shoots.
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPause); }, 30));
    f.H().Seconds(4.0f);
    EXPECT_EQ(mgr.ShotsTaken(), shots);
    EXPECT_FALSE(Form(f)->AIPulling());
    EXPECT_TRUE(mgr.AIPending());
    ASSERT_TRUE(f.TapChild(kPause, "Center/ImgBg/BtnContinue"));
    ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kPause); }, 60));
    // Aim at 1.2 s, the pull from 1.7 s for 0.6 s, the shot at about 2.3 s of game time.
    f.H().Seconds(1.3f);
    EXPECT_EQ(mgr.ShotsTaken(), shots);
    ASSERT_TRUE(f.StepUntil([&] { return Form(f)->AIPulling(); }, 60));
    ASSERT_TRUE(f.StepUntil([&] { return mgr.ShotsTaken() == shots + 1; }, 60));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BilliardsGame, AgainFromThePauseFormRestartsTheMatch) {
    GameFrameFixture f(53);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::ROBOT);
    ASSERT_TRUE(UntilComputerTurn(f, mgr));
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPause); }, 30));
    ASSERT_TRUE(f.TapChild(kPause, "Center/ImgBg/BtnAgain"));
    ASSERT_TRUE(f.StepUntil([&] { return !f.IsOpen(kPause) && mgr.ShotsTaken() == 0; }, 60));
    EXPECT_FALSE(mgr.AIPending());
    EXPECT_EQ(mgr.playerId, 1);
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    // The new match runs on game time again: the person shoots and the computer answers.
    ASSERT_TRUE(UntilComputerTurn(f, mgr));
    const int shots = mgr.ShotsTaken();
    ASSERT_TRUE(f.StepUntil([&] { return mgr.ShotsTaken() == shots + 1; }, 60 * 3));
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BilliardsGame, AgainKillsThePendingComputerAndExitClosesTheForm) {
    GameFrameFixture f(52);
    testsupport::LogCapture log;
    Start(f, QVPlayerType::ROBOT);
    ASSERT_TRUE(UntilComputerTurn(f, mgr));
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(QVGameType::BILLIARDS)->Reset();
    EXPECT_FALSE(mgr.AIPending());
    f.H().Seconds(3.0f);
    EXPECT_EQ(mgr.ShotsTaken(), 0) << "nothing from the old match lands on the new table";
    EXPECT_EQ(mgr.playerId, 1);
    EXPECT_EQ(mgr.redBallsData.size(), 10u);
    EXPECT_EQ(Form(f)->Player1Score()->GetText(), "0");
    // The countdown plays again and starts the new match.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    ASSERT_TRUE(UntilComputerTurn(f, mgr));
    main->GetGame(QVGameType::BILLIARDS)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_FALSE(mgr.AIPending());
    EXPECT_FALSE(mgr.HaveStartGame());
    EXPECT_EQ(mgr.Table(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(BilliardsGame, MidMatchFrameAsPng) {
    GameFrameFixture f(61);
    Start(f, QVPlayerType::PLAYER);
    for (int i = 0; i < 3 && !f.IsOpen(kEnd); ++i) {
        ASSERT_TRUE(WaitForPerson(f));
        Shoot(f, EasiestRed(), 0.5f);
    }
    ASSERT_TRUE(WaitForPerson(f));
    Form(f)->PowerSlider()->SetValue(0.4f);
    f.Step(20);
    const std::string png = f.SavePng("billiards_midmatch");
    EXPECT_FALSE(png.empty());
}

TEST_F(BilliardsGame, AgainAfterAComputerMatchPlaysASecondMatch) {
    GameFrameFixture f(7);
    SeatRoster::SetAutoplay(true);
    Start(f, QVPlayerType::PLAYER);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 600));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kEnd, "BtnBg/BtnAgain"));
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 60 * 10));
    f.Step(300);
    EXPECT_FALSE(f.IsOpen(kEnd)) << "the second match must not end at once";
    EXPECT_EQ(mgr.redBallsData.size(), 10u);
    EXPECT_GT(mgr.ShotsTaken(), 0) << "the computer plays the second match";
    // And plays it to its end.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 600));
    EXPECT_EQ(std::max(mgr.BlueScore(), mgr.RedScore()), 5);
}

}  // namespace
}  // namespace QV::Main::testing
