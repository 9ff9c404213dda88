// The party pawn as a shown entity in the running frame: its asset's parts, seat colours and hats, and how
// it shows a walk, a jump, a knock-back, a hook pull and the cards on it. A PNG of four pawns mid-party.
#include "game/party/party/ChessPlayerEntity_Russian.h"

#include <gtest/gtest.h>

#include <cmath>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "engine/render/Sprite.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyPawn.h"
#include "game/party/party/PartyStage_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

ChessPartyGameMgr_Russian& Mgr() {
    return ChessPartyGameMgr_Russian::Instance();
}

// A null object, a missing renderer and a missing sprite all give the empty name, so an absent
// part shows up as a failed name comparison instead of a crash.
std::string SpriteName(const engine::GameObject* o) {
    const auto* r = o != nullptr ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r != nullptr && r->GetSprite() ? r->GetSprite()->Name() : "";
}

// Looks the path up from the pawn's root transform, one child name per slash. The result is null
// when the path leads nowhere, and SpriteName accepts that null.
engine::GameObject* Part(ChessPlayerEntity_Russian* pawn, const char* path) {
    engine::Transform* t = pawn->transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

// Measures in the board plane only: z is left out, so a difference in depth between two points
// doesn't count as distance.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// The manager, the stage's autoplay switch and the shop are reached through statics and outlive a
// test. Each test holds its GameFrameFixture as a local, so the frame is already gone when
// TearDown resets them.
class PawnEntityTest : public ::testing::Test {
protected:
    void SetUp() override { PartyStage_Russian::SetAutoplay(false); }
    void TearDown() override {
        PartyStage_Russian::SetAutoplay(false);
        Mgr().SetHost(nullptr);
        Mgr().ResetState();
        // Its rows belonged to this test's tables.
        ShopManager_Russian::Instance().ResetState();
    }

    // The shop's goods, so that computer seats draw hats.
    static void LoadShop(GameFrameFixture& f) {
        // The two tables are requested first and the frame is stepped before Init, so the rows can
        // be in place when the shop reads them.
        appfw::DataTableComponent* tables = GameEntryBase::DataTable();
        for (const char* name : {"ShopInfo", "SkinInfo"})
            DataTableExtension::LoadDataTable(*tables, name,
                                              AssetUtility::GetDataTableAsset(name, QVLoadType::Text));
        f.Step(2);
        ShopManager_Russian::Instance().Init();
    }
    // A party of four people (nobody plays by itself) with its pawns shown.
    static bool StartParty(GameFrameFixture& f, ChassGameMode mode, int people = 4, bool bots = false) {
        // The party's how-to-play was seen.
        GameRuningTimeData_Russian::Instance().PlayerData->SetChessPartyGuide(1);
        // Both guides are marked as seen whatever the mode, so the same setup serves the race and
        // the prize cup.
        GameRuningTimeData_Russian::Instance().PlayerData->SetChessPrizeCupGuide(1);
        UIExtension::CloseUIForm(f.UI(), static_cast<int>(UIFormId::HomeForm));
        PartyStage_Russian::Ensure();
        Mgr().InitChessGame(people, bots);
        if (mode == ChassGameMode::PrizeCup) {
            Mgr().StartPrizeCupGame();
        } else {
            Mgr().StartEndPointGame();
        }
        // Two waits joined by &&: the second runs only when the first has found an entity for
        // every seat within 120 frames. That order lets the second one use Entity(s) without a
        // null check.
        return f.StepUntil(
                   [] {
                       for (int s = 0; s < Mgr().PlayerNum; ++s) {
                           if (Entity(s) == nullptr) return false;
                       }
                       return true;
                   },
                   120) &&
               // The seat colours' and hats' atlases load in a frame or two.
               f.StepUntil(
                   [] {
                       // An enabled body renderer is taken as the sign that the seat's sprites
                       // have arrived. The check runs over all seats each frame, because they need
                       // not finish together.
                       for (int s = 0; s < Mgr().PlayerNum; ++s) {
                           if (!Part(Entity(s), "anim/body")
                                    ->GetComponent<engine::SpriteRenderer>()
                                    ->Enabled())
                               return false;
                           const engine::SpriteRenderer* hat = Entity(s)->Hat();
                           // Only a hat whose object is active has to be enabled. A bare-headed
                           // seat keeps its hat object inactive and would otherwise hold up the
                           // wait until it timed out.
                           if (hat->gameObject().ActiveSelf() && !hat->Enabled()) return false;
                       }
                       return true;
                   },
                   30);
    }
    // Null while the seat has no data or its entity isn't shown yet. Look the pawn up again after
    // a restart, since the party then has new data and new entities.
    static ChessPlayerEntity_Russian* Entity(int seat) {
        ChessPlayerEntityData_Russian* d = Mgr().GetPlayerData(seat);
        return d != nullptr ? d->Entity : nullptr;
    }
    // The rules keep positions relative to the board, while entity transforms are compared in
    // world space. Adding the board's position converts one to the other; leaving it out would
    // compare two different spaces.
    static engine::Vector3 World(engine::Vector3 boardLocal) { return Mgr().ChessPartyGamePos + boardLocal; }
};

TEST_F(PawnEntityTest, ShownThroughTheTypedServiceInItsSeatColourAndHatWithItsPartsHidden) {
    GameFrameFixture f(3);
    // Capturing starts before the shop and party load, so the check for an empty error list at the
    // end of the test covers loading as well as showing.
    testsupport::LogCapture log;
    LoadShop(f);
    ASSERT_TRUE(StartParty(f, ChassGameMode::EndPoint, 1, true));
    // Indexed by seat: seat 2 gives "g", so its parts must be "head_g", "body_g", "leg_g" and
    // "hand_g".
    const char* colours[4] = {"b", "r", "g", "y"};
    for (int s = 0; s < 4; ++s) {
        ChessPlayerEntity_Russian* pawn = Entity(s);
        ASSERT_NE(pawn, nullptr) << s;
        // Compares pointers: the entity must hold the manager's own data object for the seat, not
        // an equal copy.
        EXPECT_EQ(pawn->Data(), Mgr().GetPlayerData(s));
        EXPECT_EQ(pawn->Data()->TypeId(), ChessPlayerEntityData_Russian::kTypeId);
        EXPECT_EQ(PartyStage_Russian::Current()->PawnEntityId(s), pawn->Data()->Id());
        EXPECT_EQ(pawn->GetEntity()->GetEntityGroup()->Name(), "Party");
        const std::string c = colours[s];
        EXPECT_EQ(SpriteName(Part(pawn, "anim/body/head")), "head_" + c);
        EXPECT_EQ(SpriteName(Part(pawn, "anim/body")), "body_" + c);
        EXPECT_EQ(SpriteName(Part(pawn, "anim/l_foot")), "leg_" + c);
        EXPECT_EQ(SpriteName(Part(pawn, "anim/body/Hand_R")), "hand_" + c);
        EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("stop"));
        EXPECT_FALSE(pawn->ShieldObject()->ActiveSelf());
        EXPECT_FALSE(pawn->TurtleObject()->ActiveSelf());
        EXPECT_FALSE(pawn->HaloOn());
        EXPECT_FALSE(pawn->StealHandObject()->ActiveSelf());
        // -1 means no square has been reached yet; the walk test sees it turn to 0 after the first
        // step.
        EXPECT_EQ(pawn->LastMapPointIdx(), -1);
        EXPECT_FLOAT_EQ(pawn->BodyAngle(), ChessPlayerEntity_Russian::kRaceShowAngle);
        EXPECT_LT(Distance(pawn->transform().Position(), World(Mgr().StartSpot(s))), 1e-4f);
        // The hat is the seat's row of this party, or none.
        const QVShopInfo* row = Mgr().m_PlayerHatsPath[static_cast<std::size_t>(s)];
        // A computer seat without a hat of its own draws one.
        if (s > 0) {
            EXPECT_NE(row, nullptr) << s;
        }
        ASSERT_NE(pawn->Hat(), nullptr);
        // The hat object's active state must match the presence of a row in both directions, so a
        // seat without one can't keep showing a hat.
        EXPECT_EQ(pawn->Hat()->gameObject().ActiveSelf(), row != nullptr);
        if (row != nullptr) {
            EXPECT_EQ(pawn->Hat()->GetSprite()->Name(), ShopManager_Russian::GetShopAssetPath(row, s));
        }
    }
    // A seat without a hat row goes bare-headed; one with a row wears it.
    Mgr().m_PlayerHatsPath[1] = nullptr;
    // The row is cleared in the manager before this call, which is what should make the pawn take
    // its hat off.
    Entity(1)->ChangeHat(1);
    EXPECT_FALSE(Entity(1)->Hat()->gameObject().ActiveSelf());
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

TEST_F(PawnEntityTest, AWalkRunsSquareBySquareInTheStepTimeThenStandsIdle) {
    GameFrameFixture f(4);
    ASSERT_TRUE(StartParty(f, ChassGameMode::EndPoint));
    ChessPlayerEntity_Russian* pawn = Entity(2);
    // Two views of one seat: the rules pawn holds where the seat belongs, the entity where it is
    // drawn. During a step the rules are ahead and the entity catches up.
    PartyPawn* rules = Mgr().GetPawn(2);
    pawn->MovePos(3);
    EXPECT_TRUE(pawn->Data()->IsMoving);
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("run"));
    EXPECT_TRUE(pawn->HandAnimation()->IsPlaying("run_hand"));
    EXPECT_EQ(pawn->LastMapPointIdx(), -1);
    // Read after MovePos, when the rules position is already the first square, although the entity
    // hasn't left its start spot.
    const engine::Vector3 first = World(rules->Position);
    // Half a step: half way, moving linearly.
    const engine::Vector3 from = World(Mgr().StartSpot(2));
    // A step takes about half a second, or 30 frames at 60 per second, so 15 frames cover half the
    // way. The tolerance of 0.08 allows for roughly two frames of drift.
    f.Step(15);
    const float half = Distance(pawn->transform().Position(), from) / Distance(first, from);
    EXPECT_NEAR(half, 0.5f, 0.08f);
    // 31 frames in total, just past the end of the first step. The second step may have begun,
    // hence the looser 0.05.
    f.Step(16);
    EXPECT_LT(Distance(pawn->transform().Position(), first), 0.05f);
    EXPECT_EQ(pawn->LastMapPointIdx(), 0);
    // The last step, then the idle pose before the walk is over.
    f.StepUntil([&] { return pawn->Data()->NowInMapIdx == 2; }, 60);
    // The index already reads 2 while the pawn is still running, because it changes when a step
    // starts, not when it ends. From off the board, a walk of 3 passes squares 0, 1 and 2.
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("run"));
    f.Step(33);
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("stop"));
    EXPECT_FALSE(pawn->HandAnimation()->IsPlaying());
    // The idle pose comes before the end of the walk: IsMoving stays set for about another half
    // second, so the clip alone doesn't tell that the pawn is free to move.
    EXPECT_TRUE(pawn->Data()->IsMoving);
    EXPECT_LT(Distance(pawn->transform().Position(), World(rules->Position)), 1e-3f);
    f.Step(32);
    EXPECT_FALSE(pawn->Data()->IsMoving);
    EXPECT_EQ(pawn->Data()->NowPosition, rules->Position);
}

TEST_F(PawnEntityTest, JumpKnockBackAndHookShowTheirClipsAndLandWhereTheRulesPutThePawn) {
    GameFrameFixture f(5);
    ASSERT_TRUE(StartParty(f, ChassGameMode::EndPoint));
    ChessPlayerEntity_Russian* pawn = Entity(0);
    PartyPawn* rules = Mgr().GetPawn(0);
    // Teleport: "jump" with the jumping hands, there in 1 s.
    const engine::Vector3 target = Mgr().GetMapWorldPos(5, 0);
    pawn->FlyTo(target, 5);
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("jump"));
    EXPECT_TRUE(pawn->HandAnimation()->IsPlaying("jump_hand"));
    // One second is 60 frames; the two extra let the landing and the change of clip take place.
    f.Step(62);
    EXPECT_LT(Distance(pawn->transform().Position(), World(target)), 0.02f);
    EXPECT_EQ(pawn->Data()->NowInMapIdx, 5);
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("stop"));
    // Lets whatever follows the landing run out, so that it can't mix with the knock-back below.
    f.Step(90);
    // Knock-back of 2: the death pose, 1.3 s later placed on square 3 and reborn.
    Mgr().NowGameProcess = PartyProcess::ItemUsing;
    pawn->BoomBack(2);
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("death"));
    // 1.3 s is 78 frames. After 70 the pawn must still lie there, and after the next 10, at 80, it
    // must have been moved from square 5 to 5 - 2 = 3.
    f.Step(70);
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("death"));
    f.Step(10);
    EXPECT_EQ(pawn->Data()->NowInMapIdx, 3);
    EXPECT_TRUE(pawn->BodyAnimation()->IsPlaying("reborn"));
    // The tight tolerance fits a pawn that is placed on the square at once; a glide would still be
    // on its way.
    EXPECT_LT(Distance(pawn->transform().Position(), World(Mgr().GetMapWorldPos(3, 0))), 1e-4f);
    f.Step(70);
    EXPECT_FALSE(pawn->Data()->IsMoving);
    // Hooked back to square 1: pulled in distance x 0.15 s.
    const engine::Vector3 hookTo = Mgr().GetMapWorldPos(1, 0);
    // Worked out before the hook call, since the rules position is the starting point of the pull.
    // A distance of 4 units would give 0.6 s, so 36 frames plus 3 spare.
    const float pull = Distance(hookTo, rules->Position) * 0.15f;
    int called = 0;
    pawn->HookedByOther(1, [&] { ++called; });
    // Checked before any frame runs: the rules put the seat on its new square immediately, and
    // only the drawn pawn takes time to follow.
    EXPECT_EQ(pawn->Data()->NowInMapIdx, 1);
    f.Step(static_cast<int>(pull * 60.0f) + 3);
    // Exactly one call: a callback that never came or came twice would both fail here.
    EXPECT_EQ(called, 1);
    EXPECT_LT(Distance(pawn->transform().Position(), World(hookTo)), 0.02f);
}

TEST_F(PawnEntityTest, ShieldTurtleHaloAndStealingHand) {
    GameFrameFixture f(6);
    ASSERT_TRUE(StartParty(f, ChassGameMode::PrizeCup));
    ChessPlayerEntity_Russian* pawn = Entity(1);
    EXPECT_FLOAT_EQ(pawn->BodyAngle(), ChessPlayerEntity_Russian::kCupShowAngle);
    // Shield: "Standby" while up; "Broken", then gone 0.3 s later.
    pawn->ActShield(true);
    EXPECT_TRUE(pawn->Data()->HaveShield);
    EXPECT_TRUE(pawn->ShieldObject()->ActiveSelf());
    EXPECT_EQ(pawn->ShieldAnimation()->State().GetCurrent(0)->AnimationName(), "Standby");
    f.Step(10);
    pawn->ActShield(false);
    // The rules lose the shield at once, while its object stays active to show the break.
    EXPECT_FALSE(pawn->Data()->HaveShield);
    EXPECT_EQ(pawn->ShieldAnimation()->State().GetCurrent(0)->AnimationName(), "Broken");
    // 15 frames are 0.25 s, short of the 0.3 s delay; the 5 after the next check make 20 frames,
    // or 0.33 s, and pass it.
    f.Step(15);
    EXPECT_TRUE(pawn->ShieldObject()->ActiveSelf());
    f.Step(5);
    EXPECT_FALSE(pawn->ShieldObject()->ActiveSelf());
    // Turtle.
    pawn->ActTurtle(true);
    EXPECT_TRUE(pawn->TurtleObject()->ActiveSelf());
    pawn->ActTurtle(false);
    EXPECT_FALSE(pawn->TurtleObject()->ActiveSelf());
    // 100 stars light the halo: it pulses between 1.5 and 1.7 and spins; below 100 it goes out.
    pawn->Data()->CurStarNum = 99;
    // 99 + 1 lands exactly on 100, so this also checks that the threshold itself counts.
    pawn->AddStar(1.0f, PartyMessages::ItemAddStar);
    ASSERT_TRUE(pawn->HaloOn());
    engine::Transform& halo = pawn->HaloObject()->transform();
    EXPECT_FLOAT_EQ(halo.LocalScale().x, 1.5f);
    // Half a second takes the scale from 1.5 up to 1.7, and the next 30 frames bring it back, so a
    // full pulse lasts about one second.
    f.Step(30);
    EXPECT_NEAR(halo.LocalScale().x, 1.7f, 0.02f);
    // Accepts an angle near 90 or near 270, since both lie 90 away from 180. A quarter turn
    // therefore passes whichever way the halo spins.
    EXPECT_NEAR(std::fabs(halo.LocalEulerAngles().z - 180.0f), 90.0f, 5.0f);
    f.Step(30);
    EXPECT_NEAR(halo.LocalScale().x, 1.5f, 0.02f);
    // 100 - 5 = 95, below the threshold, so the halo must go out again.
    pawn->AddStar(-5.0f, PartyMessages::ItemAddStar);
    EXPECT_FALSE(pawn->HaloOn());
    // The stealing hand drops from one unit above and goes back up, then hides.
    pawn->StealByOther();
    engine::GameObject* hand = pawn->StealHandObject();
    ASSERT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(pawn->StealHandAnimation()->State().GetCurrent(0)->AnimationName(), "Loop");
    EXPECT_FLOAT_EQ(hand->transform().LocalPosition().y, 1.0f);
    // 18 frames, or 0.3 s, bring the hand down to the pawn; after 38 in all it must have gone up
    // and been hidden.
    f.Step(18);
    EXPECT_NEAR(hand->transform().LocalPosition().y, 0.0f, 0.06f);
    f.Step(20);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(PawnEntityTest, LeavingThePartyHidesThePawnsAndARestartShowsFreshOnes) {
    GameFrameFixture f(7);
    ASSERT_TRUE(StartParty(f, ChassGameMode::EndPoint));
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    ASSERT_NE(entities, nullptr);
    // The id is kept as a number because the restart replaces the seat's data; it is then used to
    // show that the old entity is gone and the new one has another id.
    const int firstId = Mgr().GetPlayerData(0)->Id();
    EXPECT_TRUE(entities->HasEntity(firstId));
    Mgr().ReStartEP();
    ASSERT_TRUE(f.StepUntil([&] { return Entity(0) != nullptr && Entity(3) != nullptr; }, 120));
    EXPECT_FALSE(entities->HasEntity(firstId));
    EXPECT_NE(Mgr().GetPlayerData(0)->Id(), firstId);
    EXPECT_EQ(Entity(0)->LastMapPointIdx(), -1);
    Mgr().BackHome();
    f.Step(3);
    // An id of 0 stands for a seat with no pawn shown.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(PartyStage_Russian::Current()->PawnEntityId(s), 0);
    EXPECT_EQ(entities->GetEntityGroup("Party")->EntityCount(), 0);
}

// Four pawns mid-party on both boards: shared squares, a shield, a turtle, a halo, the hats and a pawn on
// its walk.
TEST_F(PawnEntityTest, FourPawnsMidPartyFrames) {
    for (ChassGameMode mode : {ChassGameMode::EndPoint, ChassGameMode::PrizeCup}) {
        GameFrameFixture f(8);
        LoadShop(f);
        ASSERT_TRUE(StartParty(f, mode, 1, true));
        // The opening camera show ends with the order roll; the frames show the board as it is played.
        ASSERT_TRUE(f.StepUntil([] { return PartyStage_Russian::Current()->CamShowing(); }, 120));
        // The wait above sees the camera show begin before this one waits for its end. Without it,
        // this condition could already hold before the show had started.
        ASSERT_TRUE(f.StepUntil([] { return !PartyStage_Russian::Current()->CamShowing(); }, 600));
        const int squares[4] = {2, 2, 3, 5};
        for (int s = 0; s < 4; ++s) {
            PartyPawn* rules = Mgr().GetPawn(s);
            rules->Data.NowInMapIdx = squares[s];
            rules->Position = Mgr().GetMapWorldPos(squares[s], s);
        }
        // Seats 0 and 1 share square 2: each stands on its corner.
        for (int s = 0; s < 4; ++s) {
            PartyPawn* rules = Mgr().GetPawn(s);
            // Positions are taken again once all four squares are set, so a placement that depends
            // on who shares a square sees the final state. The entity is then moved straight
            // there, with no walk.
            rules->Position = Mgr().GetMapWorldPos(squares[s], s);
            rules->Data.NowPosition = rules->Position;
            Entity(s)->transform().SetPosition(World(rules->Position));
        }
        Mgr().GetPawn(1)->ActShield(true);
        Mgr().GetPawn(3)->ActTurtle(true);
        if (mode == ChassGameMode::PrizeCup) {
            Mgr().GetPawn(2)->Data.CurStarNum = 120;
            // The star count is written directly and not through AddStar, so the halo is switched
            // on by hand.
            Mgr().GetPawn(2)->ActHalo(true);
        }
        Mgr().NowOrderIdx = 0;
        Mgr().NowPlayersOrder = {0, 1, 2, 3};
        Mgr().RoundCount = 1;
        Mgr().NowGameProcess = PartyProcess::Chessing;
        f.Step(90);
        // Seat 0 runs on toward its next square.
        Mgr().GetPawn(0)->MovePos(2);
        // 20 frames fall inside the first half-second step, so the picture catches seat 0 between
        // two squares.
        f.Step(20);
        f.SavePng(mode == ChassGameMode::EndPoint ? "party_pawns_race" : "party_pawns_cup");
        Mgr().BackHome();
        f.Step(2);
        // The loop builds a new frame for the second board before TearDown gets to run, so the
        // shared state is reset here as well.
        Mgr().ResetState();
        ShopManager_Russian::Instance().ResetState();
    }
}

}  // namespace
}  // namespace QV::Main::testing
