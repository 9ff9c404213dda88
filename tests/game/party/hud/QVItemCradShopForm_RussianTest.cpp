// The card shop: prices and affordability, buying by touch, cancel, the computer seat's visit and the turn
// toward far-side people.
#include "tests/game/party/hud/PartyHudTestSupport.h"

namespace partyhudtest {
namespace {

// Each test reaches the shop through Visit and sees a purchase as a message on the channel, not as
// a change in stars.
class CardShopTest : public PartyHudTest {
protected:
    // Hands the turn to the given seat and opens the shop for it with a known number of stars. The
    // stars are set before the form opens, so the shop starts from the amount under test. It has
    // to return void, because gtest's ASSERT macros return from the function they stand in.
    void Visit(int people, bool bots, int seat, int stars) {
        SeeGuides();
        StartAtFirstTurn(ChassGameMode::PrizeCup, people, bots);
        // NowOrderIdx is a position in the turn order, not a seat number, so the seat has to be
        // looked up first.
        for (int k = 0; k < 4; ++k)
            if (Mgr().NowPlayersOrder[static_cast<std::size_t>(k)] == seat) Mgr().NowOrderIdx = k;
        ASSERT_EQ(Mgr().GetNowPlayerID(), seat);
        Mgr().GetPlayerData(seat)->CurStarNum = stars;
        Mgr().NowGameProcess = PartyProcess::ItemShopping;
        host.OpenForm(PartyForms::CardShop, seat, {});
        ASSERT_TRUE(f.StepUntil([&] { return Shop() != nullptr; }, 10));
        f.Step(1);
    }
    bool Buyable(int type) { return Shop()->Cards()[static_cast<std::size_t>(type)].Btn->Interactable(); }
    // The UsingItem values in the order they were sent. An empty list means that nothing was
    // bought, and two entries would show a double purchase.
    std::vector<int> Bought() const {
        std::vector<int> out;
        for (const auto& m : channel)
            if (m.Name == PartyMessages::UsingItem) out.push_back(m.Value);
        return out;
    }
};

TEST_F(CardShopTest, PricesComeFromTheCardTableAndOnlyAffordableCardsSell) {
    Visit(1, true, 0, 4);
    for (int i = 0; i < 8; ++i) {
        const PartyCardRow* row = Mgr().GetItemCardInfo(i);
        EXPECT_EQ(Shop()->Cards()[static_cast<std::size_t>(i)].StarsTxt->GetText(),
                  std::to_string(row->Prize));
        // The limit is inclusive: with 4 stars a card priced 4 sells and one priced 5 does not.
        EXPECT_EQ(Buyable(i), row->Prize <= 4) << i;
    }
    EXPECT_EQ(Shop()->StarsText()->GetText(), "4");
    // A card of exactly the stars sells; a dearer one does not, even when pressed.
    Shop()->OnCardSelect(static_cast<int>(ItemCardType::SwitchALLStars));
    f.Step(1);
    EXPECT_TRUE(Bought().empty());
    // A tap on node Card1 has to send StealStars, which ties the node in the form to the card
    // type.
    ASSERT_TRUE(f.TapChild(PartyForms::CardShop, "Center/ItemBg/CardsHolder/Card1"));
    f.Step(2);
    EXPECT_EQ(Bought(), std::vector<int>{static_cast<int>(ItemCardType::StealStars)});
    EXPECT_FALSE(f.IsOpen(PartyForms::CardShop));
    EXPECT_EQ(Mgr().GetPlayerData(0)->CurStarNum, 4) << "the shop itself takes nothing";
}

TEST_F(CardShopTest, WithNoStarsOnlyCancelWorksAndItEndsTheTurn) {
    Visit(1, true, 0, 0);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Buyable(i)) << i;
    ASSERT_TRUE(f.TapChild(PartyForms::CardShop, "Center/ItemBg/BtnCancle"));
    f.Step(2);
    EXPECT_FALSE(f.IsOpen(PartyForms::CardShop));
    // Visit gave seat 0 the turn, so another id here means that cancelling passed it on.
    EXPECT_NE(Mgr().GetNowPlayerID(), 0);
}

struct BotCase {
    int stars;
};

class BotCardShopTest : public CardShopTest, public ::testing::WithParamInterface<BotCase> {};

// A computer seat leaves after 1.5 s when it can afford nothing, else buys one card it can afford.
TEST_P(BotCardShopTest, AComputerSeatBuysOnlyWhatItCanAfford) {
    const int stars = GetParam().stars;
    // With one person and computer players, seat 2 is played by the computer.
    Visit(1, true, 2, stars);
    std::vector<int> affordable;
    // Built in ascending card order, since the comparison with AICardIds checks the order as well
    // as the content.
    for (int i = 0; i < 8; ++i)
        if (Mgr().GetItemCardInfo(i)->Prize <= stars) affordable.push_back(i);
    EXPECT_EQ(Shop()->AICardIds(), affordable);
    // Its touches are ignored.
    Shop()->OnCardSelect(0);
    Shop()->OnCancleTouch();
    f.Step(1);
    EXPECT_TRUE(f.IsOpen(PartyForms::CardShop));
    // The few frames stepped so far plus 1.4 s stay below the 1.5 s wait. The 0.2 s that follow go
    // past it, so the two checks bracket the moment of leaving.
    Seconds(1.4f);
    EXPECT_TRUE(f.IsOpen(PartyForms::CardShop));
    Seconds(0.2f);
    EXPECT_FALSE(f.IsOpen(PartyForms::CardShop));
    if (affordable.empty()) {
        EXPECT_TRUE(Bought().empty());
        EXPECT_NE(Mgr().GetNowPlayerID(), 2);
    } else {
        // The choice among the affordable cards is left open, so the test fixes the number of
        // purchases and the price limit but not the card.
        ASSERT_EQ(Bought().size(), 1u);
        EXPECT_LE(Mgr().GetItemCardInfo(Bought()[0])->Prize, stars);
    }
}

// What is affordable is worked out from the card table at run time, so a changed price can move a
// case to the other branch without an edit here.
INSTANTIATE_TEST_SUITE_P(Stars, BotCardShopTest,
                         ::testing::Values(BotCase{0}, BotCase{1}, BotCase{2}, BotCase{4}, BotCase{30}));

// Seat 1 of two people looks at the table from the other side, hence the half turn about z.
TEST_F(CardShopTest, AFarSidePersonSeesTheShopTurned) {
    Visit(2, false, 1, 5);
    EXPECT_FLOAT_EQ(Shop()->Panel()->LocalEulerAngles().z, 180.0f);
}

// The same seat 1 as in the test before, but held by the computer. The turn therefore depends on
// who plays the seat, not on its number alone.
TEST_F(CardShopTest, AComputerSeatsShopIsNeverTurned) {
    Visit(1, true, 1, 5);
    EXPECT_FLOAT_EQ(Shop()->Panel()->LocalEulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace partyhudtest
