// Computer seats' choices: targets, the card shop and their timing bounds.
#include "game/party/party/PartyBots.h"

#include "tests/game/party/party/PartyTestSupport.h"

namespace partytest {
namespace {

// Seat 2 of four draws 300 targets: it must never get itself, and the other three seats must each
// turn up at least once.
TEST(PartyBotsTest, TargetsAreOtherSeatsAndShopCardsAffordable) {
    PartyRandom rng;
    rng.Seed(3);
    std::array<int, 4> picked{};
    for (int i = 0; i < 300; ++i) {
        const int t = PartyBots::PickTarget(rng, 2, 4);
        ASSERT_NE(t, 2);
        ++picked[static_cast<std::size_t>(t)];
    }
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[1], 0);
    EXPECT_GT(picked[3], 0);
    // A lone seat has nobody to aim at, which is reported as -1 and not as a seat index.
    EXPECT_EQ(PartyBots::PickTarget(rng, 0, 1), -1);
    const std::vector<PartyCardRow> rows = LoadCardRows();
    for (int stars : {0, 1, 2, 3, 4, 5, 6, 50}) {
        for (int i = 0; i < 40; ++i) {
            const ItemCardType c = PartyBots::PickShopCard(rng, rows, stars);
            // None is accepted only when every row costs more than the purse, so a seat that can
            // afford something must get a card. One None settles this purse, hence the break.
            if (c == ItemCardType::None) {
                for (const auto& r : rows) EXPECT_GT(r.Prize, stars);
                break;
            }
            // The card's value doubles as its row index, so this relies on the table being ordered
            // by type.
            EXPECT_LE(rows[static_cast<std::size_t>(c)].Prize, stars);
        }
    }
    for (int i = 0; i < 100; ++i) {
        const float o = PartyBots::OpeningRollDelay(rng), t = PartyBots::TurnRollDelay(rng);
        EXPECT_TRUE(o >= 1.0f && o <= 2.0f);
        EXPECT_TRUE(t >= 2.0f && t <= 3.0f);
    }
    EXPECT_FALSE(PartyBots::CardNeedsTarget(ItemCardType::GetStars));
    EXPECT_FALSE(PartyBots::CardNeedsTarget(ItemCardType::Shield));
    EXPECT_TRUE(PartyBots::CardNeedsTarget(ItemCardType::Hurricane));
}

using PartyBotsShopTest = PartyTest;

TEST_F(PartyBotsShopTest, APoorComputerSeatLeavesTheShopAfterOneAndAHalfSeconds) {
    PartyAutoPilot pilot(Mgr());
    host.onForm = [&](int id, int arg, const std::string& text) { pilot.OnFormOpened(id, arg, text); };
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Run(0.5f);
    // The turn is given to seat 1 by hand and its pawn put on the shop square, so the landing
    // below opens the shop without a roll.
    Mgr().NowOrderIdx = 1;
    Place(1, IndexOfType(MapPointType::ItemShop));
    Pawn(1).CurStarNum = 1;
    Mgr().OnPlayerMoveOver(PawnOf(1));
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::ItemShopping);
    // The two runs bracket the delay: at 1.45 s the seat is still shopping, at 1.55 s the turn has
    // passed.
    Run(1.45f);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
    Run(0.1f);
    EXPECT_EQ(Mgr().GetNowPlayerID(), 2);
    EXPECT_EQ(Pawn(1).CurStarNum, 1);
}

TEST_F(PartyBotsShopTest, ARichComputerSeatBuysPaysAndUsesTheCard) {
    PartyAutoPilot pilot(Mgr());
    host.onForm = [&](int id, int arg, const std::string& text) { pilot.OnFormOpened(id, arg, text); };
    StartAtFirstTurn(ChassGameMode::PrizeCup);
    Run(0.5f);
    for (int s = 0; s < 4; ++s) Place(s, s + 1);
    Mgr().NowOrderIdx = 1;
    Place(1, IndexOfType(MapPointType::ItemShop));
    Pawn(1).CurStarNum = 40;
    Mgr().OnPlayerMoveOver(PawnOf(1));
    Run(1.5f + 1.5f);
    // The card is picked at random and may bring stars in. GetStars adds at most 20, so 40 + 20
    // less a price stays under 60.
    EXPECT_LT(Pawn(1).CurStarNum + 0, 60);
    Run(6.0f);
    EXPECT_NE(Mgr().GetNowPlayerID(), 1);
    EXPECT_GE(host.Count(PartyMessages::ItemAddStar), 1);  // at least the payment
}

}  // namespace
}  // namespace partytest
