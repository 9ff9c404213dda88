// The party board game's whole match state and rules: set-up, the turn cycle with its mini-matches, the
// squares' effects and the item cards. One process-wide instance; it installs the party-state query that
// the layers below the game read. Its waits run on its own game-time timers (see PartyTimers).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"
#include "game/party/party/ChessPlayerEntityData_Russian.h"
#include "game/party/party/IPartyHost.h"
#include "game/party/party/PartyBoard.h"
#include "game/party/party/PartyPawn.h"
#include "game/party/party/PartyRandom.h"
#include "game/party/party/PartyTimers.h"
#include "game/party/party/PartyTypes.h"

namespace QV::Main {

class QVShopInfo;

// A "ChessItemCardInfo" row: its rule columns and the keys and sprite names that the HUDs show.
struct PartyCardRow {
    int CardType = 0;
    int Prize = 0;
    int Probability = 0;
    std::string Instructions;
    std::string CardImgPath;
    std::string ItemImgPath;
    std::string Name;
};

// The party's fields, in their order; a new manager (and a reset) starts from these values.
struct ChessPartyGameState {
    engine::Vector3 ChessPartyGamePos{100.0f, 100.0f, 0.0f};
    ChassGameMode CurMode = static_cast<ChassGameMode>(0);
    int PlayerNum = 0;
    int HumanPlayerNum = 0;
    bool PlayWithBot = false;
    int NowOrderIdx = 0;
    PartyProcess NowGameProcess = PartyProcess::None;
    int NowDiceNum = 0;
    std::vector<int> NowPlayersOrder{0, 0, 0, 0};
    std::vector<int> NormalDiceNums{1, 2, 3, 4, 5, 6};
    std::vector<int> CheatDiceNums{4, 5, 6};
    int MapPointsCount = 0;
    int NowMiniGame = 0;
    std::array<int, 4> PlayerRank{0, 0, 0, 0};
    std::optional<std::array<int, 4>> AddScore;
    std::optional<std::array<int, 4>> AddStarsNum;
    int RoundCount = 0;
    int MinigameCount = 0;
    std::vector<ChessPlayerEntityData_Russian*> m_ChessPlayers;
    // The hat row of each seat for this party; null is a bare head.
    std::array<const QVShopInfo*, 4> m_PlayerHatsPath{};
    std::vector<PartyMapPoint_Russian> m_MapPoints;
    std::vector<engine::Vector3> m_StartTrans;
    engine::Vector3 m_StartTran;
    std::array<int, 4> m_DftAddDiceNum{3, 2, 1, 0};
    std::vector<int> tempids;
    int LoopPointIdx = 0;
    int OutPointIdx = 0;
    int GateIdx = 0;
    bool WinRoadsOn = false;
    int BuyPrizeStarsNum = 100;
    std::optional<std::vector<PartyCardRow>> ItemCardInfos;
    std::vector<int> CurPlayerIDs;
    std::array<int, 4> m_DftAddStarsNum{8, 6, 4, 2};
    int tmpRoadIdx = 0;
    PartyTimers::Id roadTimer = 0;
    bool BGActOn = false;
};

class ChessPartyGameMgr_Russian : public Singleton<ChessPartyGameMgr_Russian>, public ChessPartyGameState {
public:
    static constexpr std::array<const char*, 4> ranksImgPath = {"ui_Tollgard_icon_3", "ui_Tollgard_icon_4",
                                                                "ui_Tollgard_icon_5", "ui_Tollgard_icon_6"};
    // Seat avatars in the atlas "Common_InGame".
    static constexpr std::array<const char*, 4> m_PlayerImgPath = {"avatar_b", "avatar_r", "avatar_g",
                                                                   "avatar_y"};
    // Waits of the party, in seconds of game time.
    static constexpr float CamMoveTime = 0.4f;
    static constexpr float CamToTargetTime = 0.2f;
    static constexpr float CamFrameTime = 0.4f;
    static constexpr float ShowBoardDelay = 0.5f;
    static constexpr float MiniGameStartDelay = 0.5f;
    static constexpr float StarFlyTime = 0.7f;
    static constexpr float RestartDelay = 0.2f;
    static constexpr float HookFlyTime = 0.5f;
    static constexpr float MissileFlyTime = 1.0f;
    static constexpr float HurricaneTime = 3.0f;
    static constexpr float HurricaneSpeed = 10.0f;
    // Radius within which the hurricane's path touches a pawn.
    static constexpr float HurricaneReach = 0.6f;

    // Field values as created (tests and the process reset call this; the singleton itself lives on).
    void ResetState();
    void SetHost(IPartyHost* host) { host_ = host; }
    void SetBoards(std::optional<PartyBoard> race, std::optional<PartyBoard> prizeCup);
    void SetItemCardRows(std::vector<PartyCardRow> rows) { cardRowsSource_ = std::move(rows); }
    void Seed(std::uint32_t seed) { rng_.Seed(seed); }
    PartyRandom& Random() { return rng_; }
    PartyTimers& Timers() { return timers_; }
    PartyStateView View() const;

    // Set-up.
    void InitChessGame(int people, bool bots);
    void StartEndPointGame();
    void StartPrizeCupGame();
    void ReStartEP();
    void ReStartPC();
    void ReStart();
    void BackHome();
    // Analytics of the party: the mode as "qv_name"; a number as "number"; the party's time, mode and
    // mini-games started ("qv_time", "qv_name", "number", nothing before a party started); once per install
    // with the mode.
    void ChessStatistic(const std::string& event);
    void ChessDimensionNumber(const std::string& event, int number);
    void QuitGameStatistics(const std::string& event);
    void FirstStatistic(const std::string& event);
    static constexpr const char* PartyTimeStamp = "PartyGameTime";
    // The camera over the board's last square with field of view 60.
    void CamShowGoal();
    // The opening camera show, once per shown board while the order is not rolled yet; its end starts the
    // opening roll (StartPlayerOrder). The board starts it 0.5 s after it shows when the mode's guide was
    // seen (or no HUD guide is shown), the HUD guide's OK otherwise.
    void CamStartShow();
    // The board is waiting for its opening show (set when it shows, cleared when the show starts).
    bool CamShowAwaited() const { return camShowAwaited_; }
    // The saved profile's guide flag of the mode: chessPartyGuide in EndPoint, chessPrizeCupGuide otherwise.
    bool ModeGuideSeen() const;
    // The end of the opening show: pushes "ChessPartySetOrder".
    void StartPlayerOrder();
    // The party result form opened after a mini-game.
    void OnPartyResultFormOpened();
    // The turn is handed over once the HUD's background matches; the callback always runs.
    void SetBGAct(bool on, std::function<void()> callback);

    // Seats.
    // Under autoplay (the command line) the computer plays every seat of the board; put back by the
    // process reset.
    static void SetAutoplay(bool on);
    static bool Autoplay() { return autoplayBoard; }
    bool IsAI(int seat) const { return autoplayBoard || (PlayWithBot && seat >= HumanPlayerNum); }
    bool IsAIOperate() const { return IsAI(GetNowPlayerID()); }
    bool IsRotaUI() const;
    ChessPlayerEntityData_Russian* GetPlayerData(int seat);
    // The seat's pawn rules; null for a seat outside the party.
    PartyPawn* GetPawn(int seat);
    // A fresh pawn of the seat at its start spot, handed to the host to show.
    ChessPlayerEntityData_Russian* ShowPlayer(int seat);
    int GetNowPlayerID() const;
    engine::Vector3 GetPlayerPos(int seat);
    // The middle of every pawn but the current seat's, for the camera of a target choice.
    engine::Vector3 GetPlayersCamWCenter();
    void MoveCamWithHights(engine::Vector3 point, std::function<void()> done) {
        Host().MoveCamWithHights(point, std::move(done));
    }

    // Turn cycle.
    bool ChackAllPlayerSetOrderDice() const;
    int GetRollDiceNumUNSame(const std::vector<int>& faces, const std::vector<int>& rolled);
    int GetRollDiceNum(const std::vector<int>& faces);
    const std::vector<int>& GetLastPlayer();
    bool GetIsNowLastPlayer();
    int GetExtAddDiceNum();
    void SetPlayerOrder();
    void StartPlayerRound(int id);
    void RollDiceFin(int steps, std::function<void()> callback, float delay);
    void OnPlayerMoveOver(PartyPawn& pawn);
    void NextPlayerRound();
    void Start4RoundMatchGame();
    void StartEPMiniGame();
    void StartPCMiniGame();
    void StartMiniGame();
    void OnEPMiniGameOver(std::vector<int> ranking);
    void OnPCMiniGameOver(std::vector<int> ranking);
    void ShowWinPlayer(int seat);
    // Drops unknown and repeated seats and appends the missing ones in seat order; empty gives 0..3.
    std::vector<int> NormaliseRanking(const std::vector<int>& ranking) const;

    // Board and squares.
    PartyMapPoint_Russian* GetMapPoint(int index);
    PartyMapPoint_Russian* GetNowMapPoint();
    bool ChackMapPoint();
    bool ChackGameOver(int index) const;
    engine::Vector3 GetMapWorldPos(int index, int seat);
    engine::Vector3 StartSpot(int seat) const;
    int PCPointIdx() const { return LoopPointIdx + 1; }
    void OnSPPointType(PartyPawn& pawn);
    void SetActRoads(int index);
    void ActOneRoad();
    void SetOffAllRoads();
    void ActRoad(int index, bool on);
    bool RoadOn(int index) const;
    // The square plays its shine (an index off the board does nothing).
    void PlayPointShine(int index);

    // Cards.
    void UseItemCard(int type, int user, int target);
    void OnItemUseOver();
    void OnBuyAndUseItem(int type);
    void AddPlayerStar(int seat, float amount);
    const PartyCardRow* GetItemCardInfo(int type) const;
    bool ChackPlayerShield(int seat);
    bool ChackPlayerTurtle(int seat);
    // A weighted draw over all rows; None when no row has weight.
    ItemCardType DrawItemCard();
    // The rule columns of the "ChessItemCardInfo" text table; rows that break "row i is card type i" are
    // logged and the table is refused (empty).
    static std::vector<PartyCardRow> ParseItemCardRows(std::string_view text);

    void Push(const char* name);
    void Push(const char* name, int value);
    void PushStars(const char* name, StarsChangeData data);
    IPartyHost& Host();
    // Hash of the rule state, for replays.
    std::uint64_t StateHash() const;

private:
    friend class Singleton<ChessPartyGameMgr_Russian>;
    ChessPartyGameMgr_Russian();

    void StartGame();
    void ShowBoard(const std::optional<PartyBoard>& board);
    void ShowAllPlayers();
    void OnMiniGameOver(std::vector<int>& ranking);
    void CardOverAfter(float delay);

    IPartyHost* host_ = nullptr;
    IPartyHost nullHost_;
    PartyRandom rng_;
    PartyTimers timers_;
    std::optional<PartyBoard> raceBoard_;
    std::optional<PartyBoard> prizeCupBoard_;
    std::vector<PartyCardRow> cardRowsSource_;
    std::array<ChessPlayerEntityData_Russian, 4> pawnData_{};
    std::vector<std::unique_ptr<PartyPawn>> pawns_;
    std::vector<bool> roadMarkers_;
    bool camShowAwaited_ = false;
    // Bumped by every restart, so the end of a show that was stopped never reaches the next party.
    int camShowSerial_ = 0;
    static inline bool autoplayBoard = false;
};

}  // namespace QV::Main
