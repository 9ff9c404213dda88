// The party through its screens in the running frame: the set-up pages, a whole race party with real
// mini-games to the final result (Again and Exit), the rating once per profile, the party pause's Home and
// the pause holding every party wait; the board's shines, road lights and prize box; PNG frames of the set-up
// screen, the board and the final result.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/ui/UIForm.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIExtension.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/QVChessPartyGameForm_Russian.h"
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyPawn.h"
#include "game/party/party/PartyStage_Russian.h"
#include "game/party/party/QVChessPartyOverForm_Russian.h"
#include "game/party/party/QVPartyGameSelectForm_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"
#include "tests/game/party/party/PartyFrameSupport.h"
#include "tests/game/party/party/PartyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kSetup = static_cast<int>(UIFormId::QVPartyGameSelectForm);
constexpr int kFinal = static_cast<int>(UIFormId::QVChessPartyOverForm);
constexpr int kPause = static_cast<int>(UIFormId::QVPartyGamePauseForm);
constexpr int kResult = static_cast<int>(UIFormId::PartyGameEndForm);
constexpr int kHome = static_cast<int>(UIFormId::HomeForm);
constexpr int kRate = static_cast<int>(UIFormId::RateForm);
constexpr int kGuide = static_cast<int>(UIFormId::GameGuideForm);

class PartyScreens : public ::testing::Test {
protected:
    void SetUp() override { PartyStage_Russian::SetAutoplay(false); }
    void TearDown() override {
        MapMgr_Russian::Instance().ResetState();
        PartyStage_Russian::SetAutoplay(false);
        SeatRoster::SetAutoplay(false);
        engine::Time::SetTimeScale(1.0f);
        Mgr().SetHost(nullptr);
        Mgr().ResetState();
    }
    // The mini-games' guides seen are this test's own.
    partytest::TempPreferences prefs;
    static ChessPartyGameMgr_Russian& Mgr() { return ChessPartyGameMgr_Russian::Instance(); }

    static bool OpenSetup(GameFrameFixture& f) {
        UIExtension::OpenUIForm(f.UI(), kSetup);
        return f.StepUntil([&] { return f.IsOpen(kSetup); }, 10);
    }
    static QVPartyGameSelectForm_Russian* Setup(GameFrameFixture& f) {
        return f.FormLogic<QVPartyGameSelectForm_Russian>(kSetup);
    }
    static bool Tap(GameFrameFixture& f, int form, const std::string& path) {
        // The pages' buttons grow in over up to 0.5 s.
        f.Step(40);
        const bool ok = f.TapChild(form, path);
        f.Step(2);
        return ok;
    }
    // Two people on the prize-cup board, past the opening show.
    static bool StartCup(GameFrameFixture& f) {
        GameRuningTimeData_Russian::Instance().PlayerData->SetChessPrizeCupGuide(1);
        if (!OpenSetup(f)) return false;
        for (const char* path : {"BgImage/SelectMap/MapHolder/MapBtn1", "BgImage/SelectPlayer/Center/Select/BtnPlayer2",
                                 "BgImage/SelectBot/Center/Select/BtnNo"}) {
            if (!Tap(f, kSetup, path)) return false;
        }
        return f.StepUntil([] { return PartyStage_Russian::Current() != nullptr &&
                                       PartyStage_Russian::Current()->BoardShown() &&
                                       !PartyStage_Russian::Current()->CamShowing(); },
                           60 * 10);
    }
    static bool PageShown(GameFrameFixture& f, const char* page) {
        appfw::UIForm* form = f.Form(kSetup);
        engine::Transform* t =
            form ? form->Logic()->transform().Find(std::string("BgImage/") + page) : nullptr;
        return t != nullptr && t->gameObject().ActiveSelf();
    }
};

TEST_F(PartyScreens, OnePersonStartsARaceWithThreeComputerSeatsWithoutTheQuestion) {
    GameFrameFixture f(3);
    testsupport::LogCapture log;
    ASSERT_TRUE(OpenSetup(f));
    f.Step(20);
    EXPECT_TRUE(PageShown(f, "SelectMap"));
    EXPECT_FALSE(PageShown(f, "SelectPlayer"));
    f.SavePng("party_setup_mode");
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectMap/MapHolder/MapBtn0"));
    EXPECT_TRUE(PageShown(f, "SelectPlayer"));
    EXPECT_EQ(Setup(f)->GameMode(), ChassGameMode::EndPoint);
    f.Step(40);
    f.SavePng("party_setup_people");
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectPlayer/Center/Select/BtnPlayer1"));
    EXPECT_FALSE(f.IsOpen(kSetup));
    const PartyStateView v = PartyStateQuery::Get();
    EXPECT_EQ(v.NowGameProcess, PartyProcess::SetOrder);
    EXPECT_EQ(v.CurMode, ChassGameMode::EndPoint);
    EXPECT_EQ(v.PlayerNum, 4);
    EXPECT_EQ(v.HumanPlayerNum, 1);
    EXPECT_TRUE(v.PlayWithBot);
    f.Step(60);
    ASSERT_NE(PartyStage_Russian::Current(), nullptr);
    EXPECT_TRUE(PartyStage_Russian::Current()->BoardShown());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(PartyScreens, TwoOrThreePeopleAreAskedAndBackKeepsTheMode) {
    GameFrameFixture f(4);
    // The HUD's how-to-play was seen, so the frame below shows the board.
    GameRuningTimeData_Russian::Instance().PlayerData->SetChessPrizeCupGuide(1);
    ASSERT_TRUE(OpenSetup(f));
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectMap/MapHolder/MapBtn1"));
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectPlayer/Center/Select/BtnPlayer3"));
    EXPECT_TRUE(PageShown(f, "SelectBot"));
    f.Step(40);
    f.SavePng("party_setup_bots");
    ASSERT_TRUE(Tap(f, kSetup, "BtnBack"));
    EXPECT_TRUE(PageShown(f, "SelectPlayer"));
    EXPECT_EQ(Setup(f)->CurrentPage(), QVPartyGameSelectForm_Russian::SelectPage::Player);
    EXPECT_EQ(Setup(f)->GameMode(), ChassGameMode::PrizeCup);
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectPlayer/Center/Select/BtnPlayer2"));
    EXPECT_TRUE(PageShown(f, "SelectBot"));
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectBot/Center/Select/BtnNo"));
    const PartyStateView v = PartyStateQuery::Get();
    EXPECT_EQ(v.CurMode, ChassGameMode::PrizeCup);
    EXPECT_EQ(v.PlayerNum, 2);
    EXPECT_EQ(v.HumanPlayerNum, 2);
    EXPECT_FALSE(v.PlayWithBot);
    f.Step(120);
    f.SavePng("party_board_cup");
}

TEST_F(PartyScreens, FourPeopleNeverSeeTheQuestionAndBackFromTheModePageGoesHome) {
    {
        GameFrameFixture f(5);
        ASSERT_TRUE(OpenSetup(f));
        ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectMap/MapHolder/MapBtn0"));
        ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectPlayer/Center/Select/BtnPlayer4"));
        EXPECT_EQ(PartyStateQuery::Get().PlayerNum, 4);
        EXPECT_FALSE(PartyStateQuery::Get().PlayWithBot);
        EXPECT_EQ(PartyStateQuery::Get().HumanPlayerNum, 4);
    }
    Mgr().ResetState();
    GameFrameFixture f(6);
    ASSERT_TRUE(OpenSetup(f));
    ASSERT_TRUE(Tap(f, kSetup, "BtnBack"));
    f.Step(5);
    EXPECT_FALSE(f.IsOpen(kSetup));
    EXPECT_TRUE(f.IsOpen(kHome));
    EXPECT_FALSE(PartyStateQuery::InParty());
}

// A race party of one scripted person and three computer seats; the mini-games are the frame's test game
// played by computer seats, each through its party result form back to the board.
TEST_F(PartyScreens, AWholeRacePartyPlaysThroughItsMiniGamesToTheFinalResultAgainAndExit) {
    GameFrameFixture f(11);
    testsupport::LogCapture log;
    // The mini-games' guides and maps, as the start-up loads them. The frame's test game stands in for a
    // game whose guide pictures are not drawn yet: its guide counts as seen.
    partytest::LoadGuidesAndMaps();
    {
        const QVGameInfo& stood = *GameRuningTimeData_Russian::Instance().GameInfoDic.at(
            static_cast<int>(testgame::kTapDuelType));
        MapMgr_Russian& maps = MapMgr_Russian::Instance();
        const QVMapsInfo* map = maps.GameCanSelectMap(stood.Id()) ? maps.GetNowMap(stood.Id()) : nullptr;
        PreferenceExtension::Store().SetInt(GameGuide_Russian::GuideKey(stood, map != nullptr ? map->EntityID : 0),
                                            1);
    }
    SeatRoster::SetAutoplay(true);
    // The rating is tested on its own; here the final frame shows the form alone. The guides were seen.
    GameRuningTimeData_Russian::Instance().PlayerData->SetHasRate(1);
    GameRuningTimeData_Russian::Instance().PlayerData->SetChessPartyGuide(1);
    ASSERT_TRUE(OpenSetup(f));
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectMap/MapHolder/MapBtn0"));
    ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectPlayer/Center/Select/BtnPlayer1"));
    int miniGames = 0;
    int presses = 0;
    int handBacks = 0;
    int guides = 0;
    bool boardShot = false;
    bool inMini = false;
    bool resultSeen = false;
    const bool won = f.StepUntil(
        [&] {
            const bool mini = f.CurrentProcedure<ProcedureMain>() != nullptr;
            if (mini && !inMini) ++miniGames;
            inMini = mini;
            const bool result = f.IsOpen(kResult);
            if (resultSeen && !result) ++handBacks;
            resultSeen = result;
            if (!boardShot && Mgr().RoundCount == 3 && Mgr().NowGameProcess == PartyProcess::Chessing) {
                f.SavePng("party_board_race");
                boardShot = true;
            }
            // A mini-game's first party play shows its guide; closing it starts the game.
            if (f.IsOpen(kGuide) && f.TapChild(kGuide, "GuideClose")) ++guides;
            // The person in seat 0 presses its die on the race HUD: the opening roll and each of its turns.
            auto* hud = f.FormLogic<QVChessPartyGameForm_Russian>(PartyForms::RaceHud);
            if (hud != nullptr && hud->DiceRolling(0) && !hud->PauseShown()) {
                const bool opening =
                    Mgr().NowGameProcess == PartyProcess::SetOrder && Mgr().NowPlayersOrder[0] == 0;
                const bool turn =
                    Mgr().NowGameProcess == PartyProcess::Chessing && Mgr().GetNowPlayerID() == 0;
                if ((opening || turn) &&
                    f.TapChild(PartyForms::RaceHud, "BgImage/PlayerUIHolder/PartyPlayerUI_0/btn"))
                    ++presses;
            }
            return f.IsOpen(kFinal);
        },
        60 * 60 * 20);
    if (!won) {
        for (const Notice& n : f.Notices()) std::printf("%d %s\n", n.channel, n.message.c_str());
        std::printf("main %d result %d countdown %d minis %d\n",
                    f.CurrentProcedure<ProcedureMain>() != nullptr, f.IsOpen(kResult), f.IsOpen(10010),
                    miniGames);
    }
    ASSERT_TRUE(won) << "phase " << static_cast<int>(Mgr().NowGameProcess) << " round " << Mgr().RoundCount;
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::GameWin);
    EXPECT_GE(miniGames, 1);
    EXPECT_GT(presses, 1);
    EXPECT_GE(handBacks, 1);
    EXPECT_LE(guides, miniGames);
    EXPECT_EQ(Mgr().MinigameCount, miniGames);
    const int winner = std::any_cast<int>(*f.OpenedWith(kFinal)) - 1;
    ASSERT_GE(winner, 0);
    EXPECT_TRUE(Mgr().ChackGameOver(Mgr().GetPlayerData(winner)->NowInMapIdx) ||
                Mgr().GetPlayerData(winner)->NowInMapIdx == Mgr().MapPointsCount - 1);
    f.Step(60 * 3);
    f.SavePng("party_final_race");
    EXPECT_TRUE(f.IsOpen(kFinal)) << "no exit countdown";

    ASSERT_TRUE(f.TapChild(kFinal, "BtnBg/BtnAgain"));
    f.Step(30);
    EXPECT_FALSE(f.IsOpen(kFinal));
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::SetOrder);
    EXPECT_EQ(Mgr().CurMode, ChassGameMode::EndPoint);
    EXPECT_EQ(Mgr().RoundCount, 0);
    EXPECT_EQ(Mgr().PlayerNum, 4);

    // The new party's end (a pawn wins at once), then Exit goes home.
    f.Step(60);
    Mgr().ShowWinPlayer(1);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kFinal); }, 10));
    f.Step(60 * 3);
    ASSERT_TRUE(f.TapChild(kFinal, "BtnBg/BtnExit"));
    f.Step(10);
    EXPECT_FALSE(f.IsOpen(kFinal));
    EXPECT_TRUE(f.IsOpen(kHome));
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::None);
    EXPECT_FALSE(PartyStage_Russian::Current()->BoardShown());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// What the board draws of one seat's pawn (figure, skin, shadow, shield, halo): each piece's object path and
// sprite. Empty while the pawn stands outside the camera's view, where nothing of it is drawn.
std::multiset<std::string> PawnPieces(int seat) {
    std::multiset<std::string> pieces;
    const PartyStage_Russian* stage = PartyStage_Russian::Current();
    const int id = stage != nullptr ? stage->PawnEntityId(seat) : 0;
    if (id == 0) return pieces;
    const std::string entity = "Entity Group - Party/[Entity " + std::to_string(id) + "]/";
    for (const engine::DrawItem& item : engine::RenderSystem::Current().CurrentDrawList().items) {
        if (item.source != nullptr && item.source->find(entity) != std::string::npos)
            pieces.insert(*item.source + " " + item.sprite);
    }
    return pieces;
}

// Whether a seat's pawn stands well inside the main camera's view.
bool PawnInView(int seat) {
    const PartyStage_Russian* stage = PartyStage_Russian::Current();
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    const engine::Camera* camera = GameEntryBase::MainCamera();
    if (stage == nullptr || entities == nullptr || camera == nullptr) return false;
    const appfw::Entity* pawn = entities->GetEntity(stage->PawnEntityId(seat));
    if (pawn == nullptr || pawn->Instance() == nullptr) return false;
    const engine::Vector3 at = pawn->Instance()->transform().Position();
    const engine::Vector3 eye = camera->transform().Position();
    const float halfHeight = camera->OrthographicSize() - 1.0f;
    const float halfWidth = camera->OrthographicSize() * 16.0f / 9.0f - 1.0f;
    return std::abs(at.x - eye.x) < halfWidth && std::abs(at.y - eye.y) < halfHeight;
}

// A computer-played party in each mode through real mini-games. Each pawn in view on the board after a
// mini-game draws the same pieces as it did on the board before it, after every mini-game.
TEST_F(PartyScreens, PawnsComeBackOnTheBoardAfterEveryMiniGameInBothModes) {
    struct Mode {
        const char* mapButton;
        const char* name;
    };
    for (const Mode mode : {Mode{"BgImage/SelectMap/MapHolder/MapBtn1", "cup"},
                            Mode{"BgImage/SelectMap/MapHolder/MapBtn0", "race"}}) {
        SCOPED_TRACE(mode.name);
        GameFrameFixture f(21);
        testsupport::LogCapture log;
        partytest::LoadGuidesAndMaps();
        partytest::MarkEveryGuideSeen();
        SeatRoster::SetAutoplay(true);
        PartyStage_Russian::SetAutoplay(true);
        PlayerData& player = *GameRuningTimeData_Russian::Instance().PlayerData;
        player.SetHasRate(1);
        player.SetChessPartyGuide(1);
        player.SetChessPrizeCupGuide(1);
        ASSERT_TRUE(OpenSetup(f));
        ASSERT_TRUE(Tap(f, kSetup, mode.mapButton));
        ASSERT_TRUE(Tap(f, kSetup, "BgImage/SelectPlayer/Center/Select/BtnPlayer1"));
        std::array<std::multiset<std::string>, 4> before;  // each seat's pieces when last seen before a mini-game
        int checks = 0;
        int compared = 0;
        int waitAfter = -1;  // board frames left before the board after a mini-game is looked at
        f.StepUntil(
            [&] {
                // The first card's explanation waits for a press, as the launcher's autoplay gives it.
                auto* cup = f.FormLogic<QVPrizeCupGameForm_Russian>(PartyForms::PrizeCupHud);
                if (cup != nullptr && cup->CardGuideShown()) cup->CloseCardGuid();
                const bool mini = f.CurrentProcedure<ProcedureMain>() != nullptr;
                const PartyProcess phase = Mgr().NowGameProcess;
                const bool board = !mini && !f.IsOpen(kResult) && phase != PartyProcess::MiniMatch &&
                                   phase != PartyProcess::None && phase != PartyProcess::GameWin &&
                                   PartyStage_Russian::Current() != nullptr &&
                                   PartyStage_Russian::Current()->BoardShown();
                if (mini) {
                    waitAfter = 2;
                } else if (board && waitAfter > 0) {
                    --waitAfter;
                } else if (board && waitAfter == 0) {
                    for (int seat = 0; seat < 4; ++seat) {
                        EXPECT_NE(PartyStage_Russian::Current()->PawnEntityId(seat), 0) << "seat " << seat;
                        if (!PawnInView(seat) || before[static_cast<std::size_t>(seat)].empty()) continue;
                        EXPECT_EQ(PawnPieces(seat), before[static_cast<std::size_t>(seat)])
                            << "seat " << seat << " after mini-game " << Mgr().MinigameCount << ", game "
                            << static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentGame());
                        ++compared;
                    }
                    if (checks == 0) f.SavePng(std::string("party_pawns_back_") + mode.name);
                    ++checks;
                    waitAfter = -1;
                } else if (board) {
                    for (int seat = 0; seat < 4; ++seat) {
                        if (PawnInView(seat)) before[static_cast<std::size_t>(seat)] = PawnPieces(seat);
                    }
                }
                return checks >= 2 || Mgr().NowGameProcess == PartyProcess::GameWin;
            },
            60 * 60 * 20);
        EXPECT_GE(checks, 1) << "phase " << static_cast<int>(Mgr().NowGameProcess) << ", " << Mgr().MinigameCount
                             << " mini-games, round " << Mgr().RoundCount;
        EXPECT_GE(compared, checks);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        TearDown();
    }
}

TEST_F(PartyScreens, TheRatingFormOpensOncePerProfileNotOncePerParty) {
    GameFrameFixture f(12);
    auto& state = GameRuningTimeData_Russian::Instance();
    ASSERT_NE(state.PlayerData, nullptr);
    state.PlayerData->SetHasRate(0);
    int rateOpenings = 0;
    for (int party = 0; party < 2; ++party) {
        PartyStage_Russian::Ensure();
        Mgr().InitChessGame(4, false);
        Mgr().StartEndPointGame();
        f.Step(5);
        Mgr().ShowWinPlayer(2);
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kFinal); }, 10));
        EXPECT_EQ(std::any_cast<int>(*f.OpenedWith(kFinal)), 3);
        const bool rated = f.StepUntil([&] { return f.IsOpen(kRate); }, 60 * 4);
        rateOpenings += rated;
        EXPECT_EQ(state.PlayerData->HasRate(), 1);
        if (rated) UIExtension::CloseUIForm(f.UI(), kRate);
        ASSERT_TRUE(f.TapChild(kFinal, "BtnBg/BtnExit"));
        f.Step(5);
        EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::None);
    }
    EXPECT_EQ(rateOpenings, 1);
}

TEST_F(PartyScreens, PartyHomeClearsOnlyTheRunningGamesStartedFlagAndEndsTheParty) {
    GameFrameFixture f(13);
    testsupport::LogCapture log;
    SeatRoster::SetAutoplay(true);
    // The computer plays every seat of the board through the HUD too.
    PartyStage_Russian::SetAutoplay(true);
    GameRuningTimeData_Russian::Instance().PlayerData->SetChessPartyGuide(1);
    PartyStage_Russian::Ensure();
    Mgr().InitChessGame(1, true);
    Mgr().StartEndPointGame();
    // Another game's manager that happens to hold its flag is left alone.
    struct OtherGameMgr : ZQGameMgrBase_Russian {};
    OtherGameMgr other;
    other.SetHaveStartGame(true);
    ASSERT_TRUE(f.StepUntil([&] { return f.CurrentProcedure<ProcedureMain>() != nullptr; }, 60 * 60 * 3));
    // The drawn mini-game's manager starts.
    const auto started = [&] {
        // Its first-play guide starts it when closed.
        if (f.IsOpen(kGuide)) f.TapChild(kGuide, "GuideClose");
        return ZQGameMgrBase_Russian::Running() != nullptr && ZQGameMgrBase_Russian::Running()->HaveStartGame();
    };
    ASSERT_TRUE(f.StepUntil(started, 60 * 10));
    ZQGameMgrBase_Russian* running = ZQGameMgrBase_Russian::Running();
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::MiniMatch);
    UIExtension::OpenUIForm(f.UI(), kPause);
    ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(kPause); }, 10));
    f.Step(20);
    ASSERT_TRUE(f.TapChild(kPause, "Center/ImgBg/BtnHome"));
    f.Step(10);
    EXPECT_FALSE(running->HaveStartGame());
    EXPECT_TRUE(other.HaveStartGame());
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::None);
    EXPECT_NE(f.CurrentProcedure<ProcedureMenu>(), nullptr);
    EXPECT_TRUE(f.IsOpen(kHome));
}

TEST_F(PartyScreens, TheBagHoldsOnlyBuiltGamesThatJoinThePartySoNoDrawMisses) {
    GameFrameFixture f(15);
    PartyStage_Russian* stage = PartyStage_Russian::Ensure();
    // Every draw is a built game whose row says it joins the party.
    const auto& rows = GameRuningTimeData_Russian::Instance().GameInfoDic;
    for (int i = 0; i < 12; ++i) {
        const int drawn = stage->DrawPartyGame();
        EXPECT_TRUE(GameRegistry::IsBuilt(static_cast<QVGameType>(drawn))) << drawn;
        const auto row = rows.find(drawn);
        ASSERT_NE(row, rows.end()) << drawn;
        EXPECT_TRUE(row->second->JoinTournament) << drawn;
    }
    GameRegistry::Reset();
    GameRuningTimeData_Russian::ResetInstance();
    GameRuningTimeData_Russian::Instance().SetGameData();
    EXPECT_EQ(stage->DrawPartyGame(), 0);
    // With nothing to draw the cycle goes on without a mini-match.
    Mgr().InitChessGame(4, false);
    Mgr().StartEndPointGame();
    Mgr().NowGameProcess = PartyProcess::Chessing;
    Mgr().RoundCount = 4;
    Mgr().NowOrderIdx = 3;
    Mgr().NextPlayerRound();
    EXPECT_EQ(Mgr().NowGameProcess, PartyProcess::Chessing);
    EXPECT_EQ(Mgr().RoundCount, 5);
    EXPECT_EQ(Mgr().NowOrderIdx, 0);
    EXPECT_EQ(Mgr().MinigameCount, 0);
}

TEST_F(PartyScreens, EveryPartyWaitStandsStillWhileTheGameIsPaused) {
    GameFrameFixture f(14);
    PartyStage_Russian::Ensure();
    Mgr().InitChessGame(1, true);
    Mgr().StartEndPointGame();
    f.Step(120);
    const double before = Mgr().Timers().Now();
    const std::uint64_t hash = Mgr().StateHash();
    engine::Time::SetTimeScale(0.0f);
    f.Step(600);
    EXPECT_DOUBLE_EQ(Mgr().Timers().Now(), before);
    EXPECT_EQ(Mgr().StateHash(), hash);
    engine::Time::SetTimeScale(1.0f);
    f.Step(60);
    EXPECT_GT(Mgr().Timers().Now(), before + 0.9);
}

TEST_F(PartyScreens, BoardLightsShineFollowTheRoadLightsAndThePrizeBoxOpens) {
    GameFrameFixture f(11);
    ASSERT_TRUE(StartCup(f));
    PartyStage_Russian& stage = *PartyStage_Russian::Current();

    // A shine swells and is over half a second later; the square is back at its size.
    Mgr().PlayPointShine(2);
    f.Step(12);
    EXPECT_GT(stage.SquareShineLeft(2), 0.0f);
    EXPECT_EQ(stage.SquareShineLeft(3), 0.0f);
    f.Step(30);
    EXPECT_EQ(stage.SquareShineLeft(2), 0.0f);

    // A seat reaching the prize stars lights the road; every marker shows exactly as the rules have it.
    PartyPawn& pawn = *Mgr().GetPawn(0);
    pawn.Data.CurStarNum = Mgr().BuyPrizeStarsNum - 1;
    pawn.AddStar(1.0f, PartyMessages::ItemAddStar);
    f.Step(60 * 4);
    int shown = 0;
    for (int i = 0; i < Mgr().MapPointsCount; ++i) {
        EXPECT_EQ(stage.RoadMarkerShown(i), Mgr().RoadOn(i)) << "square " << i;
        shown += stage.RoadMarkerShown(i);
    }
    EXPECT_GT(shown, 3);
    Mgr().PlayPointShine(1);
    f.Step(15);
    f.SavePng("party_board_lights_cup");
    Mgr().SetOffAllRoads();
    f.Step(1);
    for (int i = 0; i < Mgr().MapPointsCount; ++i) EXPECT_FALSE(stage.RoadMarkerShown(i)) << "square " << i;

    EXPECT_FALSE(stage.PrizeBoxOpen()) << "the box stands by from the start";
    stage.PrizeBox(true);
    f.Step(60);
    EXPECT_TRUE(stage.PrizeBoxOpen());
    f.SavePng("party_prize_box_open");
}

}  // namespace
}  // namespace QV::Main::testing
