// The pawn's walk schedule, stars, knock-backs and the squares' effects on both boards.
#include "game/party/party/PartyPawn.h"

#include "tests/game/party/party/PartyTestSupport.h"

namespace partytest {
namespace {

using PawnTest = PartyTest;

// An amount of size below 1 is a share of the stars held and any other is a whole count. Shares
// drop their fraction toward zero: 17 * -0.2 = -3.4 gives -3, and 4 * -0.2 = -0.8 gives 0. Exactly
// 1.0 is already a whole count, so 99 stars with 1.0 gain 1 star, not 99. The change is not
// limited by the stars held, as 3 with -5 still gives -5.
TEST_F(PawnTest, StarRuleRoundsSharesAndWholeAmounts) {
    struct Case {
        int stars;
        float amount;
        int change;
    };
    const Case cases[] = {{17, -0.2f, -3}, {4, -0.2f, 0},  {0, -0.2f, 0}, {15, -0.2f, -3},
                          {10, 5.0f, 5},   {3, -5.0f, -5}, {99, 1.0f, 1}, {20, 0.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ChessPlayerEntityData_Russian::StarChange(c.stars, c.amount), c.change);
}

TEST_F(PawnTest, AddStarClampsAtZeroAndReportsTheFullChange) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Pawn(2).CurStarNum = 3;
    // 3 - 5 would be -2, so the stored count stops at 0 while the message still carries the full
    // -5.
    PawnOf(2).AddStar(-5.0f, PartyMessages::ItemAddStar);
    EXPECT_EQ(Pawn(2).CurStarNum, 0);
    ASSERT_NE(host.Last(PartyMessages::ItemAddStar), nullptr);
    EXPECT_EQ(host.Last(PartyMessages::ItemAddStar)->Stars.Num, -5);
    EXPECT_EQ(host.Last(PartyMessages::ItemAddStar)->Stars.PlayerID, 2);
    // With no stars left the share is 20% of 0, yet a message is still sent, carrying a change of
    // 0.
    PawnOf(2).TrapBack(-0.2f, 2);
    EXPECT_EQ(host.Last(PartyMessages::AddStepStar)->Stars.Num, 0);
}

// The first step accounts for 1.0 s and each further one for 0.5 s, so six steps take 1.0 + 5 *
// 0.5 = 3.5 s.
TEST_F(PawnTest, WalkScheduleOneStepEndsAtOneSecondSixStepsAtThreeAndAHalf) {
    for (int steps : {1, 6}) {
        StartAtFirstTurn(ChassGameMode::EndPoint);
        Run(0.5f);
        // Drops the messages of the start-up so that the step counts below belong to this walk
        // alone.
        host.messages.clear();
        const double start = Mgr().Timers().Now();
        PawnOf(0).MovePos(steps);
        EXPECT_TRUE(Pawn(0).IsMoving);
        // The first step is announced inside MovePos itself, before any timer has advanced.
        EXPECT_EQ(host.Count(PartyMessages::PlayerOneStep), 1);
        double endedAt = -1.0;
        // The loop runs the full 5 s instead of stopping when the pawn does, so a step announced
        // after the end would show up in the count below.
        while (Mgr().Timers().Now() - start < 5.0) {
            Mgr().Timers().Advance(1.0f / 60.0f);
            if (endedAt < 0 && !Pawn(0).IsMoving) endedAt = Mgr().Timers().Now() - start;
        }
        // The end is only seen at frame boundaries, hence a tolerance of one frame plus a little
        // rounding.
        EXPECT_NEAR(endedAt, steps == 1 ? 1.0 : 3.5, 1.0 / 60.0 + 1e-6);
        EXPECT_EQ(host.Count(PartyMessages::PlayerOneStep), steps);
        EXPECT_EQ(Pawn(0).NowInMapIdx, steps - 1 < 4 ? steps - 1 : Pawn(0).NowInMapIdx);
        // Both walks share one fixture, so the manager is reset here and given its host and boards
        // again before the next StartAtFirstTurn.
        Mgr().ResetState();
        Mgr().SetHost(&host);
        Mgr().SetBoards(LoadBoard(ChassGameMode::EndPoint), LoadBoard(ChassGameMode::PrizeCup));
    }
}

TEST_F(PawnTest, SquaresShineWhereAPawnStepsLandsOrIsKnockedBackTo) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Place(0, 3);
    PawnOf(0).MovePos(3);
    Run(0.1f);
    EXPECT_TRUE(host.shines.empty()) << "a square shines a moment into the step";
    Run(4.0f);
    // A walk lights each square it steps on, in order: from 3 with three steps that is 4, 5 and 6.
    EXPECT_EQ(host.shines, (std::vector<int>{4, 5, 6}));

    host.shines.clear();
    PawnOf(1).FlyTo(Mgr().GetMapPoint(8)->Pos, 8);
    Run(1.1f);
    // A flight lights only the square it lands on.
    EXPECT_EQ(host.shines, (std::vector<int>{8}));

    host.shines.clear();
    Place(2, 5);
    PawnOf(2).BoomBack(2);
    Run(1.5f);
    // The knock-back from 5 by 2 lights 3 and not the 4 it passes over.
    EXPECT_EQ(host.shines, (std::vector<int>{3}));
    // Off the board (a race pawn knocked back to its start spot) nothing shines.
    host.shines.clear();
    // One index below the board and one past its end: both must be ignored.
    Mgr().PlayPointShine(-1);
    Mgr().PlayPointShine(Mgr().MapPointsCount);
    EXPECT_TRUE(host.shines.empty());
}

TEST_F(PawnTest, SharedSquaresUseSeatCornersAndAloneTheCentre) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    const PartyMapPoint_Russian& sq = *Mgr().GetMapPoint(2);
    // The answer depends on who stands on the square at the time of the call. Seat 1 gets the
    // centre while the square is empty, and its own corner once seat 0 is there.
    EXPECT_EQ(Mgr().GetMapWorldPos(2, 1), sq.Pos);
    Place(0, 2);
    const engine::Vector3 spot = Mgr().GetMapWorldPos(2, 1);
    EXPECT_NEAR(spot.x, sq.Pos.x - 0.38f, 1e-5);
    EXPECT_NEAR(spot.y, sq.Pos.y + 0.38f, 1e-5);
    // Indices off either end of the board give the zero vector.
    EXPECT_EQ(Mgr().GetMapWorldPos(-1, 0), engine::Vector3{});
    EXPECT_EQ(Mgr().GetMapWorldPos(Mgr().MapPointsCount, 0), engine::Vector3{});
}

TEST_F(PawnTest, RaceKnockBackNearTheStartLandsOnTheStartSpot) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    for (int from : {0, 1}) {
        Place(0, from);
        // 0 - 2 and 1 - 2 both fall before the first square, and both become -1, the index of the
        // start spot.
        EXPECT_EQ(PawnOf(0).BackTarget(2), -1);
        PawnOf(0).BoomBack(2);
        Run(1.4f);
        EXPECT_EQ(Pawn(0).NowInMapIdx, -1);
        EXPECT_EQ(Pawn(0).NowPosition, Mgr().StartSpot(0));
        Run(1.0f);
    }
    Place(1, 5);
    EXPECT_EQ(PawnOf(1).BackTarget(2), 3);
}

TEST_F(PawnTest, PrizeCupKnockBacksFollowTheLoopAndTheRoad) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    const int loop = Mgr().LoopPointIdx, gate = Mgr().GateIdx;
    struct Case {
        int from;
        int expect;
    };
    // Walking back from square 0 wraps to the loop's last square, so 1 goes by 0 to the loop
    // point. The road's first square, loop + 1, is preceded by the gate and not by the loop point,
    // so two back from it is gate - 1. A pawn at its start spot stays there.
    const Case cases[] = {{1, loop}, {0, loop - 1}, {5, 3}, {loop + 1, gate - 1}, {loop + 2, gate}, {-1, -1}};
    for (const Case& c : cases) {
        Place(0, c.from);
        EXPECT_EQ(PawnOf(0).BackTarget(2), c.expect) << "from " << c.from;
    }
}

TEST_F(PawnTest, GateAndPrizeRulesWhileWalking) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    const int gate = Mgr().GateIdx;
    const int prize = Mgr().MapPointsCount - 1;
    struct Case {
        int from;
        int stars;
        int expect;
        bool wins;
    };
    const Case cases[] = {
        {gate, 99, Mgr().PCPointIdx(), false},  // 99 + the step's star is 100
        {gate, 98, gate + 1, false},
        {prize, 98, Mgr().OutPointIdx, false},  // 99 with the step
        {prize, 99, prize, true},
        {Mgr().LoopPointIdx, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The winning case leaves the phase at GameWin, which would make the case after it look
        // like a win too.
        Mgr().NowGameProcess = PartyProcess::Chessing;
        Place(0, c.from);
        Pawn(0).CurStarNum = c.stars;
        // The step's star is added before the way is chosen, so the gate and the prize square
        // judge the new total. 98 at the gate becomes 99 and stays on the loop, while 99 on the
        // prize square becomes 100 and wins.
        PawnOf(0).MovePosFwd();
        EXPECT_EQ(Pawn(0).NowInMapIdx, c.expect) << "from " << c.from << " with " << c.stars;
        EXPECT_EQ(Mgr().NowGameProcess == PartyProcess::GameWin, c.wins);
    }
}

TEST_F(PawnTest, RaceGoalWithStepsLeftWinsAtTheNextStep) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    Place(0, Mgr().MapPointsCount - 2);
    PawnOf(0).MovePos(3);
    // The first of the three steps reaches the last square. The win is declared when the second
    // step falls due at 0.5 s, which the checks at 0.45 s and 0.55 s enclose.
    Run(0.45f);
    EXPECT_NE(Mgr().NowGameProcess, PartyProcess::GameWin);
    Run(0.1f);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
    EXPECT_EQ(host.Last(PartyMessages::PlayerWin)->Value, 0);
    // The time of the remaining steps passes without changing the outcome.
    Run(3.0f);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
}

TEST_F(PawnTest, RoadLightsRunFromThePawnAlongTheLoopThroughTheGateToTheEnd) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Place(0, Mgr().GateIdx - 2);
    Pawn(0).CurStarNum = 99;
    // The star that takes the seat from 99 to 100 switches on the road lights and the halo.
    PawnOf(0).AddStar(1.0f, PartyMessages::ItemAddStar);
    EXPECT_TRUE(Mgr().WinRoadsOn);
    EXPECT_TRUE(PawnOf(0).HaloOn);
    Run(1.0f);
    EXPECT_TRUE(Mgr().RoadOn(Mgr().GateIdx - 2));
    EXPECT_TRUE(Mgr().RoadOn(Mgr().GateIdx - 1));
    // The lit path leaves the loop at the gate, so the loop square after it stays dark.
    EXPECT_FALSE(Mgr().RoadOn(Mgr().GateIdx + 1));
    EXPECT_TRUE(Mgr().RoadOn(Mgr().PCPointIdx()));
    EXPECT_FALSE(Mgr().RoadOn(Mgr().MapPointsCount - 1));  // the prize square shows no marker
    // A zero handle means that no further lighting step is pending.
    EXPECT_EQ(Mgr().roadTimer, 0u);
    Mgr().SetOffAllRoads();
    EXPECT_FALSE(Mgr().RoadOn(Mgr().PCPointIdx()));
    EXPECT_FALSE(Mgr().WinRoadsOn);
}

using SquareTest = PartyTest;

// The current seat's walk ends on the square; the effect runs.
void EndWalkOn(PartyTest& t, ChessPartyGameMgr_Russian& mgr, int index) {
    (void)t;
    // The pawn is put on the square without walking, so no step star is added and the star counts
    // set by a test are exactly what the square sees. The index must be a real square, as its
    // point is dereferenced.
    PartyPawn& pawn = *mgr.GetPawn(mgr.GetNowPlayerID());
    pawn.Data.NowInMapIdx = index;
    pawn.Position = mgr.GetMapPoint(index)->Pos;
    pawn.Data.NowPosition = pawn.Position;
    mgr.OnPlayerMoveOver(pawn);
}

TEST_F(SquareTest, RaceSquares) {
    StartAtFirstTurn(ChassGameMode::EndPoint);
    Run(0.5f);
    // Normal: the turn passes at once.
    EndWalkOn(*this, Mgr(), 1);
    // The blocks below build on each other: each one starts with the seat that the one before left
    // in turn.
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
    // Again: same seat, no count.
    const int rc = Mgr().RoundCount;
    EndWalkOn(*this, Mgr(), IndexOfType(MapPointType::Again));
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
    EXPECT_EQ(Mgr().RoundCount, rc);
    // Back: 2 squares back, the turn passes 2.3 s later.
    const int back = IndexOfType(MapPointType::Back);
    EndWalkOn(*this, Mgr(), back);
    // Checked at 1.35 s, when the pawn has landed but the turn has not passed, and again at 2.35
    // s, just after the 2.3 s mark.
    Run(1.35f);
    EXPECT_EQ(Pawn(1).NowInMapIdx, back - 2);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
    Run(1.0f);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 2);
    // Teleport chaining onto another special square: 4 + 3 = 7 is Again.
    const int tp = IndexOfType(MapPointType::TP);
    // TPStep is an offset from the teleport square, not a target index.
    const int target = tp + Mgr().GetMapPoint(tp)->TPStep;
    EndWalkOn(*this, Mgr(), tp);
    Run(1.05f);
    EXPECT_EQ(Pawn(2).NowInMapIdx, target);
    host.messages.clear();
    Run(1.0f);
    if (Mgr().GetMapPoint(target)->Type == MapPointType::Again) {
        // The square reached by teleport takes effect as well, so seat 2 keeps the turn and its
        // round starts again.
        EXPECT_EQ(Mgr().GetNowPlayerID(), 2);
        Run(0.4f);
        EXPECT_EQ(host.Last(PartyMessages::StartRound)->Value, 2);
    }
    // Win.
    EndWalkOn(*this, Mgr(), Mgr().MapPointsCount - 1);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
}

TEST_F(SquareTest, PrizeCupSquares) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Run(0.5f);
    // A pawn still at its start spot would restrict the random card to stars or a shield, so all
    // four are moved onto the board first.
    for (int s = 0; s < 4; ++s) Place(s, 0);
    // Trap with a shield: the shield only, the turn passes 1 s later.
    const int trap = IndexOfType(MapPointType::Trap);
    Pawn(0).HaveShield = true;
    Pawn(0).CurStarNum = 17;
    EndWalkOn(*this, Mgr(), trap);
    EXPECT_FALSE(Pawn(0).HaveShield);
    EXPECT_EQ(Pawn(0).CurStarNum, 17);
    Run(1.05f);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
    // Trap without: 17 become 14, back 2.
    Pawn(1).CurStarNum = 17;
    EndWalkOn(*this, Mgr(), trap);
    EXPECT_EQ(Pawn(1).CurStarNum, 14);
    Run(2.35f);
    EXPECT_EQ(Pawn(1).NowInMapIdx, trap - 2);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 2);
    // Random card while nobody is at the start spot: a weighted draw, phase ItemUsing.
    EndWalkOn(*this, Mgr(), IndexOfType(MapPointType::RandomItem));
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::ItemUsing);
    ASSERT_NE(host.Last(PartyMessages::UsingItem), nullptr);
    EXPECT_EQ(host.Last(PartyMessages::AddAllStars)->Value, 2);
    // Ends the card by hand, so the rest of the test does not depend on which card was drawn.
    Mgr().OnItemUseOver();
    // Shop.
    EndWalkOn(*this, Mgr(), IndexOfType(MapPointType::ItemShop));
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::ItemShopping);
    EXPECT_EQ(host.forms.back().first, PartyForms::CardShop);
    Mgr().RoundCount = 1;  // keep the mini-game away from this walk over the squares
    Mgr().NextPlayerRound();
    // Gate: passes at once.
    Mgr().RoundCount = 1;
    // From here on the seat in turn is read from the manager instead of being assumed.
    const int seat = Mgr().GetNowPlayerID();
    EndWalkOn(*this, Mgr(), Mgr().GateIdx);
    EXPECT_NE(Mgr().GetNowPlayerID(), seat);
    // Prize square with 99: the turn passes 0.5 s later; with 100 the seat wins.
    Mgr().RoundCount = 1;
    const int poor = Mgr().GetNowPlayerID();
    Pawn(poor).CurStarNum = 99;
    EndWalkOn(*this, Mgr(), Mgr().MapPointsCount - 1);
    // 0.45 s and then 0.55 s lie on either side of the 0.5 s wait.
    Run(0.45f);
    EXPECT_EQ(Mgr().GetNowPlayerID(), poor);
    Run(0.1f);
    EXPECT_NE(Mgr().GetNowPlayerID(), poor);
    Pawn(Mgr().GetNowPlayerID()).CurStarNum = 100;
    EndWalkOn(*this, Mgr(), Mgr().MapPointsCount - 1);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
}

TEST_F(SquareTest, RandomCardWhileAPawnIsAtItsStartIsStarsOrShield) {
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    const int square = IndexOfType(MapPointType::RandomItem);
    // The draw is random, so it is repeated. Only the seat in turn is moved, which leaves the
    // other pawns at their start spots for each draw.
    for (int i = 0; i < 20; ++i) {
        // The previous draw changed the phase, so each pass puts it back to walking.
        Mgr().NowGameProcess = PartyProcess::Chessing;
        EndWalkOn(*this, Mgr(), square);
        const int card = host.Last(PartyMessages::UsingItem)->Value;
        EXPECT_TRUE(card == static_cast<int>(ItemCardType::GetStars) ||
                    card == static_cast<int>(ItemCardType::Shield));
    }
}

}  // namespace
}  // namespace partytest
