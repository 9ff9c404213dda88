// The prize-cup HUD as a message-driven state machine: star panels and bubbles (one sum per seat), the
// turtle marker, the card flow with its first-use explanation, target choice and cancel in each phase, and
// the stars and card after a mini-match.
#include "tests/game/party/hud/PartyHudTestSupport.h"

#include "tests/support/LogCapture.h"

namespace partyhudtest {
namespace {

// The tests drive the HUD through PartyHudChannel messages, then read back its child nodes and the
// few state queries of Cup().
class PrizeCupHudTest : public PartyHudTest {
protected:
    void StartCup(int people, bool bots) {
        SeeGuides();
        StartAtFirstTurn(ChassGameMode::PrizeCup, people, bots);
        ASSERT_NE(Cup(), nullptr);
        f.Step(2);
    }
    // Sends one star message and steps a frame so that the HUD can show it. It does not touch
    // CurStarNum: a test that checks the total has to change the player data itself, and do so
    // before the call.
    void Stars(const char* name, int seat, int num) {
        PartyMessage m;
        m.Name = name;
        m.Stars = {seat, num};
        m.HasStars = true;
        PartyHudChannel::Notify(m);
        f.Step(1);
    }
    // The bubble's text, whether or not the bubble is visible. BubbleShown answers that
    // separately.
    std::string Bubble(int seat) {
        return TextOf("PlayerStarsUIHolder/PlayerStarsUI_" + std::to_string(seat) + "/AddStars/BaseText");
    }
    bool BubbleShown(int seat) {
        return Shown("PlayerStarsUIHolder/PlayerStarsUI_" + std::to_string(seat) + "/AddStars");
    }
    std::string Total(int seat) {
        return TextOf("PlayerStarsUIHolder/PlayerStarsUI_" + std::to_string(seat) + "/player/Star/BaseText");
    }
    // Starts the card flow with the same message that a purchase in the card shop sends.
    // NowGameProcess should be set first, because what follows the card depends on the phase.
    void UseCard(ItemCardType type) {
        PartyHudChannel::Notify(PartyMessages::UsingItem, static_cast<int>(type));
        f.Step(1);
    }
    // The two directions differ: true writes the flag to the profile, while false can only check
    // that it is still unset, as nothing here clears it. Call it before UseCard, since the flag
    // decides whether the explanation comes up.
    void MarkUsed(ItemCardType type, bool used) {
        if (used) {
            Profile().SetUseditemCard(type);
        } else {
            ASSERT_FALSE(Profile().GetUseditemCard(type)) << "the profile starts with the card unused";
        }
    }
};

TEST_F(PrizeCupHudTest, StarCountersAppearOnceTheOpeningOrderIsComplete) {
    SeeGuides();
    StartParty(ChassGameMode::PrizeCup, 1, true);
    EXPECT_FALSE(Shown("PlayerStarsUIHolder"));
    // Seat 0 is the one person and has to press. The computer seats get no press from the test, so
    // the wait covers their part of the opening.
    ASSERT_TRUE(PressRoll(0));
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().NowGameProcess == PartyProcess::Chessing; }, 300));
    EXPECT_TRUE(Shown("PlayerStarsUIHolder"));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Total(s), "0");
}

TEST_F(PrizeCupHudTest, AMoveCountsTheMoversBubbleUpAndTheTotalShowsAfterwards) {
    StartCup(1, true);
    for (int k = 1; k <= 5; ++k) {
        // The total follows the player data and the bubble follows the messages, so both are
        // raised by one per step. After the fifth step they read "5" and "+5".
        Mgr().GetPlayerData(0)->CurStarNum += 1;
        Stars(PartyMessages::AddStepStar, 0, 1);
        EXPECT_EQ(Bubble(0), "+" + std::to_string(k));
        EXPECT_EQ(Total(0), std::to_string(k));
    }
    PartyHudChannel::Notify(PartyMessages::AddAllStars, 0);
    f.Step(1);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(BubbleShown(s));
    // The total stays at 5 after the closing message: the bubble's sum is dropped, not added a
    // second time.
    EXPECT_EQ(Total(0), "5");
    EXPECT_EQ(Cup()->BubbleSum(0), 0);
}

// The mend: a card target's star messages during the mover's move keep their own sum.
TEST_F(PrizeCupHudTest, EverySeatKeepsItsOwnBubbleSum) {
    StartCup(1, true);
    Stars(PartyMessages::AddStepStar, 0, 1);
    Stars(PartyMessages::AddStepStar, 0, 1);
    // Seat 2's message falls between two of seat 0's. With one shared sum, seat 0 would end at +4
    // and seat 2 would not show +1.
    Stars(PartyMessages::AddStepStar, 2, 1);
    Stars(PartyMessages::AddStepStar, 0, 1);
    EXPECT_EQ(Bubble(0), "+3");
    EXPECT_EQ(Bubble(2), "+1");
    EXPECT_EQ(Cup()->BubbleSum(0), 3);
    EXPECT_EQ(Cup()->BubbleSum(2), 1);
    // A trap's loss shows with its minus sign in its own bubble.
    Stars(PartyMessages::AddStepStar, 2, -3);
    EXPECT_EQ(Bubble(2), "-2");
    EXPECT_EQ(Bubble(0), "+3");
    // The next turn hides every bubble.
    PartyHudChannel::Notify(PartyMessages::StartRound, 1);
    f.Step(1);
    EXPECT_FALSE(BubbleShown(0));
    EXPECT_FALSE(BubbleShown(2));
}

TEST_F(PrizeCupHudTest, ACardsStarChangeShowsAloneInTheBubble) {
    StartCup(1, true);
    // Leaves a running sum of 2 in seat 1's bubble. The card's 15 then has to replace it: adding
    // would give +17, which is the total's value here and not the bubble's.
    Stars(PartyMessages::AddStepStar, 1, 2);
    Mgr().GetPlayerData(1)->CurStarNum = 17;
    Stars(PartyMessages::ItemAddStar, 1, 15);
    EXPECT_EQ(Bubble(1), "+15");
    EXPECT_EQ(Total(1), "17");
    Stars(PartyMessages::ItemAddStar, 3, -4);
    EXPECT_EQ(Bubble(3), "-4");
}

TEST_F(PrizeCupHudTest, TheTurtleMarkerSitsAtTheRollButtonUntilItIsTakenOff) {
    StartCup(1, true);
    PartyHudChannel::Notify(PartyMessages::ActTurtleUI, 2);
    f.Step(1);
    EXPECT_TRUE(Cup()->TurtleShown());
    // A value of -1 takes the marker off.
    PartyHudChannel::Notify(PartyMessages::ActTurtleUI, -1);
    f.Step(1);
    EXPECT_FALSE(Cup()->TurtleShown());
}

// A card type never used on the device shows its explanation even for a computer seat, and the flow waits
// for its OK; then the computer picks a target 1.2 s after the choice opens.
TEST_F(PrizeCupHudTest, AFirstUseWaitsForTheExplanationThenTheComputerAimsAtAnotherSeat) {
    StartCup(1, true);
    Mgr().NowOrderIdx = 1;  // seat 3, a computer seat
    // Read from the manager so that the later checks follow the turn order and do not repeat the
    // seat number.
    const int user = Mgr().GetNowPlayerID();
    ASSERT_TRUE(Mgr().IsAI(user));
    Mgr().NowGameProcess = PartyProcess::ItemUsing;
    MarkUsed(ItemCardType::Missile, false);
    UseCard(ItemCardType::Missile);
    EXPECT_TRUE(Cup()->CardShown());
    Seconds(1.3f);
    EXPECT_TRUE(Cup()->CardGuideShown());
    // The type counts as used as soon as its explanation is on screen, before the OK is pressed.
    EXPECT_TRUE(Profile().GetUseditemCard(ItemCardType::Missile));
    // Far longer than the computer's 1.2 s of choosing, which shows that this delay does not run
    // while the explanation is open.
    Seconds(5.0f);
    EXPECT_TRUE(Cup()->CardGuideShown());
    EXPECT_FALSE(Cup()->TargetChoiceOn());
    ASSERT_TRUE(f.TapChild(PartyForms::PrizeCupHud, "ItemCardUseGuide/BtnOK"));
    f.Step(2);
    EXPECT_FALSE(Cup()->CardGuideShown());
    EXPECT_TRUE(Cup()->TargetChoiceOn());
    // Opening the target choice moves the camera, and does so once.
    EXPECT_EQ(host.cameraMoves, 1);
    for (int s = 0; s < 4; ++s) {
        engine::Button* b = Cup()->TargetButton(s);
        // The user cannot be its own target, so the three other seats show a button.
        EXPECT_EQ(b->gameObject().ActiveSelf(), s != user) << s;
    }
    // Touches on the choice do nothing while a computer seat holds the card.
    Cup()->CancleItemCard();
    EXPECT_TRUE(Cup()->TargetChoiceOn());
    // Together with the two frames after the OK this passes the 1.2 s, so the computer has picked
    // by now.
    Seconds(1.25f);
    EXPECT_FALSE(Cup()->TargetChoiceOn());
    // The card flies, the missile lands, and the next seat's turn starts.
    const int before = Mgr().NowOrderIdx;
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().NowOrderIdx != before; }, 600));
    EXPECT_FALSE(Cup()->CardShown());
}

TEST_F(PrizeCupHudTest, AUsedTargetCardGoesStraightToTheChoiceAndAPersonPicksByTouch) {
    StartCup(2, false);
    // The card is used in the turn's own item phase, which is where no price is due. The shop
    // phase differs, as the test of a bought target card shows.
    Mgr().NowGameProcess = PartyProcess::ItemUsing;
    MarkUsed(ItemCardType::StealStars, true);
    Mgr().GetPlayerData(1)->CurStarNum = 10;
    UseCard(ItemCardType::StealStars);
    Seconds(1.3f);
    EXPECT_FALSE(Cup()->CardGuideShown());
    ASSERT_TRUE(Cup()->TargetChoiceOn());
    // Two people: only the other seat is offered.
    EXPECT_FALSE(Cup()->TargetButton(0)->gameObject().ActiveSelf());
    EXPECT_TRUE(Cup()->TargetButton(1)->gameObject().ActiveSelf());
    // Choosing oneself through a direct call is refused too, so the rule does not rest on the
    // hidden button alone.
    Cup()->ItemSelectPlayer(0);
    EXPECT_TRUE(Cup()->TargetChoiceOn());
    // The button sits inside the target's own star panel, here that of seat 1.
    ASSERT_TRUE(f.TapChild(PartyForms::PrizeCupHud,
                           "PlayerStarsUIHolder/PlayerStarsUI_1/player/img_player/SelectBtn"));
    f.Step(2);
    EXPECT_FALSE(Cup()->TargetChoiceOn());
    // The stars move only after the card has played out, hence the wait. Four stars change hands:
    // seat 0 reaches 4 and seat 1 goes from 10 to 6.
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().GetPlayerData(0)->CurStarNum == 4; }, 300));
    EXPECT_EQ(Mgr().GetPlayerData(1)->CurStarNum, 6);
}

// A card for its own user needs no target, so it goes from being shown to taking effect without a
// choice. The two checks at 1.4 s and 2.0 s bracket the moment at which the shield appears.
TEST_F(PrizeCupHudTest, ASelfCardAppliesAfterItsDelay) {
    StartCup(1, true);
    Mgr().NowGameProcess = PartyProcess::ItemUsing;
    MarkUsed(ItemCardType::Shield, true);
    UseCard(ItemCardType::Shield);
    Seconds(1.4f);
    EXPECT_FALSE(Mgr().GetPlayerData(0)->HaveShield);
    Seconds(0.6f);
    EXPECT_TRUE(Mgr().GetPlayerData(0)->HaveShield);
    EXPECT_FALSE(Cup()->CardShown());
}

struct CancelCase {
    // The phase in which the card is held. It decides where the game goes on after a cancel.
    PartyProcess phase;
    // The suffix of the test's name. gtest requires such suffixes to be unique within the suite
    // and accepts letters and digits.
    const char* name;
};

class CardCancelTest : public PrizeCupHudTest, public ::testing::WithParamInterface<CancelCase> {};

// The set-up and the tap are the same for each phase and only the continuation differs: in
// ItemUsing the turn passes to seat 1, in P1stItemUsing seat 0 keeps it and starts its move, and
// in ItemShopping the shop opens again.
TEST_P(CardCancelTest, CancellingTheTargetChoiceGoesOnByPhase) {
    StartCup(2, false);
    const CancelCase c = GetParam();
    Mgr().NowGameProcess = c.phase;
    Mgr().GetPlayerData(0)->CurStarNum = 9;
    // With the type marked as used there is no explanation, so 1.3 s are enough to reach the
    // target choice.
    MarkUsed(ItemCardType::Hook, true);
    UseCard(ItemCardType::Hook);
    Seconds(1.3f);
    ASSERT_TRUE(Cup()->TargetChoiceOn());
    // Taken before the cancel, so that reopening the shop shows as exactly one more opening.
    const int shopsBefore = host.Opened(PartyForms::CardShop);
    ASSERT_TRUE(f.TapChild(PartyForms::PrizeCupHud, "ItemCardHolder/BtnCancleitem"));
    f.Step(2);
    EXPECT_FALSE(Cup()->CardShown());
    EXPECT_FALSE(Cup()->TargetChoiceOn());
    EXPECT_EQ(Mgr().GetPlayerData(0)->CurStarNum, 9) << "nothing is paid before the target is chosen";
    switch (c.phase) {
        case PartyProcess::ItemUsing:
            EXPECT_EQ(Mgr().GetNowPlayerID(), 1);
            break;
        case PartyProcess::P1stItemUsing:
            EXPECT_EQ(Mgr().GetNowPlayerID(), 0);
            EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
            // The dice start rolling without any press from the test.
            ASSERT_TRUE(f.StepUntil([&] { return Race()->DiceRolling(0); }, 120));
            break;
        case PartyProcess::ItemShopping: {
            EXPECT_EQ(host.Opened(PartyForms::CardShop), shopsBefore + 1);
            // The form takes some frames to become available after it is requested, so its text
            // can't be read at once.
            ASSERT_TRUE(f.StepUntil([&] { return Shop() != nullptr; }, 10));
            EXPECT_EQ(Shop()->StarsText()->GetText(), "9");
            break;
        }
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, CardCancelTest,
                         ::testing::Values(CancelCase{PartyProcess::ItemUsing, "ItemUsing"},
                                           CancelCase{PartyProcess::P1stItemUsing, "P1stItemUsing"},
                                           CancelCase{PartyProcess::ItemShopping, "ItemShopping"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrizeCupHudTest, ABoughtTargetCardIsPaidWhenTheTargetIsChosen) {
    StartCup(2, false);
    Mgr().NowGameProcess = PartyProcess::ItemShopping;
    Mgr().GetPlayerData(0)->CurStarNum = 9;
    MarkUsed(ItemCardType::Turtle, true);
    UseCard(ItemCardType::Turtle);
    Seconds(1.3f);
    ASSERT_TRUE(Cup()->TargetChoiceOn());
    Cup()->ItemSelectPlayer(1);
    f.Step(1);
    // The price leaves the buyer one frame after the choice, while the turtle reaches the target
    // later. Index 4 is the turtle's row in the card table, so the expected value follows the
    // table.
    EXPECT_EQ(Mgr().GetPlayerData(0)->CurStarNum, 9 - Mgr().GetItemCardInfo(4)->Prize);
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().GetPlayerData(1)->HaveTurtle; }, 300));
}

TEST_F(PrizeCupHudTest, AFarSidePersonSeesTheCardTheExplanationAndTheStarPanelTurned) {
    StartCup(2, false);
    // Position 1 in the turn order is seat 1 when two people play, and the next line makes sure of
    // it.
    Mgr().NowOrderIdx = 1;
    ASSERT_EQ(Mgr().GetNowPlayerID(), 1);
    Mgr().NowGameProcess = PartyProcess::ItemUsing;
    MarkUsed(ItemCardType::GetStars, false);
    UseCard(ItemCardType::GetStars);
    // The card holder and the explanation are shared by both seats and turn to whoever holds the
    // card. The star panels below belong to one seat each, so seat 0's panel stays upright.
    EXPECT_FLOAT_EQ(Child("ItemCardHolder")->transform().LocalEulerAngles().z, 180.0f);
    Seconds(1.6f);
    ASSERT_TRUE(Cup()->CardGuideShown());
    EXPECT_FLOAT_EQ(Child("ItemCardUseGuide")->transform().LocalEulerAngles().z, 180.0f);
    EXPECT_FLOAT_EQ(Child("PlayerStarsUIHolder/PlayerStarsUI_1/player")->transform().LocalEulerAngles().z,
                    180.0f);
    EXPECT_FLOAT_EQ(Child("PlayerStarsUIHolder/PlayerStarsUI_0/player")->transform().LocalEulerAngles().z,
                    0.0f);
    ASSERT_TRUE(f.TapChild(PartyForms::PrizeCupHud, "ItemCardUseGuide/BtnOK"));
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().GetPlayerData(1)->CurStarNum >= 10; }, 120));
}

TEST_F(PrizeCupHudTest, AfterAMiniMatchEachPlaceShowsItsStarsAndTheWinnerUsesACard) {
    StartCup(1, true);
    // Both types are marked as used so that no explanation can stop the flow, which nobody here
    // would confirm.
    Profile().SetUseditemCard(ItemCardType::GetStars);
    Profile().SetUseditemCard(ItemCardType::Shield);
    // With every probability at zero except that of row 0, the draw can only give GetStars.
    for (auto& row : *Mgr().ItemCardInfos) row.Probability = 0;
    (*Mgr().ItemCardInfos)[0].Probability = 1;
    // The HUD closes for the mini-match and reopens when it hands its order back.
    QV::UIExtension::CloseUIForm(f.UI(), HudId());
    f.Step(2);
    Mgr().NowGameProcess = PartyProcess::MiniMatch;
    // The list gives seats by finishing place: seat 3 won, then come seats 1 and 0, and seat 2 is
    // last. The Rank_ nodes go by seat, so Rank_3 shows the winner's +8 and Rank_2 the last
    // place's +2.
    Mgr().OnPCMiniGameOver({3, 1, 0, 2});
    f.Step(2);
    // The form that was closed above is gone, so this is a newly opened HUD.
    ASSERT_NE(Cup(), nullptr);
    Seconds(0.5f + 1.3f);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::P1stItemUsing);
    EXPECT_EQ(TextOf("PlayerRankHolder/Rank_3/AddTxt"), "+8");
    EXPECT_EQ(TextOf("PlayerRankHolder/Rank_2/AddTxt"), "+2");
    EXPECT_TRUE(Shown("PlayerRankHolder/Rank_3/FirstItem"));
    EXPECT_FALSE(Shown("PlayerRankHolder/Rank_1/FirstItem"));
    // The winner's card appears only after the ranking has been on show. By now 4.6 s have passed
    // since the HUD came back.
    Seconds(2.8f);
    EXPECT_TRUE(Cup()->CardShown());
    EXPECT_EQ(Cup()->CurCard(), ItemCardType::GetStars);
    // The card applies to the winner, then the winner's turn starts.
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().NowGameProcess == PartyProcess::Chessing; }, 400));
    EXPECT_EQ(Mgr().GetNowPlayerID(), 3);
    // The place alone gave 8 stars, so more than 8 proves that the card was applied before the
    // turn began.
    EXPECT_GT(Mgr().GetPlayerData(3)->CurStarNum, 8);
}

}  // namespace
}  // namespace partyhudtest
