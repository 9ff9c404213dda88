// The HUDs driving whole parties: one scripted person pressing the dice and three computer seats play a
// race to its winner with the mini-games stood in by a finishing order; and PNG frames of both HUDs
// mid-turn and of the card shop.
#include "tests/game/party/hud/PartyHudTestSupport.h"

#include "tests/support/LogCapture.h"

namespace partyhudtest {
namespace {

TEST_F(PartyHudTest, ARaceWithOnePersonAndThreeComputerSeatsPlaysToItsWinner) {
    testsupport::LogCapture log;
    SeeGuides();
    bool miniGame = false;
    int miniGames = 0;
    int presses = 0;
    host.onMiniGame = [&](int, int) { miniGame = true; };
    StartParty(ChassGameMode::EndPoint, 1, true);
    for (int frame = 0; frame < 60 * 60 * 10 && Mgr().NowGameProcess != PartyProcess::GameWin; ++frame) {
        if (miniGame) {
            miniGame = false;
            ++miniGames;
            Mgr().OnPartyResultFormOpened();
            Mgr().OnEPMiniGameOver(
                {miniGames % 4, (miniGames + 1) % 4, (miniGames + 2) % 4, (miniGames + 3) % 4});
        }
        // Longer dice make a shorter race.
        if (Mgr().NowGameProcess == PartyProcess::Chessing) Mgr().NormalDiceNums = {4, 5, 6};
        QVChessPartyGameForm_Russian* hud = Race();
        if (hud != nullptr && hud->DiceRolling(0) && Shown(Seat(0) + "/btn") && !hud->PauseShown()) {
            const bool opening =
                Mgr().NowGameProcess == PartyProcess::SetOrder && Mgr().NowPlayersOrder[0] == 0;
            const bool turn = Mgr().NowGameProcess == PartyProcess::Chessing && Mgr().GetNowPlayerID() == 0;
            if (opening || turn) {
                ASSERT_TRUE(PressRoll(0));
                ++presses;
            }
        }
        f.Step(1);
    }
    ASSERT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
    EXPECT_GT(miniGames, 0);
    EXPECT_GT(presses, 1);
    EXPECT_EQ(host.Opened(PartyForms::FinalResult), 1);
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

// Every seat a computer seat: the prize-cup HUD and the card shop carry the cards, targets, stars and
// shop visits of a whole party to its winner.
TEST_F(PartyHudTest, APrizeCupPartyOfComputerSeatsPlaysToItsWinnerThroughTheHuds) {
    testsupport::LogCapture log;
    SeeGuides();
    for (int t = 0; t < 8; ++t) Profile().SetUseditemCard(static_cast<ItemCardType>(t));
    bool miniGame = false;
    int miniGames = 0;
    host.onMiniGame = [&](int, int) { miniGame = true; };
    StartParty(ChassGameMode::PrizeCup, 1, true);
    // Seat 0 rolls its opening value through the HUD; from then on the party plays itself.
    ASSERT_TRUE(PressRoll(0));
    Mgr().BuyPrizeStarsNum = 20;
    for (int frame = 0; frame < 60 * 60 * 20 && Mgr().NowGameProcess != PartyProcess::GameWin; ++frame) {
        if (miniGame) {
            miniGame = false;
            ++miniGames;
            Mgr().OnPartyResultFormOpened();
            Mgr().OnPCMiniGameOver({(miniGames + 1) % 4, miniGames % 4, (miniGames + 2) % 4, (miniGames + 3) % 4});
        }
        // Seat 0 is a person: it rolls, aims at the next seat and leaves the shop.
        if (QVChessPartyGameForm_Russian* hud = Race(); hud != nullptr && Mgr().GetNowPlayerID() == 0) {
            if (Mgr().NowGameProcess == PartyProcess::Chessing && hud->DiceRolling(0) && Shown(Seat(0) + "/btn")) {
                ASSERT_TRUE(PressRoll(0));
            } else if (Cup() != nullptr && Cup()->TargetChoiceOn()) {
                Cup()->ItemSelectPlayer(1);
            } else if (Shop() != nullptr) {
                Shop()->OnCancleTouch();
            }
        }
        f.Step(1);
    }
    ASSERT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
    EXPECT_GT(Count(PartyMessages::UsingItem), 0);
    EXPECT_GT(miniGames, 0);
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

TEST_F(PartyHudTest, FramesOfBothHudsMidTurnAndOfTheCardShop) {
    testsupport::LogCapture log;
    SeeGuides();
    QV::UIExtension::CloseUIForm(f.UI(), 10001);
    StartAtFirstTurn(ChassGameMode::EndPoint, 2, true);
    Seconds(0.3f);
    f.SavePng("PartyHud_Race_MidTurn");
    Mgr().AddScore = std::array<int, 4>{2, 0, 0, 0};
    ASSERT_TRUE(PressRoll(0));
    Seconds(0.2f);
    f.SavePng("PartyHud_Race_Rolled");

    Mgr().SetHost(nullptr);
    Mgr().ResetState();
    Mgr().SetHost(&host);
    Mgr().SetBoards(partytest::LoadBoard(ChassGameMode::EndPoint),
                    partytest::LoadBoard(ChassGameMode::PrizeCup));
    Mgr().SetItemCardRows(partytest::LoadCardRows());
    QV::UIExtension::CloseUIForm(f.UI(), PartyForms::RaceHud);
    f.Step(2);
    channel.clear();
    StartAtFirstTurn(ChassGameMode::PrizeCup, 2, true);
    const int stars[4] = {7, 3, 12, 5};
    const int squares[4] = {5, 2, 9, 14};
    for (int s = 0; s < 4; ++s) {
        ChessPlayerEntityData_Russian& d = *Mgr().GetPlayerData(s);
        d.CurStarNum = stars[s];
        d.NowInMapIdx = squares[s];
        d.NowPosition = Mgr().GetMapPoint(squares[s])->Pos;
        PartyHudChannel::Notify(PartyMessages::AddAllStars, s);
    }
    PartyMessage step;
    step.Name = PartyMessages::AddStepStar;
    step.Stars = {0, 1};
    step.HasStars = true;
    for (int k = 0; k < 3; ++k) PartyHudChannel::Notify(step);
    Profile().SetUseditemCard(ItemCardType::Hook);
    Mgr().NowGameProcess = PartyProcess::ItemUsing;
    PartyHudChannel::Notify(PartyMessages::UsingItem, static_cast<int>(ItemCardType::Hook));
    Seconds(1.4f);
    f.SavePng("PartyHud_PrizeCup_MidTurn");

    Cup()->CancleItemCard();
    Mgr().NowOrderIdx = 0;
    Mgr().GetPlayerData(0)->CurStarNum = 4;
    Mgr().NowGameProcess = PartyProcess::ItemShopping;
    host.OpenForm(PartyForms::CardShop, 0, {});
    Seconds(0.5f);
    f.SavePng("PartyHud_CardShop");
    for (const std::string& e : log.errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace partyhudtest
