// Traffic jam through the frame: a scripted match of cars pushed into the water won by the last on the road,
// the 1 s hit guard with the damage look and the break-down, two cars knocked apart, the x limits, a car that
// falls while broken counted out once, the finish button with one person, a party of three, computer matches
// to the end form, an Again that starts one obstacle chain, pause, Exit, the shop skins each seat wears and a
// PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/PartyProcess.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/racing/trafficjam/QVTrafficJamGameForm_Russian.h"
#include "game/racing/trafficjam/TrafficJamActorEntities_Russian.h"
#include "game/racing/trafficjam/TrafficJamCarEntity_Russian.h"
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kEnd = static_cast<int>(UIFormId::GameEndForm);
constexpr int kForm = static_cast<int>(UIFormId::TrafficJam);
constexpr int kPauseForm = static_cast<int>(UIFormId::PauseForm);
constexpr QVGameType kType = QVGameType::TRAFFICJAM;
using R = TrafficJamRules;
using V = engine::Vector2;

// The manager is a single instance shared by the tests, and a car is removed in mid-match once it
// is out. The helpers therefore look things up anew on each call, and a test that steps frames has
// to expect C(seat) to turn into nullptr.
class TrafficJamGameTest : public ::testing::Test {
protected:
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();

    QVTrafficJamGameForm_Russian* Form(GameFrameFixture& f) {
        return f.FormLogic<QVTrafficJamGameForm_Russian>(kForm);
    }
    // Gives nullptr for a seat that has no car in this match and for one whose car is already
    // gone, so the tests use it to see both.
    TrafficJamCarEntity_Russian* C(int seat) { return mgr.Car(seat); }
    bool Start(GameFrameFixture& f, QVPlayerType mode, bool skip = true) {
        if (!f.EnterGame(kType, mode)) return false;
        if (!f.StepUntil([&] { return f.IsOpen(kForm) && C(0) != nullptr; }, 30)) return false;
        if (!skip) return true;
        // After the countdown up to three more frames are allowed for the manager to report the
        // start, so the tests begin with the match really running.
        return f.SkipCountdown() && f.StepUntil([&] { return mgr.HaveStartGame(); }, 3);
    }
    // Only moves the car to a spot off the road; the game itself notices the fall in the frames
    // stepped afterwards. The null check is there because traffic may have taken the car out
    // already.
    void Drown(int seat) {
        if (C(seat) != nullptr) C(seat)->Place({0.0f, -3.9f});
    }
    std::string Score(GameFrameFixture& f, int seat) { return Form(f)->ScoreText(seat)->GetText(); }
    // The empty case is tested first because front() on an empty vector is undefined.
    static std::string FirstError(const testsupport::LogCapture& log) {
        return log.errors.empty() ? "" : log.errors.front();
    }
};

TEST_F(TrafficJamGameTest, CarsPushedIntoTheWaterLeaveAndTheLastOnTheRoadWins) {
    GameFrameFixture f(21);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    ASSERT_EQ(mgr.Cars().size(), 4u);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Score(f, seat), "3");
    Drown(2);
    f.Step(2);
    EXPECT_TRUE(C(2)->Leaving());
    EXPECT_EQ(Score(f, 2), "0") << "the score drops at once";
    EXPECT_FALSE(Form(f)->Joystick(2)->Interactable());
    // 25 frames are about 0.42 s, comfortably more than the 0.3 s the shrink takes.
    f.Step(25);
    EXPECT_EQ(C(2), nullptr) << "gone after the 0.3 s shrink";
    // This car goes off on the opposite side of the road, so falls at both edges are covered.
    C(1)->Place({0.0f, 3.8f});
    f.Step(25);
    // Seats 0 and 3 are still driving, so the match has to go on; only the next fall leaves a
    // single car.
    EXPECT_FALSE(f.IsOpen(kEnd));
    Drown(3);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 40));
    EXPECT_EQ(f.EndWinner(), PlayerId::Player1);
    // The order is the survivor followed by the others, last out first: the cars left as 2, 1, 3,
    // which gives 0, 3, 1, 2.
    EXPECT_EQ(mgr.Outs().FinishingOrder(), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(TrafficJamGameTest, AVehicleCostsOnePointASecondThenTheCarBreaksDown) {
    GameFrameFixture f(4);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(2.0f);
    // The pointer is used only while the car still exists. After the break-down the test goes back
    // to C(0), which turns into nullptr when the car is removed.
    TrafficJamCarEntity_Russian* car = C(0);
    car->Hit();
    EXPECT_EQ(car->HP(), 2);
    EXPECT_TRUE(car->SmokeShown());
    car->Hit();
    EXPECT_EQ(car->HP(), 2) << "the 1 s guard";
    f.H().Seconds(0.5f);
    car->Hit();
    EXPECT_EQ(car->HP(), 2);
    // This hit comes 1.1 s after the one that counted but only 0.6 s after the ignored one. It has
    // to cost a point, so an ignored hit must not restart the guard.
    f.H().Seconds(0.6f);
    car->Hit();
    EXPECT_EQ(car->HP(), 1);
    EXPECT_TRUE(car->FireShown());
    f.Step(2);
    EXPECT_EQ(Score(f, 0), "1");
    f.H().Seconds(1.1f);
    car->Hit();
    EXPECT_EQ(car->HP(), 0);
    EXPECT_TRUE(car->ExplosionShown()) << "the explosion in place of the car";
    // Ten frames are about 0.17 s, inside the 0.3 s, so the car must still be there; fifteen more
    // bring it to about 0.42 s and it must be gone.
    f.Step(10);
    EXPECT_NE(C(0), nullptr);
    f.Step(15);
    EXPECT_EQ(C(0), nullptr) << "gone after 0.3 s";
    EXPECT_FALSE(mgr.Outs().InPlay(0));
}

TEST_F(TrafficJamGameTest, ACrossingVehicleHitsACarInItsWay) {
    GameFrameFixture f(5);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(2.0f);
    ASSERT_TRUE(f.StepUntil([&] { return !mgr.Obstacles().empty(); }, 60 * 5));
    const TrafficJamObstacleEntityData_Russian* vehicle = mgr.Obstacles().front();
    ASSERT_NE(vehicle->Entity, nullptr);
    const float y = vehicle->Entity->transform().Position().y;
    // The car is set at the vehicle's own height, just inside the left end of the road, so that
    // the vehicle's path runs through it.
    C(1)->Place({mgr.MinX() + 0.5f, y});
    // The wait also ends if the car disappears, which keeps the condition from reading HP through
    // a null pointer; the next line then rules that case out.
    ASSERT_TRUE(f.StepUntil([&] { return C(1) == nullptr || C(1)->HP() < R::kMaxHP; }, 60 * 4));
    ASSERT_NE(C(1), nullptr);
    // Exactly one point may be lost, even if the two touch for several frames, because the guard
    // swallows the repeats.
    EXPECT_EQ(C(1)->HP(), R::kMaxHP - 1);
    EXPECT_TRUE(C(1)->Knocked() || C(1)->Position2().x >= mgr.MinX()) << "knocked away";
}

TEST_F(TrafficJamGameTest, TwoCarsThatTouchAreKnockedApartWithoutLosingPointsAndStayWithinTheRoadsEnds) {
    GameFrameFixture f(6);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(2.0f);
    C(0)->Place({1.0f, 0.0f});
    // The cars stand 0.6 apart, close enough to touch. Seat 0 is on the left, so it must end up
    // further left, and seat 2 further right.
    C(2)->Place({1.6f, 0.0f});
    f.Step(2);
    EXPECT_TRUE(C(0)->Knocked() && C(2)->Knocked());
    f.Step(10);
    EXPECT_LT(C(0)->Position2().x, 1.0f);
    EXPECT_GT(C(2)->Position2().x, 1.6f);
    // Contact between cars only moves them; points are lost to vehicles.
    EXPECT_EQ(C(0)->HP(), R::kMaxHP);
    EXPECT_EQ(C(2)->HP(), R::kMaxHP);
    C(3)->Place({mgr.MaxX(), 1.0f});
    // The car already stands on the right limit and is sent further right, so the only acceptable
    // x is the limit itself.
    C(3)->SetCarPosition({1.0f, 0.0f}, 8.0f, 1.0f);
    EXPECT_FLOAT_EQ(C(3)->Position2().x, mgr.MaxX()) << "x never leaves the road's ends";
}

TEST_F(TrafficJamGameTest, ACarThatFallsWhileBrokenIsOutOnce) {
    GameFrameFixture f(7);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    // Both ways of going out are started before a single frame is stepped, so they overlap.
    // Counting the car twice would leave two in play instead of the three expected below.
    C(0)->BreakDown();
    Drown(0);
    f.Step(40);
    EXPECT_EQ(C(0), nullptr);
    EXPECT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf()) << "the person is out";
    EXPECT_FALSE(f.IsOpen(kEnd)) << "three computer cars drive on";
    EXPECT_EQ(mgr.Outs().InPlayCount(), 3);
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(TrafficJamGameTest, WithOnePersonTheFinishButtonCrownsACarStillOnTheRoad) {
    GameFrameFixture f(8);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    EXPECT_FALSE(Form(f)->Joystick(1)->gameObject().ActiveSelf()) << "computer seats have no stick";
    // A computer car goes first to show that its loss does not bring up the finish button; only
    // the person's own exit does.
    Drown(3);
    f.Step(25);
    EXPECT_FALSE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    Drown(0);
    f.Step(25);
    ASSERT_TRUE(Form(f)->FinGameButton()->gameObject().ActiveSelf());
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnFinGame"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 10));
    const PlayerId winner = f.EndWinner();
    // With seats 3 and 0 out, seats 1 and 2 remain, and the test accepts either of them as the
    // winner.
    EXPECT_TRUE(winner == PlayerId::Player2 || winner == PlayerId::Player3) << static_cast<int>(winner);
}

TEST_F(TrafficJamGameTest, APartyOfThreeFieldsThreeCarsAndRanksThem) {
    GameFrameFixture f(9);
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        v.PlayerNum = 3;
        v.HumanPlayerNum = 3;
        v.PlayWithBot = false;
        return v;
    });
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERTHREE));
    f.Step(2);
    EXPECT_EQ(mgr.Cars().size(), 3u);
    EXPECT_EQ(C(3), nullptr);
    EXPECT_FALSE(Form(f)->ScoreText(3)->gameObject().ActiveInHierarchy());
    for (int seat : {2, 0}) {
        Drown(seat);
        // Enough frames pass for the first car to be gone before the next one falls, so the order
        // of leaving is certain: 2, then 0, which ranks as 1, 0, 2.
        f.Step(25);
    }
    constexpr int kPartyEnd = static_cast<int>(UIFormId::PartyGameEndForm);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPartyEnd); }, 10));
    EXPECT_EQ(GameRuningTimeData_Russian::Instance().GetPlayerRank(), (std::vector<int>{1, 0, 2}))
        << "best first";
}

TEST_F(TrafficJamGameTest, ComputerCarsPlayAWholeMatch) {
    GameFrameFixture f(40);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    // The limit is five minutes of frames, since the length of a match between computer cars is
    // not fixed.
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kEnd); }, 60 * 300));
    const int winner = static_cast<int>(f.EndWinner()) - 1;
    // PlayerId counts from 1, so one is taken off to get the seat. The winner has to be a car that
    // was never counted out.
    EXPECT_TRUE(mgr.Outs().InPlay(winner));
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(TrafficJamGameTest, AgainRightAfterTheCountdownStartsOneObstacleChainAndExitClosesTheForm) {
    GameFrameFixture f(10);
    testsupport::LogCapture log;
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.Step(2);
    auto* main = f.CurrentProcedure<ProcedureMain>();
    ASSERT_NE(main, nullptr);
    // The first vehicle was due within 4 s: an Again now ends that call with the match.
    main->GetGame(kType)->Reset();
    ASSERT_TRUE(f.StepUntil([&] { return C(3) != nullptr; }, 10));
    EXPECT_TRUE(mgr.Obstacles().empty());
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([&] { return !mgr.Obstacles().empty(); }, 60 * 5));
    // The bound changes as gaps are drawn, so this value tells that only one chain has drawn from
    // the schedule since the restart.
    EXPECT_NEAR(mgr.Schedule().Bound(), 2.8f, 1e-4f) << "one gap drawn";
    // The next gap is at least 1.6 s: a second vehicle this soon would be a second chain.
    f.H().Seconds(1.5f);
    EXPECT_EQ(mgr.Obstacles().size(), 1u);
    // With a single vehicle on the road this soon, no car should have been hit or lost, so all
    // four are read directly.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(C(seat)->HP(), R::kMaxHP);
    main->GetGame(kType)->Shutdown();
    f.Step(3);
    EXPECT_FALSE(f.IsOpen(kForm));
    EXPECT_TRUE(mgr.Cars().empty());
    EXPECT_TRUE(log.errors.empty()) << FirstError(log);
}

TEST_F(TrafficJamGameTest, PauseHoldsTheTrafficAndContinueLetsItGo) {
    GameFrameFixture f(11);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::ROBOT));
    f.H().Seconds(3.0f);
    ASSERT_TRUE(f.TapChild(kForm, "Center/BtnPause"));
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPauseForm); }, 30));
    // The position is kept as a value, so it can be compared later even though the car moves on.
    const V at = C(1)->Position2();
    f.H().Seconds(2.0f);
    EXPECT_EQ(C(1)->Position2(), at);
    ASSERT_TRUE(f.TapChild(kPauseForm, "Center/ImgBg/BtnContinue"));
    f.H().Seconds(0.5f);
    ASSERT_NE(C(1), nullptr);
    // Only a difference is asked for, because a computer car may steer in any direction.
    EXPECT_NE(C(1)->Position2(), at);
}

// The sprite a car or its shadow shows, or "" for none or a placeholder.
std::string Shown(const engine::SpriteRenderer* renderer) {
    // A missing renderer or sprite ends up as an empty name, so a wrong picture shows as a failed
    // comparison and not as a crash.
    const engine::Sprite* sprite = renderer != nullptr ? renderer->GetSprite().get() : nullptr;
    return sprite != nullptr && !sprite->IsPlaceholder() ? sprite->Name() : "";
}

TEST_F(TrafficJamGameTest, EachCarWearsTheCarGoodsItsSeatEquippedAndComputerSeatsADrawnOne) {
    struct Case {
        QVPlayerType mode;
        std::vector<std::pair<int, int>> bought;  // seat, car goods
        // Per seat: the entity type and picture; a drawn skin's picture is any of the goods' for the seat.
        std::vector<std::pair<int, std::string>> cars;
    };
    const std::string drawn = "drawn";
    // A seat that bought nothing drives its own car in its seat colour, such as car_red for seat
    // 1. Goods 1002 on seat 0 give type 130102 and jam_car_2_blue. The type 0 beside a drawn entry
    // is not compared, since the draw is not known beforehand.
    const std::vector<Case> cases{
        {QVPlayerType::PLAYERFOUR,
         {{0, 1002}, {2, 1006}, {3, 1001}},
         {{130102, "jam_car_2_blue"}, {130001, "car_red"}, {130106, "jam_car_6_green"}, {130101, "jam_car_1_yellow"}}},
        {QVPlayerType::ROBOT, {{1, 1004}}, {{130001, "car_blue"}, {130104, "jam_car_4_red"}, {0, drawn}, {0, drawn}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameFrameFixture f(9);
        testsupport::LogCapture log;
        ShopManager_Russian& shop = ShopManager_Russian::Instance();
        // The shop has to be loaded before anything is bought, and the buying comes before Start
        // so that the cars are made with their skins.
        ASSERT_TRUE(f.LoadShop());
        for (const auto& [seat, goods] : c.bought) ASSERT_TRUE(shop.BuyGoods(goods, seat));
        ASSERT_TRUE(Start(f, c.mode));
        f.Step(2);
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            ASSERT_NE(C(seat), nullptr);
            const TrafficJamCarEntityData_Russian* data = nullptr;
            // The data is found by its playerid and not by its place in the list, so the check
            // does not rely on the list being in seat order.
            for (const TrafficJamCarEntityData_Russian* car : mgr.Cars())
                if (car->playerid == seat) data = car;
            ASSERT_NE(data, nullptr);
            const auto& [type, picture] = c.cars[static_cast<size_t>(seat)];
            const std::string car = Shown(C(seat)->Picture());
            if (picture == drawn) {
                // The draw can't be predicted, so the car is checked against its own skin data:
                // type and picture must both belong to the goods that were drawn.
                ASSERT_NE(data->skinInfo, nullptr) << "a computer seat wears a drawn car goods";
                EXPECT_EQ(data->TypeId(), data->skinInfo->EntityID);
                EXPECT_EQ(car, ShopManager_Russian::GetSkinAssetPath(data->skinInfo, seat));
                // rfind with position 0 can match only at the very start, so this is a prefix
                // test; an own car such as car_blue would fail it.
                EXPECT_EQ(car.rfind("jam_car_", 0), 0u) << car;
            } else {
                EXPECT_EQ(data->TypeId(), type);
                // Skin data must be present exactly when the type differs from the plain car's, so
                // neither may occur without the other.
                EXPECT_EQ(data->skinInfo != nullptr, type != TrafficJamCarEntityData_Russian::kTypeId);
                EXPECT_EQ(car, picture);
            }
            // A skin's shadow is its own outline; the own car keeps the soft shadow.
            EXPECT_EQ(Shown(C(seat)->ShadowPicture()), data->skinInfo != nullptr ? car : "shadow");
        }
        EXPECT_TRUE(log.errors.empty()) << FirstError(log);
        EXPECT_FALSE(log.WarningContains("car skin")) << "every skin has its pictures";
        if (c.mode == QVPlayerType::PLAYERFOUR) {
            f.H().Seconds(1.0f);
            EXPECT_FALSE(f.SavePng("trafficjam_skins").empty());
        }
    }
    // A variant whose picture the shop's item atlas lacks (the lane race's live in its own) is worn by nobody.
    GameFrameFixture f;
    testsupport::LogCapture log;
    ASSERT_TRUE(f.LoadShop());
    ASSERT_TRUE(ShopManager_Russian::Instance().BuyGoods(1003, 0));
    // One purchase is asked for in two ways. With 1002 it leads to skin 2003, whose picture is
    // missing, so the result is null and a warning is logged; with 1006 it leads to skin 2103,
    // which can be worn.
    EXPECT_EQ(ShopManager_Russian::Instance().GetWornCarSkin(1002, 0), nullptr);
    EXPECT_TRUE(log.WarningContains("car skin 2003 has no picture 'car_3_blue'"));
    ASSERT_NE(ShopManager_Russian::Instance().GetWornCarSkin(1006, 0), nullptr);
    EXPECT_EQ(ShopManager_Russian::Instance().GetWornCarSkin(1006, 0)->Id(), 2103);
}

TEST_F(TrafficJamGameTest, MidMatchFrameAsPng) {
    GameFrameFixture f(14);
    SeatRoster::SetAutoplay(true);
    ASSERT_TRUE(Start(f, QVPlayerType::PLAYERFOUR));
    f.H().Seconds(6.0f);
    // After six seconds of traffic the car may be out already, hence the null check. The hit adds
    // the smoke of a damaged car to the picture.
    if (C(0) != nullptr) C(0)->Hit();
    f.Step(2);
    EXPECT_FALSE(f.SavePng("trafficjam_midmatch").empty());
}

}  // namespace
}  // namespace QV::Main::testing
