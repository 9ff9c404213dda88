// The space shooter through the frame: computer pilots play four ships over several levels to the end form
// naming the last ship destroyed, with the best round saved; the revive through the simulated rewarded
// advertisement and a declined offer leave the game running; the offer panel never stays paused once
// answered; the revive's delayed call checks the match; the co-op laser needs every living ship in its
// circle; a stale push never touches a reused enemy; the camera stays a number with no ship alive; the HUD's
// seats; pause, Again, Exit and a PNG mid-match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/io/DeviceInfo.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/platform/PlatformComponent.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/UIFormId.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/spacewar/QVSpeaceWarGameForm_Russian.h"
#include "game/shooting/spacewar/SpeaceWarEnemyShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarSceneEntity_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::SpeaceWarForm);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::SPEACEWAR;
using R = SpaceWarRules;

// The desktop platform, online, answering advertisements as the editor simulation does.
struct DesktopAds {
    // Reachability and the registration with GameEntry are both in place before UpdateNetWork
    // runs. Tests declare this object after the GameFrameFixture, so it is destroyed first and the
    // registration is cleared while the fixture still stands.
    DesktopAds() {
        engine::DeviceInfo::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        platform = engine::GameObject::Create("Platform")->AddComponent<PlatformComponent>();
        GameEntry::SetPlatform(platform);
        platform->UpdateNetWork();
    }
    // Clears just the registered pointer, so later code does not find this test's component
    // through GameEntry; the Platform object itself is not destroyed here.
    ~DesktopAds() { GameEntry::SetPlatform(nullptr); }
    // A copy's destructor would clear the registration while the original was still in use, so
    // copying is ruled out.
    DesktopAds(const DesktopAds&) = delete;
    DesktopAds& operator=(const DesktopAds&) = delete;
    PlatformComponent* platform = nullptr;
};

// The manager is a single instance shared by all tests of this fixture, so each test opens its own
// GameFrameFixture and enters the game anew instead of relying on what the last one left.
class SpaceWarGameTest : public ::testing::Test {
protected:
    SpeaceWarGameMgr_Russian& mgr = SpeaceWarGameMgr_Russian::Instance();

    QVSpeaceWarGameForm_Russian* Form(GameFrameFixture& f) { return f.FormLogic<QVSpeaceWarGameForm_Russian>(kForm); }
    // Looks the ship up afresh on each call and gives null for a seat that has no ship, so call it
    // only for seats the chosen mode fills, or compare the result with null first.
    SpeaceWarPlayerShipEntity_Russian* S(int seat) { return mgr.Ship(seat); }
    // Ready means that the match has started, the scene exists and level 1 is running; the level
    // checks later in the tests count from there. Failure comes back as false, so the caller's
    // ASSERT_TRUE stops the test before a missing ship or scene is used.
    bool Start(GameFrameFixture& f, QVPlayerType mode) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.SkipCountdown()) return false;
        return f.StepUntil([&] { return mgr.HaveStartGame() && mgr.Scene() != nullptr && mgr.CurLv() == 1; }, 60);
    }
    // Destroys a ship at once (past its guard).
    void Destroy(GameFrameFixture& f, int seat) {
        // Repeated small hits with 8 frames between them let the guard run out instead of
        // swallowing one big blow. The loop gives up after 40 hits, or 320 frames, without
        // reporting it, so callers check the outcome themselves. The match runs on meanwhile, and
        // 8 frames also pass after the last hit.
        for (int i = 0; i < 40 && S(seat)->Active(); ++i) {
            S(seat)->TakeDmg(3.0f);
            f.Step(8);
        }
    }
    // Guards front(), which is undefined on an empty list: the message operand is built from this
    // call, so the empty case has to be handled here.
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
    static float TimeScale() { return engine::Time::TimeScale(); }
};

TEST_F(SpaceWarGameTest, PilotsFlyFourShipsOverSeveralLevelsToTheEndOfTheLastShip) {
    GameFrameFixture f(31);
    DesktopAds ads;
    testsupport::LogCapture log;
    // Set before the game is entered, as in the other autoplay tests here, so the pilots are in
    // force from the start of the match.
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(f.EnterGame(kType, QVPlayerType::PLAYERFOUR));
    ASSERT_TRUE(f.PlayCountdown());
    EXPECT_EQ(mgr.PlayerNum(), 4);
    bool revived = false;
    // The limit is 36000 frames, ten minutes at 60 frames a second. The condition also watches for
    // the revive on the way, because nothing at the end of the match shows it directly.
    ASSERT_TRUE(f.StepUntil(
        [&] {
            // Latched, because the state passes: the chance is spent and four ships fly at once
            // only until the next one falls. Without the "revived ||" the value at the end of the
            // match would be false again.
            revived = revived || (mgr.ReviveChance() == 0 && mgr.NowPlayerNum() == 4);
            return f.IsOpen(kEnd);
        },
        60 * 600));
    EXPECT_GE(mgr.CurLv(), 3) << "the pilots survive several levels";
    EXPECT_TRUE(revived) << "the revive prompt was answered with the simulated advertisement";
    // PlayerId counts from one and seats from zero: Player1 is seat 0, hence the minus one.
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    EXPECT_EQ(winner, mgr.LastDestroyed()) << "the end form names the last ship destroyed";
    // Equality, not "at least", so this holds as long as no higher round was saved before this
    // match.
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().PlayerData->SpaceWarBestRound(), mgr.CurLv());
    EXPECT_FALSE(mgr.HaveStartGame());
    // After the end no level completes any more.
    const int lv = mgr.CurLv();
    f.H().Seconds(50.0f);
    EXPECT_EQ(mgr.CurLv(), lv);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(SpaceWarGameTest, AShipAloneMeetsBaseHitPointsAndTheRoundsComeFromTheEdges) {
    GameFrameFixture f(5);
    // The mode sets the number of ships: ROBOT flies one, PLAYER two, PLAYERTHREE three and
    // PLAYERFOUR four. Tests that need a second ship therefore start with PLAYER.
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_EQ(mgr.PlayerNum(), 1);
    EXPECT_FALSE(mgr.Roster().Present(1)) << "one ship alone, no computer seats";
    EXPECT_EQ(S(1), nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return !mgr.EnemyShips().empty(); }, 60 * 6));
    const SpeaceWarEnemyShipEntityData_Russian* e = mgr.EnemyShips().front();
    EXPECT_FLOAT_EQ(e->HP, 5.0f);
    const engine::Vector3 c = mgr.CamWorldCenter();
    const engine::Vector3 p = e->Position();
    // An enemy enters 15 units to the side of the camera centre or 12 above or below it. With the
    // centre at x 0 and the enemy at x -15, the first term is |15 - 15| = 0 and passes. The
    // tolerance is tight, so the position is read in the very frame the enemy list stops being
    // empty.
    EXPECT_TRUE(std::fabs(std::fabs(p.x - c.x) - 15.0f) < 1e-3f || std::fabs(std::fabs(p.y - c.y) - 12.0f) < 1e-3f);
    EXPECT_FALSE(Form(f)->HUD(1).WPUIObj->ActiveSelf()) << "seats beyond the ship count show no panel";
    EXPECT_FALSE(Form(f)->Joystick(1)->gameObject().ActiveSelf());
}

TEST_F(SpaceWarGameTest, PickupsArmTheShipAndItFiresByItself) {
    GameFrameFixture f(6);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    SpeaceWarSceneEntity_Russian* scene = mgr.Scene();
    engine::GameObject* pickup = scene->Pickup(0, 0);
    ASSERT_NE(pickup, nullptr);
    ASSERT_TRUE(pickup->ActiveSelf());
    // The pickup's object name is its weapon number. std::stoi throws on a name that does not
    // start with a number, which fails the test here.
    const int kind = std::stoi(pickup->Name());
    const engine::Vector3 place = pickup->transform().Position();
    // The expected curve is worked out before the touch, from where ship and pickup stand at that
    // moment; afterwards the pickup moves and its own place could no longer be read from it.
    const std::vector<engine::Vector3> flight = SpaceWarRules::PickupFlight(S(0)->Position(), place);
    S(0)->Touch(*pickup);
    EXPECT_TRUE(S(0)->Owns(kind));
    EXPECT_EQ(S(0)->Data()->WPLevels[static_cast<size_t>(kind)], 1);
    f.Step(3);
    EXPECT_GT(mgr.BulletsLive(), 0) << "the weapon fires along the facing with no enemy in sight";
    // The taken pickup swings along its curve and goes where the curve ends, at its own place.
    float farthest = 0.0f;
    // The distance is taken before each step, so the last sample still belongs to a visible
    // pickup. Thirty frames, half a second, cap the loop if it never hides.
    for (int frame = 0; frame < 30 && pickup->ActiveSelf(); ++frame) {
        farthest = std::max(farthest, (pickup->transform().Position() - place).Magnitude());
        f.Step();
    }
    EXPECT_FALSE(pickup->ActiveSelf());
    EXPECT_NEAR((pickup->transform().Position() - place).Magnitude(), 0.0f, 1e-3f);
    float curveReach = 0.0f;
    for (const engine::Vector3& p : flight) curveReach = std::max(curveReach, (p - place).Magnitude());
    // The curve ends at the pickup's own place, so one that merely vanished or went straight to
    // the end would leave farthest at 0. Half the curve's reach leaves room for a peak that falls
    // between two frames.
    EXPECT_GT(farthest, 0.5f * curveReach) << "it went out along the curve, not straight";
    // The same weapon taken again raises its level from 1 to 2 instead of being ignored.
    S(0)->OnWeaponPickUp(kind);
    EXPECT_EQ(S(0)->Data()->WPLevels[static_cast<size_t>(kind)], 2);
    f.Step(2);
    EXPECT_EQ(Form(f)->HUD(0).WeaponLvTxt[static_cast<size_t>(kind)]->GetText(), "2");
    // A name that reads as a number outside the weapons takes nothing.
    testsupport::LogCapture log;
    // The log capture starts right before this call, so the error must come from the refused
    // number and not from the play before it.
    S(0)->OnWeaponPickUp(7);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(SpaceWarGameTest, DeclinedOfferAndQuickAnswersNeverLeaveTheGamePaused) {
    GameFrameFixture f(7);
    DesktopAds ads;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    engine::GameObject* up = mgr.Scene()->AdUpItem();
    ASSERT_NE(up, nullptr);
    up->SetActive(true);
    S(0)->Touch(*up);
    f.Step(2);
    // The argument picks the panel: false is the weapon upgrade offer, true the offer to revive
    // others.
    EXPECT_TRUE(Form(f)->OfferPanelShown(false));
    EXPECT_EQ(mgr.CurAdUIType(), 1);
    f.H().Seconds(0.4f);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f) << "the game pauses once the panel has faded in";
    ASSERT_TRUE(f.TapChild(kForm, "BgImage/AdGetWpitemsUI/Btns/BtnCancel"));
    f.Step(2);
    EXPECT_FALSE(Form(f)->OfferShown());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // Declined before the fade ends: the fade's end pauses nothing.
    up->SetActive(true);
    S(0)->Touch(*up);
    // Two frames are about 0.03 s, well inside the fade that the first part waited 0.4 s for, so
    // the answer below comes while the pause is still pending.
    f.Step(2);
    ASSERT_TRUE(Form(f)->OfferShown());
    Form(f)->NotGetitems();
    // Waits past the end of the fade; a pause left pending would have set the time scale to 0 by
    // now.
    f.H().Seconds(0.5f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(mgr.HaveStartGame());
    // Accepted: the interstitial's close grants every living ship a level of three weapons.
    up->SetActive(true);
    S(0)->Touch(*up);
    f.Step(2);
    // Accepted during the fade as well, so the advertisement's answer and the end of the fade both
    // fall inside the next half second, and the game must still be running after it.
    Form(f)->WatchAdGetitems();
    f.H().Seconds(0.5f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Form(f)->OfferShown());
    // Seat 1 is checked too although seat 0 alone touched the item: the grant goes to both living
    // ships.
    for (int seat = 0; seat < 2; ++seat)
        for (int k = 0; k < 3; ++k) EXPECT_GE(S(seat)->Data()->WPLevels[static_cast<size_t>(k)], 1) << seat << k;
}

TEST_F(SpaceWarGameTest, TheUpgradeBurstsStarsLoopOutFromEachLivingShipAndBack) {
    GameFrameFixture f(12);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    // Seat 1 is lost before the burst starts, so one call shows both cases: a hidden holder for
    // the lost ship and a visible one for the survivor.
    Destroy(f, 1);
    mgr.Scene()->AdWeaponitemFly();
    EXPECT_EQ(mgr.Scene()->BurstHolder(1)->ActiveSelf(), false) << "a lost ship has no burst";
    engine::GameObject* holder = mgr.Scene()->BurstHolder(0);
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->ActiveSelf());
    const engine::Vector3 ship = S(0)->Data()->CurPos;
    const std::vector<engine::SpriteRenderer*> stars = holder->GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_FALSE(stars.empty());
    // Out along a line to half the reach and back home (eased), in 0.8 s.
    std::vector<float> farthest(stars.size(), 0.0f);
    int frames = 0;
    for (; frames < 60 && holder->ActiveSelf(); ++frames) {
        for (size_t i = 0; i < stars.size(); ++i)
            farthest[i] = std::max(farthest[i], (stars[i]->transform().Position() - ship).Magnitude());
        f.Step();
    }
    // Each star keeps its own maximum, so a single star that stays at home fails even when the
    // others fly the full way.
    for (float reach : farthest) EXPECT_NEAR(reach, 0.5f * SpaceWarRules::kFlightReach, 0.1f);
    // 0.8 s at 60 frames a second is 48 frames. The loop stops at 60, so a burst that never hides
    // fails here too.
    EXPECT_NEAR(frames, 48, 2);
    for (const engine::SpriteRenderer* star : stars)
        EXPECT_NEAR((star->transform().Position() - ship).Magnitude(), 0.0f, 0.01f) << "home, or a frame short";
    EXPECT_FALSE(holder->ActiveSelf()) << "home again, the burst hides";
}

TEST_F(SpaceWarGameTest, TheReviveOthersOfferBringsTheLostShipBackWithoutSkippingTheLevel) {
    GameFrameFixture f(8);
    DesktopAds ads;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    Destroy(f, 1);
    ASSERT_FALSE(S(1)->Active());
    EXPECT_EQ(mgr.NowPlayerNum(), 1);
    EXPECT_TRUE(mgr.CamLerping()) << "the camera glides to the survivor";
    engine::GameObject* re = mgr.Scene()->AdReItem();
    re->SetActive(true);
    S(0)->Touch(*re);
    f.Step(2);
    ASSERT_TRUE(Form(f)->OfferPanelShown(true));
    EXPECT_TRUE(Form(f)->ShipIcon(1)->ActiveSelf());
    EXPECT_FALSE(Form(f)->ShipIcon(0)->ActiveSelf());
    // Noted before the offer is accepted, because the revive from the game-over prompt does
    // advance the level and this one must not.
    const int lv = mgr.CurLv();
    ASSERT_TRUE(f.TapChild(kForm, "BgImage/AdGetWpitemsUI/Btns/BtnGet"));
    ASSERT_TRUE(f.StepUntil([&] { return S(1)->Active(); }, 60));
    EXPECT_EQ(mgr.NowPlayerNum(), 2);
    EXPECT_EQ(mgr.CurLv(), lv) << "no level skip";
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_LE((S(1)->Position() - S(0)->Position()).Magnitude(), 1.6f) << "it lands by the ship that took the item";
}

TEST_F(SpaceWarGameTest, ReviveByAdvertisementSkipsTheLevelAndTheSecondFallEndsTheGame) {
    GameFrameFixture f(9);
    DesktopAds ads;
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    Destroy(f, 0);
    Destroy(f, 1);
    f.Step(2);
    ASSERT_TRUE(Form(f)->ReviveShown());
    EXPECT_EQ(mgr.LastPlayerID(), 1);
    EXPECT_EQ(Form(f)->ScoreText()->GetText(), "1");
    EXPECT_GE(GameRuningTimeData_Russian::Instance().PlayerData->SpaceWarBestRound(), 1) << "saved already";
    // With no ship alive, a mean over the ships would be 0 divided by 0, which is NaN and would
    // spread to whatever is placed relative to the camera.
    EXPECT_FALSE(std::isnan(mgr.CamWorldCenter().x) || std::isnan(mgr.CamWorldCenter().z));
    ASSERT_TRUE(f.TapChild(kForm, "BgImage/GameoverUI/Btns/BtnRevive"));
    ASSERT_TRUE(f.StepUntil([&] { return mgr.NowPlayerNum() == 2; }, 60));
    EXPECT_EQ(mgr.CurLv(), 2) << "the level in progress counts as completed";
    EXPECT_FALSE(Form(f)->ReviveShown());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(mgr.HaveStartGame());
    // The ships fall in the opposite order this time. Seat 0 is last, so the end form must name
    // Player1; a seat remembered from the first fall, which was 1, would give Player2.
    Destroy(f, 1);
    Destroy(f, 0);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 30));
    EXPECT_FALSE(Form(f)->ReviveShown()) << "no second prompt";
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(SpaceWarGameTest, DecliningTheReviveEndsWithTheSeatThatFellLast) {
    GameFrameFixture f(10);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE));
    Destroy(f, 2);
    // The order 2, 0, 1 leaves the middle seat for last, so naming simply the lowest or the
    // highest seat would not pass.
    Destroy(f, 0);
    Destroy(f, 1);
    f.Step(2);
    ASSERT_TRUE(Form(f)->ReviveShown());
    ASSERT_TRUE(f.TapChild(kForm, "BgImage/GameoverUI/Btns/BtnCancel"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 30));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player2);
}

TEST_F(SpaceWarGameTest, TheRevivesDelayedCallChecksTheMatchWhenItRuns) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    Destroy(f, 0);
    Destroy(f, 1);
    mgr.ReviveAllPlayer(false);
    // The game ends inside the 0.3 s: nobody revives after it.
    mgr.WinGame(1);
    // Half a second outlasts the 0.3 s delay, so the delayed call has had its turn before the
    // checks.
    f.H().Seconds(0.5f);
    EXPECT_FALSE(S(0)->Active());
    EXPECT_EQ(mgr.NowPlayerNum(), 0);
    // Again inside the 0.3 s of a revive: the fresh match is untouched.
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    f.Step(2);
    // Gives the field a value other than its cleared one, so the -1 at the end shows that the
    // restart reset it and that the old revive left it alone.
    mgr.SetLastPlayerID(0);
    mgr.ReviveAllPlayer(false);
    main->GetGame(kType)->Reset();
    f.H().Seconds(0.5f);
    EXPECT_EQ(mgr.LastPlayerID(), -1);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(SpaceWarGameTest, TheCoopLaserNeedsEveryLivingShipInItsCircle) {
    GameFrameFixture f(12);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    SpeaceWarSceneEntity_Russian* scene = mgr.Scene();
    scene->ActiveCoopLaser();
    const engine::Vector3 at = scene->CoopLaserPos();
    S(0)->Place(at);
    S(1)->Place({at.x + 5.0f, at.y, 0.0f});
    // A full second with seat 1 five units away is twice what the laser needs when both ships are
    // inside, so the missing ship is what holds it back.
    f.Step(60);
    EXPECT_FALSE(scene->CoopLaserFiring()) << "one ship outside";
    EXPECT_TRUE(scene->HintLight(0, true)->ActiveSelf()) << "one light lit for the ship inside";
    EXPECT_FALSE(scene->HintLight(1, true)->ActiveSelf());
    S(1)->Place({at.x + 1.0f, at.y, 0.0f});
    // The charge counts from the moment both ships are inside: not firing after 29 frames, firing
    // by frame 33, so about half a second. The second that seat 0 already spent in the circle
    // earns nothing.
    f.Step(29);
    EXPECT_FALSE(scene->CoopLaserFiring());
    f.Step(4);
    EXPECT_TRUE(scene->CoopLaserFiring());
}

TEST_F(SpaceWarGameTest, APushEndsWithItsEnemyAndNeverTouchesAReusedOne) {
    GameFrameFixture f(13);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYER));
    mgr.CreateEnemy({6.0f, 6.0f, 0.0f}, EnemyType::Normal, 0.0f);
    f.Step(2);
    ASSERT_FALSE(mgr.EnemyShips().empty());
    SpeaceWarEnemyShipEntity_Russian* enemy = mgr.EnemyShips().back()->entity;
    ASSERT_NE(enemy, nullptr);
    // The push comes first and the deadly hit follows in the same frame, so the enemy goes while
    // its push is still under way. The 0.7 s and the new enemy afterwards give a leftover push the
    // chance to reach a reused entity and log an error.
    enemy->PushAway(8.0f, {1.0f, 0.0f, 0.0f});
    enemy->TakeDmg(100.0f, 0);
    f.H().Seconds(0.7f);
    mgr.CreateEnemy({-6.0f, 6.0f, 0.0f}, EnemyType::Normal, 0.0f);
    f.Step(2);
    // Checked before the bad kind below, which logs an error on purpose into the same capture.
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
    // A bad enemy kind is refused with a logged error.
    mgr.CreateEnemy({0.0f, 6.0f, 0.0f}, static_cast<EnemyType>(7), 0.0f);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(SpaceWarGameTest, PauseHoldsTheFieldAndContinueLetsItGo) {
    GameFrameFixture f(14);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(2.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // Read once the pause form is open, since the ship may still move between the tap and the
    // pause. The pilots steer, so the ship moves again after Continue without any input from the
    // test.
    const engine::Vector3 at = S(0)->Position();
    f.H().Seconds(2.0f);
    EXPECT_EQ(S(0)->Position(), at);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(2.0f);
    EXPECT_NE(S(0)->Position(), at);
}

TEST_F(SpaceWarGameTest, AgainStartsAFreshGameAndExitClosesTheForm) {
    GameFrameFixture f(15);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // Twelve seconds of play and one destroyed ship leave weapons, damage and a switched-off ship
    // behind, so the checks after the restart have something to find if it is not cleared.
    f.H().Seconds(12.0f);
    Destroy(f, 2);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    main->GetGame(kType)->Reset();
    // This restart runs its countdown in full instead of skipping it, hence the limit of ten
    // seconds.
    ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame() && mgr.CurLv() == 1; }, 60 * 10));
    EXPECT_EQ(mgr.NowPlayerNum(), 4);
    EXPECT_EQ(mgr.ReviveChance(), 1);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FLOAT_EQ(S(seat)->HP(), R::kPlayerMaxHP);
        EXPECT_FALSE(S(seat)->Owns(1));
        EXPECT_TRUE(S(seat)->Active());
        EXPECT_TRUE(S(seat)->gameObject().GetComponent<engine::Collider2D>()->Enabled())
            << "a ship destroyed in the last game can be hit again";
    }
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.PlayerShips().empty());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(SpaceWarGameTest, MidMatchFrameAsPng) {
    GameFrameFixture f(16);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(14.0f);
    // Checks that a picture was saved, not what it shows; the picture is there to be looked at.
    EXPECT_FALSE(f.SavePng("spacewar_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
