// Item cards: the table rows, each card's effect against shields, the end timing of each use and the draw.
#include <cmath>

#include "tests/game/party/party/PartyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace partytest {
namespace {

// Seat 0 is to move, the seats stand on squares 0, 2, 4 and 6, and the process is already
// ItemUsing, so a test can call UseItemCard directly. Tests that play several cards call SetUp
// again to get a new board.
class CardTest : public PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        StartAtFirstTurn(ChassGameMode::PrizeCup);
        Run(0.5f);
        for (int s = 0; s < 4; ++s) Place(s, s * 2);
        // The process decides what the end of a card does: from ItemUsing the turn passes on,
        // while from P1stItemUsing seat 0 goes on to its own turn.
        Mgr().NowGameProcess = PartyProcess::ItemUsing;
    }
    // Seconds until the card use ends (the turn passes to seat 1).
    double TimeToEnd() {
        // Time counts from this call, not from the card's start, so call it straight after
        // UseItemCard to measure a whole use. It steps one frame at a time, which makes the result
        // exact to 1/60 s, and gives -1 if the turn has not passed within 10 s.
        const double start = Mgr().Timers().Now();
        for (int i = 0; i < 60 * 10; ++i) {
            Mgr().Timers().Advance(1.0f / 60.0f);
            if (Mgr().GetNowPlayerID() != 0) return Mgr().Timers().Now() - start;
        }
        return -1.0;
    }
};

TEST_F(CardTest, TheTableHoldsOneRowPerTypeAndBadTablesAreRefused) {
    ASSERT_EQ(Mgr().ItemCardInfos->size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Mgr().GetItemCardInfo(i)->CardType, i);
    // Index 8 is the first one past the table and must give null.
    EXPECT_EQ(Mgr().GetItemCardInfo(8), nullptr);
    // The HUDs' columns: the explanation and name keys and the two pictures.
    const PartyCardRow* hook = Mgr().GetItemCardInfo(static_cast<int>(ItemCardType::Hook));
    EXPECT_EQ(hook->Instructions, "ItemCard.Hook.Desc");
    EXPECT_EQ(hook->CardImgPath, "card_Hook");
    EXPECT_EQ(hook->ItemImgPath, "item_Hook");
    EXPECT_EQ(hook->Name, "ItemCard.Hook.Name");
    testsupport::LogCapture log;
    // The two texts differ only in the field after x, a 1 against a word. Either must give an
    // empty list, not a partial one.
    EXPECT_TRUE(ChessPartyGameMgr_Russian::ParseItemCardRows("\t1\tx\t1\ta\tb\tc\t2\t3\tn\n").empty());
    EXPECT_TRUE(ChessPartyGameMgr_Russian::ParseItemCardRows("\t1\tx\tzero\ta\tb\tc\t2\t3\tn\n").empty());
}

struct CardCase {
    ItemCardType card;
    int userStars, targetStars;
    bool shielded;
    int userAfter, targetAfter;  // -1: not checked
    double endsAfter;
    bool targetKnockedBack;
};

TEST_F(CardTest, EachCardAgainstAShieldAndWithout) {
    // StealStars takes half rounded down but at least one star if there is any: 13 gives 6 and
    // leaves 7, 1 gives 1, 0 gives nothing. Missile costs the target a fifth, 20 to 16, and the
    // user gains nothing. A shield cancels the effect and shortens the use, for example from 2.5 s
    // to 1.2 s for StealStars.
    const CardCase cases[] = {
        {ItemCardType::StealStars, 0, 13, false, 6, 7, 0.2 + 0.7 + 1.6, false},
        {ItemCardType::StealStars, 0, 1, false, 1, 0, 0.2 + 0.7 + 1.6, false},
        {ItemCardType::StealStars, 5, 0, false, 5, 0, 0.2 + 0.7 + 1.6, false},
        {ItemCardType::StealStars, 0, 13, true, 0, 13, 0.2 + 1.0, false},
        {ItemCardType::SwitchALLStars, 30, 120, false, 120, 30, 0.4 + 0.7 + 1.6, false},
        {ItemCardType::SwitchALLStars, 9, 9, false, 9, 9, 0.4 + 0.7 + 1.6, false},
        {ItemCardType::SwitchALLStars, 30, 120, true, 30, 120, 0.4 + 1.0, false},
        {ItemCardType::Missile, 0, 20, false, 0, 16, 1.0 + 2.6, true},
        {ItemCardType::Missile, 0, 20, true, 0, 20, 1.0 + 1.0, false},
        {ItemCardType::Turtle, 0, 5, true, 0, 5, 0.2 + 1.0, false},
        {ItemCardType::Hook, 0, 5, true, 0, 5, 0.5 + 1.0, false},
    };
    for (const CardCase& c : cases) {
        // Each case gets a new board, so stars, squares and running timers of the previous card
        // cannot reach it.
        SetUp();
        Pawn(0).CurStarNum = c.userStars;
        Pawn(3).CurStarNum = c.targetStars;
        Pawn(3).HaveShield = c.shielded;
        // Read before the card is used, because a missile hit changes the square.
        const int targetIdx = Pawn(3).NowInMapIdx;
        Mgr().UseItemCard(static_cast<int>(c.card), 0, 3);
        const double ended = TimeToEnd();
        const std::string label =
            "card " + std::to_string(static_cast<int>(c.card)) + " shield " + std::to_string(c.shielded);
        EXPECT_NEAR(ended, c.endsAfter, 1.0 / 60.0 + 1e-6) << label;
        EXPECT_EQ(Pawn(0).CurStarNum, c.userAfter) << label;
        EXPECT_EQ(Pawn(3).CurStarNum, c.targetAfter) << label;
        // Holds for both kinds of row: a shield is used up by blocking, and the others never had
        // one.
        EXPECT_FALSE(Pawn(3).HaveShield) << label;
        EXPECT_EQ(Pawn(3).NowInMapIdx != targetIdx, c.targetKnockedBack) << label;
        TearDown();
    }
}

TEST_F(CardTest, MissileKnockBackDuringACardUseDoesNotPassTheTurnByItself) {
    Mgr().UseItemCard(static_cast<int>(ItemCardType::Missile), 0, 3);
    // 3.35 s falls between the end of the knock-back and the end of the card at 1.0 + 2.6 = 3.6 s.
    // The pawn's arrival must leave the turn with seat 0, and the next 0.3 s reaches 3.65 s, where
    // the card itself passes it.
    Run(1.0f + 2.35f);  // the knock-back is over
    EXPECT_EQ(Mgr().GetNowPlayerID(), 0);
    // Seat 3 started on square 6, so the hit throws it back two squares.
    EXPECT_EQ(Pawn(3).NowInMapIdx, 4);
    Run(0.3f);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
    EXPECT_EQ(Mgr().RoundCount, 2);  // passed once
}

TEST_F(CardTest, SelfCardsTurtleAndHook) {
    Mgr().UseItemCard(static_cast<int>(ItemCardType::GetStars), 0, 0);
    Run(1.05f);
    // The gain is random between 10 and 20, both included, so only the range can be checked.
    EXPECT_GE(Pawn(0).CurStarNum, 10);
    EXPECT_LE(Pawn(0).CurStarNum, 20);
    SetUp();
    Mgr().UseItemCard(static_cast<int>(ItemCardType::Shield), 0, 0);
    EXPECT_TRUE(Pawn(0).HaveShield);
    EXPECT_NEAR(TimeToEnd(), 1.0, 0.02);
    SetUp();
    Mgr().UseItemCard(static_cast<int>(ItemCardType::Turtle), 0, 2);
    EXPECT_NEAR(TimeToEnd(), 1.2, 0.02);
    EXPECT_TRUE(Pawn(2).HaveTurtle);
    // Asking also consumes the turtle: the call answers true once and clears the flag.
    EXPECT_TRUE(Mgr().ChackPlayerTurtle(2));
    EXPECT_FALSE(Pawn(2).HaveTurtle);
    SetUp();
    Place(1, 0);  // the user's square holds a pawn: the hooked target takes its own corner
    Mgr().UseItemCard(static_cast<int>(ItemCardType::Hook), 0, 3);
    Run(0.5f);
    EXPECT_EQ(Pawn(3).NowInMapIdx, 0);
    const engine::Vector3 corner = Mgr().GetMapPoint(0)->SeatSpot(3);
    EXPECT_NEAR(Pawn(3).NowPosition.x, corner.x, 1e-4);
    EXPECT_NEAR(Pawn(3).NowPosition.y, corner.y, 1e-4);
}

TEST_F(CardTest, AHookFromAUserAtItsStartSpotPullsTheTargetToItsOwnStartSpot) {
    Place(0, -1);
    Mgr().UseItemCard(static_cast<int>(ItemCardType::Hook), 0, 3);
    Run(0.5f);
    EXPECT_EQ(Pawn(3).NowInMapIdx, -1);
    EXPECT_EQ(Pawn(3).NowPosition, Mgr().StartSpot(3));
    // A use that never ended would return -1, so this checks that the card still finishes when no
    // board square is involved.
    EXPECT_GT(TimeToEnd(), 0.0);
}

TEST_F(CardTest, HurricaneTakesAFifthFromOthersOnItsPathAndBreaksShields) {
    // User at square 0, targets along the bottom row: seats 1 and 2 on its path, seat 3 far off it.
    Place(0, 0);
    Place(1, 2);
    Place(2, 4);
    Place(3, Mgr().GateIdx);
    Pawn(0).CurStarNum = 20;
    Pawn(1).CurStarNum = 20;
    Pawn(2).CurStarNum = 20;
    Pawn(2).HaveShield = true;
    Pawn(3).CurStarNum = 20;
    Mgr().UseItemCard(static_cast<int>(ItemCardType::Hurricane), 0, 1);
    const double ended = TimeToEnd();
    EXPECT_NEAR(ended, 3.0, 0.02);
    // The user's stars stay at 20, so what seat 1 loses, a fifth of 20 = 4, is not handed over.
    // Seat 2 loses its shield in place of stars.
    EXPECT_EQ(Pawn(0).CurStarNum, 20);
    EXPECT_EQ(Pawn(1).CurStarNum, 16);
    EXPECT_EQ(Pawn(2).CurStarNum, 20);
    EXPECT_FALSE(Pawn(2).HaveShield);
    EXPECT_EQ(Pawn(3).CurStarNum, 20);
}

TEST_F(CardTest, UnknownCardTypesEndTheUseWithAnError) {
    testsupport::LogCapture log;
    // One value below the range, the first above it and one far above. The turn has to pass within
    // the call itself, as no time is run before the check.
    for (int type : {-1, 8, 42}) {
        SetUp();
        Mgr().UseItemCard(type, 0, 1);
        EXPECT_EQ(Mgr().GetNowPlayerID(), 1) << type;
    }
}

TEST_F(CardTest, PaymentAndTheCardAfterAMiniGameStartsTheWinnersTurn) {
    Pawn(0).CurStarNum = 10;
    Mgr().OnBuyAndUseItem(static_cast<int>(ItemCardType::Missile));
    // The price is taken at once, before any time runs for the card's effect.
    EXPECT_EQ(Pawn(0).CurStarNum, 10 - Mgr().GetItemCardInfo(6)->Prize);
    Mgr().NowGameProcess = PartyProcess::P1stItemUsing;
    Mgr().UseItemCard(static_cast<int>(ItemCardType::Shield), 0, 0);
    Run(1.05f);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 0);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
}

TEST_F(CardTest, TheDrawFollowsTheWeightsAndReportsNoneWithoutAny) {
    std::array<int, 8> seen{};
    for (int i = 0; i < 2000; ++i) {
        const ItemCardType c = Mgr().DrawItemCard();
        // None has to be ruled out before the value is used as an index into the counts.
        ASSERT_NE(c, ItemCardType::None);
        ++seen[static_cast<std::size_t>(c)];
    }
    for (int i = 0; i < 8; ++i) EXPECT_GT(seen[static_cast<std::size_t>(i)], 0);
    // With every weight at zero the draw has nothing to choose from and must report None, not fall
    // back on some card.
    for (auto& row : *Mgr().ItemCardInfos) row.Probability = 0;
    EXPECT_EQ(Mgr().DrawItemCard(), ItemCardType::None);
    // A random-card square with nothing to draw gives no card and passes the turn.
    testsupport::LogCapture log;
    // The fixture left the process at ItemUsing; the landing below is meant to be handled as an
    // ordinary move.
    Mgr().NowGameProcess = PartyProcess::Chessing;
    Place(0, IndexOfType(MapPointType::RandomItem));
    // Cleared so that the count below covers this landing alone.
    host.messages.clear();
    Mgr().OnPlayerMoveOver(PawnOf(0));
    EXPECT_EQ(host.Count(PartyMessages::UsingItem), 0);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
}

}  // namespace
}  // namespace partytest
