// The race-mode HUD as a message-driven state machine: opening roll, turn roll with bonus and turtle, step
// counter, banner, rank panels, dimming, pause and guide.
#include "tests/game/party/hud/PartyHudTestSupport.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameEntryBase.h"
#include "tests/support/LogCapture.h"

namespace partyhudtest {
namespace {

using QVChessPartyGameForm = QVChessPartyGameForm_Russian;

// A missing object gives -1, which matches neither 0 nor 180, so a wrong child path shows up as a
// failed comparison instead of a crash.
float RotZ(engine::GameObject* o) {
    return o != nullptr ? o->transform().LocalEulerAngles().z : -1.0f;
}
// The cast yields null when the object has no RectTransform. That case and a missing object both
// return (-999, -999), a position no test here expects.
engine::Vector2 Anchored(engine::GameObject* o) {
    auto* r = o != nullptr ? dynamic_cast<engine::RectTransform*>(&o->transform()) : nullptr;
    return r != nullptr ? r->AnchoredPosition() : engine::Vector2{-999, -999};
}

// How the party is filled: the number of people, and whether computer seats take the remaining
// places.
struct OpeningCase {
    int people;
    bool bots;
};

class OpeningRollTest : public PartyHudTest, public ::testing::WithParamInterface<OpeningCase> {};

// Every person must press; the ordering starts 0.8 s after the last value, never after the one before.
TEST_P(OpeningRollTest, TheOrderWaitsForEverySeatsValue) {
    // The guides have to be marked as seen before the party starts. An unseen guide holds the
    // opening show, and StartParty would then wait in vain for seat 0's dice.
    SeeGuides();
    const OpeningCase c = GetParam();
    StartParty(ChassGameMode::EndPoint, c.people, c.bots);
    const int seats = Mgr().PlayerNum;
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Shown(Seat(s)), s < seats) << s;
    EXPECT_TRUE(Race()->BGOn());
    // Computer seats roll by themselves within 1 to 2 s; people do not.
    Seconds(2.1f);
    for (int s = 0; s < seats; ++s) {
        // An entry of 0 means the seat has not rolled. Comparing the two booleans checks both
        // directions: computer seats must have a value by now and people must not.
        EXPECT_EQ(Mgr().NowPlayersOrder[static_cast<std::size_t>(s)] != 0, Mgr().IsAI(s)) << s;
    }
    for (int p = 0; p < c.people; ++p) {
        ASSERT_TRUE(PressRoll(p));
        f.Step(2);
        EXPECT_NE(Mgr().NowPlayersOrder[static_cast<std::size_t>(p)], 0);
        EXPECT_EQ(TextOf(Seat(p) + "/BaseText"),
                  std::to_string(Mgr().NowPlayersOrder[static_cast<std::size_t>(p)]));
        if (p + 1 < c.people) {
            // This wait is longer than the 0.8 s before ordering, so an ordering wrongly started
            // by an earlier press would show here.
            Seconds(1.5f);
            EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::SetOrder) << "ordered after press " << p;
        }
    }
    // A second press of the same seat draws nothing new.
    const std::vector<int> values = Mgr().NowPlayersOrder;
    Race()->RollFinish(0);
    EXPECT_EQ(Mgr().NowPlayersOrder, values);
    // Only the seats in play are copied, as entries past them hold no rolled values to compare.
    std::vector<int> distinct(values.begin(), values.begin() + seats);
    std::sort(distinct.begin(), distinct.end());
    // Sorting puts equal values side by side, so std::unique returns the end only if no two seats
    // share a value.
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "opening values repeat";
    // At 60 frames a second the ordering is due 48 frames after the last press. Two frames have
    // gone by since then, so these 42 stay short of it, and the 12 of the next wait go past it.
    Seconds(0.7f);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::SetOrder);
    Seconds(0.2f);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
    for (int s = 0; s < seats; ++s) EXPECT_FALSE(Shown(Seat(s)));
}

// Two people leave seats 2 and 3 hidden, four fill the table without computer seats, and one
// person plays against three computer seats.
INSTANTIATE_TEST_SUITE_P(Seats, OpeningRollTest,
                         ::testing::Values(OpeningCase{2, false}, OpeningCase{4, false},
                                           OpeningCase{1, true}));

// Seat 1 sits across the screen: its panel, button and rank are turned by 180 degrees and its
// avatar moves from y -74 to 0. Seat 0 shows the unturned layout for comparison, and seat 2 stays
// hidden because no computer seats were asked for.
TEST_F(PartyHudTest, FarSidePeopleSeeTheirPanelTurnedAndComputerSeatsStayUpright) {
    SeeGuides();
    StartParty(ChassGameMode::EndPoint, 2, false);
    EXPECT_FLOAT_EQ(RotZ(Child(Seat(1) + "/player")), 180.0f);
    EXPECT_FLOAT_EQ(RotZ(Child(Seat(1) + "/btn")), 180.0f);
    EXPECT_FLOAT_EQ(RotZ(Child("PlayerRankHolder/Rank_1")), 180.0f);
    EXPECT_EQ(Anchored(Child(Seat(1) + "/player")), (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(RotZ(Child(Seat(0) + "/player")), 0.0f);
    EXPECT_EQ(Anchored(Child(Seat(0) + "/player")), (engine::Vector2{0, -74}));
    EXPECT_FALSE(Shown(Seat(2)));
}

TEST_F(PartyHudTest, ComputerSeatsRollButtonsIgnoreTouches) {
    SeeGuides();
    StartParty(ChassGameMode::EndPoint, 1, true);
    // Seat 1 is included on purpose: with a person on it the panel would be turned, with a
    // computer it keeps seat 0's layout. The name keys count from 1, so seat 1 shows LUDO.bot2.
    for (int s = 1; s < 4; ++s) {
        auto* btn = Child(Seat(s) + "/btn")->GetComponent<engine::Button>();
        EXPECT_FALSE(btn->Interactable()) << s;
        EXPECT_FLOAT_EQ(RotZ(Child(Seat(s) + "/player")), 0.0f);
        EXPECT_EQ(Anchored(Child(Seat(s) + "/player")), (engine::Vector2{0, -74}));
        EXPECT_EQ(TextOf(Seat(s) + "/player/PlayerTxt"),
                  PartyHudViews::Localized("LUDO.bot" + std::to_string(s + 1)));
    }
    EXPECT_TRUE(Child(Seat(0) + "/btn")->GetComponent<engine::Button>()->Interactable());
    // The tap itself has to go through, so the result to check is the value below. Computer seats
    // roll after 1 s at the earliest, so within these few frames only the tap could have changed
    // it from 0.
    ASSERT_TRUE(PressRoll(1));
    f.Step(2);
    EXPECT_EQ(Mgr().NowPlayersOrder[1], 0);
}

// The hand-over is the time in seconds from the press until the rolling seat's avatar disappears.
struct BonusCase {
    int bonus;
    float handOver;
};

class TurnRollTest : public PartyHudTest, public ::testing::WithParamInterface<BonusCase> {};

// The avatar leaves when the wait before the hand-over has passed: 1 s without bonus, 1.8 s with one.
TEST_P(TurnRollTest, BonusStepsShowForAMomentAndDelayTheHandOver) {
    SeeGuides();
    const BonusCase c = GetParam();
    StartAtFirstTurn(ChassGameMode::EndPoint, 4, false);
    // A short walk that ends on a plain square.
    Mgr().NormalDiceNums = {1};
    Mgr().CheatDiceNums = {1};
    // The bonus is stored per seat, so only seat 0 gets one.
    Mgr().AddScore = std::array<int, 4>{c.bonus, 0, 0, 0};
    // The press is the first of the tap's two frames.
    ASSERT_TRUE(PressRoll(0));
    int frames = 1;
    const int die = Race()->LeftStep();
    ASSERT_GE(die, 1);
    EXPECT_EQ(Shown(Seat(0) + "/BaseText/AddText"), c.bonus != 0);
    if (c.bonus != 0) {
        EXPECT_EQ(TextOf(Seat(0) + "/BaseText/AddText"), "+" + std::to_string(c.bonus));
    }
    // The total is known at once, while the counter shows the bare die until the bonus text goes.
    // With a die of 1 and a bonus of 2, NowDiceNum is already 3 and LeftStep still 1.
    EXPECT_EQ(Mgr().NowDiceNum, die + c.bonus);
    // The cap of 300 frames ends the loop if the avatar never leaves; the time check after it then
    // fails.
    while (Shown(Seat(0) + "/player") && frames < 300) {
        f.Step(1);
        ++frames;
        // The bonus is folded into the counter after 0.8 s, which is frame 48. The checks sit one
        // frame to each side of it, so rounding in the summed frame times can't upset them.
        if (c.bonus != 0 && frames == 47) {
            EXPECT_TRUE(Shown(Seat(0) + "/BaseText/AddText"));
            EXPECT_EQ(Race()->LeftStep(), die);
        }
        if (c.bonus != 0 && frames == 49) {
            EXPECT_FALSE(Shown(Seat(0) + "/BaseText/AddText"));
            EXPECT_EQ(Race()->LeftStep(), die + c.bonus);
        }
    }
    // A hand-over of 1 s is 60 frames and one of 1.8 s is 108; one and a half frames of slack
    // cover the rounding.
    EXPECT_NEAR(frames / 60.0f, c.handOver, 1.5f / 60.0f);
    // Then the background clears and the pawn walks; the counter counts the squares down and hides at 0.
    ASSERT_TRUE(f.StepUntil([&] { return Mgr().GetPlayerData(0)->IsMoving; }, 120));
    EXPECT_FALSE(Race()->BGOn());
    // The walk must have been seen starting first, or this wait would succeed at once on a pawn
    // that has not moved yet.
    ASSERT_TRUE(f.StepUntil([&] { return !Mgr().GetPlayerData(0)->IsMoving; }, 600));
    f.Step(2);
    EXPECT_EQ(Race()->LeftStep(), 0);
    EXPECT_FALSE(Shown(Seat(0) + "/BaseText"));
}

INSTANTIATE_TEST_SUITE_P(Bonus, TurnRollTest, ::testing::Values(BonusCase{0, 1.0f}, BonusCase{2, 1.8f}));

TEST_F(PartyHudTest, ATurtledSeatRollsOneAndTheTurtleComesOffAfterTheRoll) {
    SeeGuides();
    StartAtFirstTurn(ChassGameMode::EndPoint, 4, false);
    Mgr().GetPawn(0)->ActTurtle(true);
    // Both dice lists hold only 6, so a roll of 1 can come only from the turtle. The bonus still
    // counts on top: 1 + 1 gives the 2 checked below.
    Mgr().CheatDiceNums = {6};
    Mgr().NormalDiceNums = {6};
    Mgr().AddScore = std::array<int, 4>{1, 0, 0, 0};
    ASSERT_TRUE(PressRoll(0));
    f.Step(1);
    EXPECT_EQ(Race()->LeftStep(), 1);
    EXPECT_EQ(Mgr().NowDiceNum, 2);
    Seconds(2.0f);
    EXPECT_FALSE(Mgr().GetPlayerData(0)->HaveTurtle);
    // Collects the turtle messages in the order they were sent: the first names seat 0, which got
    // the turtle, and the last carries -1 once it is off.
    std::vector<int> turtle;
    for (const auto& m : channel)
        if (m.Name == PartyMessages::ActTurtleUI) turtle.push_back(m.Value);
    ASSERT_FALSE(turtle.empty());
    EXPECT_EQ(turtle.front(), 0);
    EXPECT_EQ(turtle.back(), -1);
}

TEST_F(PartyHudTest, RollPressesOutsideTheSeatsTurnRollNothing) {
    SeeGuides();
    StartAtFirstTurn(ChassGameMode::EndPoint, 4, false);
    // Calling RollFinish directly bypasses the button, so it is the form itself that has to refuse
    // a seat whose turn it is not. The second direct call, after seat 0 has rolled, checks the
    // same for a repeated roll in one turn.
    Race()->RollFinish(2);
    EXPECT_EQ(Mgr().NowDiceNum, 0);
    ASSERT_TRUE(PressRoll(0));
    f.Step(1);
    const int rolled = Mgr().NowDiceNum;
    Race()->RollFinish(0);
    EXPECT_EQ(Mgr().NowDiceNum, rolled);
}

TEST_F(PartyHudTest, TheBannerShowsTheTitleWithSpacesAndStartsTheMiniGame) {
    SeeGuides();
    StartAtFirstTurn(ChassGameMode::EndPoint, 1, true);
    appfw::LocalizationComponent* words = QV::GameEntryBase::Localization();
    ASSERT_NE(words, nullptr);
    // The dictionary loaded by the fixture may already hold this key. All strings are dropped
    // then, so the title added next is the one the banner reads.
    if (words->HasRawString("GameTitle.Tictactoe")) words->RemoveAllRawStrings();
    words->AddRawString("GameTitle.Tictactoe", "Tic/Tac/Toe");
    Mgr().NowMiniGame = 1005;
    // The state is set by hand and the message sent directly, which saves playing a whole round to
    // reach the mini-match.
    Mgr().NowGameProcess = PartyProcess::MiniMatch;
    PartyMessage banner;
    banner.Name = PartyMessages::StartMiniGame;
    PartyHudChannel::Notify(banner);
    f.Step(2);
    EXPECT_TRUE(Race()->BannerShown());
    EXPECT_EQ(TextOf("MIniMatch/Image/GameTxt"), "Tic Tac Toe");
    // The order matters: after about 2.4 s the HUD is still open and nothing has started, by 2.6 s
    // the HUD has been closed, and only after that does the mini-game start, by 3.2 s.
    Seconds(2.4f);
    EXPECT_TRUE(host.miniGames.empty());
    EXPECT_TRUE(f.IsOpen(PartyForms::RaceHud));
    Seconds(0.2f);
    EXPECT_EQ(host.closed.back(), PartyForms::RaceHud);
    Seconds(0.6f);
    EXPECT_EQ(host.miniGames, std::vector<int>{1005});
}

TEST_F(PartyHudTest, RankPanelsAppearInFinishingOrderWithEachPlacesBonus) {
    SeeGuides();
    StartAtFirstTurn(ChassGameMode::EndPoint, 1, true);
    // The HUD closes for the mini-match and reopens when it hands its order back.
    QV::UIExtension::CloseUIForm(f.UI(), HudId());
    f.Step(2);
    Mgr().NowGameProcess = PartyProcess::MiniMatch;
    // The list holds seats by finishing place: seat 2 won and seat 1 came last.
    Mgr().OnEPMiniGameOver({2, 0, 3, 1});
    f.Step(2);
    ASSERT_NE(Race(), nullptr);
    Seconds(0.5f);
    const int order[4] = {2, 0, 3, 1};
    // Each pass checks one moment: the panels of places 0 to i are active and the later ones are
    // not yet, then 0.4 s go by until the next one. The bonus is 3 minus the place, so seat 2
    // shows +3 and seat 1 shows +0.
    for (int i = 0; i < 4; ++i) {
        f.Step(1);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Race()->RankPanel(order[k])->gameObject().ActiveSelf(), k <= i)
                << "place " << k << " at step " << i;
        }
        EXPECT_EQ(TextOf("PlayerRankHolder/Rank_" + std::to_string(order[i]) + "/AddTxt"),
                  "+" + std::to_string(3 - i));
        Seconds(0.4f);
    }
    // 4 s after they started, the winner's turn begins and the panels fade away.
    Seconds(2.5f);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
    // Seat 2 won the mini-game, so its dice must be the ones to roll first.
    ASSERT_TRUE(f.StepUntil([&] { return Race()->DiceRolling(2); }, 120));
    EXPECT_FALSE(Shown("PlayerRankHolder"));
}

TEST_F(PartyHudTest, DimmingToTheStateItHasCallsTheCallbackAtOnce) {
    SeeGuides();
    StartParty(ChassGameMode::EndPoint, 4, false);
    ASSERT_TRUE(Race()->BGOn());
    int calls = 0;
    Race()->SetBGAct(true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // This is a real change of state, so the callback waits for the fade: the count stays at 1
    // here and reaches 2 within the next 0.25 s.
    Race()->SetBGAct(false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    Seconds(0.25f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Race()->BGOn());
    Race()->SetBGAct(false, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    // A fade cut short by the opposite one still calls its callback.
    Race()->SetBGAct(true, [&] { ++calls; });
    Race()->SetBGAct(false, [&] { ++calls; });
    // Only the interrupted fade has reported so far. The one that replaced it reports when it
    // ends, which makes 5.
    EXPECT_EQ(calls, 4);
    Seconds(0.25f);
    EXPECT_EQ(calls, 5);
}

// The pause holds every wait of the match: the computer seats' rolls, the form's timers and the party's.
TEST_F(PartyHudTest, ThePauseHoldsEveryTimerOfTheParty) {
    SeeGuides();
    StartParty(ChassGameMode::EndPoint, 1, true);
    ASSERT_TRUE(f.TapChild(PartyForms::RaceHud, "BgImage/BtnPause"));
    f.Step(2);
    EXPECT_TRUE(Race()->PauseShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // Read after the pause has taken hold, so any later difference means that the party's clock
    // ran on during it.
    const double partyNow = Mgr().Timers().Now();
    // Computer seats roll within 2 s when time runs, so after 5 s an unpaused wait would have
    // given them values.
    f.H().Seconds(5.0f);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(Mgr().NowPlayersOrder[static_cast<std::size_t>(s)], 0) << s;
    EXPECT_DOUBLE_EQ(Mgr().Timers().Now(), partyNow);
    ASSERT_TRUE(f.TapChild(PartyForms::RaceHud, "PauseForm/Center/ImgBg/BtnContinue"));
    Seconds(0.4f);
    EXPECT_FALSE(Race()->PauseShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Covers the longest computer wait of 2 s in full, so every computer seat must have rolled
    // whatever part of its wait was left.
    Seconds(2.1f);
    for (int s = 1; s < 4; ++s) EXPECT_NE(Mgr().NowPlayersOrder[static_cast<std::size_t>(s)], 0) << s;
}

TEST_F(PartyHudTest, AgainRestartsThePartyAndHomeLeavesIt) {
    SeeGuides();
    StartParty(ChassGameMode::EndPoint, 1, true);
    ASSERT_TRUE(f.TapChild(PartyForms::RaceHud, "BgImage/BtnPause"));
    f.Step(2);
    ASSERT_TRUE(f.TapChild(PartyForms::RaceHud, "PauseForm/Center/ImgBg/BtnAgain"));
    ASSERT_TRUE(f.StepUntil([&] { return Count(PartyMessages::ReStart) == 1; }, 120));
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::SetOrder);
    // The HUD can be absent during the restart, so the form is tested before its dice. Only when
    // the new opening roll is up is the pause opened again for the Home button.
    ASSERT_TRUE(f.StepUntil([&] { return Race() != nullptr && Race()->DiceRolling(0); }, 120));
    ASSERT_TRUE(f.TapChild(PartyForms::RaceHud, "BgImage/BtnPause"));
    f.Step(2);
    ASSERT_TRUE(f.TapChild(PartyForms::RaceHud, "PauseForm/Center/ImgBg/BtnHome"));
    Seconds(0.4f);
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::None);
    EXPECT_FALSE(f.IsOpen(PartyForms::RaceHud));
    EXPECT_TRUE(f.IsOpen(10001));
    // The pause had set the time scale to 0; leaving by Home has to restore it, or whatever
    // follows would stand still.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Each mode's HUD shows its own guide until its OK: the board waits for it, the OK starts the opening show
// (whose end starts the opening roll), and the next party of the mode starts by itself.
TEST_F(PartyHudTest, TheGuideHoldsTheOpeningShowUntilItsOkHasBeenPressedOnce) {
    struct Case {
        ChassGameMode mode;
        int hud;
    };
    // Both flags are cleared here instead of calling SeeGuides, because this test needs the guides
    // to appear.
    Profile().SetChessPartyGuide(0);
    Profile().SetChessPrizeCupGuide(0);
    for (Case c : {Case{ChassGameMode::EndPoint, PartyForms::RaceHud},
                   Case{ChassGameMode::PrizeCup, PartyForms::PrizeCupHud}}) {
        SCOPED_TRACE(c.hud);
        const bool race = c.mode == ChassGameMode::EndPoint;
        // StartParty can't be used here: it waits for seat 0's dice, which the guide holds back.
        const auto start = [&] {
            Mgr().InitChessGame(1, true);
            if (race) {
                Mgr().StartEndPointGame();
            } else {
                Mgr().StartPrizeCupGame();
            }
        };
        // The host and the recorded messages live as long as the test, so each mode starts
        // counting from zero.
        host.shows = 0;
        channel.clear();
        start();
        ASSERT_TRUE(f.StepUntil([&] { return Race() != nullptr; }, 30));
        EXPECT_TRUE(Race()->GuideShown());
        // Without a guide the show would start after 0.5 s, so no show after 3 s means that the
        // guide is holding it.
        Seconds(3.0f);
        EXPECT_EQ(host.shows, 0);
        EXPECT_EQ(Count(PartyMessages::SetOrder), 0);
        EXPECT_FALSE(Race()->DiceRolling(0));
        ASSERT_TRUE(f.TapChild(c.hud, "Guide/BtnOk"));
        f.Step(2);
        EXPECT_FALSE(Race()->GuideShown());
        // The test host ends the show at once, so the opening roll's message and the rolling dice
        // follow within these two frames.
        EXPECT_EQ(host.shows, 1);
        EXPECT_EQ(Count(PartyMessages::SetOrder), 1);
        EXPECT_TRUE(Race()->DiceRolling(0));
        EXPECT_EQ(Profile().ChessPartyGuide(), 1);
        // The race runs first, so its OK must leave the prize-cup flag at 0. In the second pass
        // both flags are 1, as the race flag was set in the first.
        EXPECT_EQ(Profile().ChessPrizeCupGuide(), race ? 0 : 1);

        // Seen: the next party of the mode shows no guide and starts its show 0.5 s after the board.
        Mgr().BackHome();
        // The old HUD has to be gone before the next start, or the wait for a form would find it
        // at once and the guide check would look at the wrong one.
        QV::UIExtension::CloseUIForm(f.UI(), c.hud);
        f.Step(2);
        start();
        ASSERT_TRUE(f.StepUntil([&] { return Race() != nullptr; }, 30));
        EXPECT_FALSE(Race()->GuideShown());
        // Forty frames leave some room over the 30 that make up 0.5 s. The count of 2 includes the
        // show that followed the OK.
        ASSERT_TRUE(f.StepUntil([&] { return host.shows == 2; }, 40));
        Mgr().BackHome();
        QV::UIExtension::CloseUIForm(f.UI(), c.hud);
        f.Step(2);
    }
}

}  // namespace
}  // namespace partyhudtest
