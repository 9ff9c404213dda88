// The party manager: set-up, turn cycle, mini-match hand-over, square effects and item cards.
#include "game/party/party/ChessPartyGameMgr_Russian.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/core/frame/PartyHandBack.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/TimeStampManager.h"
#include "game/party/party/PartyCamera.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {
constexpr int SoundShieldOpen = 144;
constexpr int SoundShieldClose = 145;
constexpr int SoundRocket = 146;
constexpr int SoundHurricane = 147;
constexpr int SoundSteal = 11;
constexpr int SoundTurtle = 116;
constexpr int SoundHooked = 86;
constexpr int SoundHit = 104;
constexpr int SoundWin = 74;
constexpr int SoundMusic = 1;

float Length(engine::Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
}  // namespace

// Construction goes through the same path as a later reset, so a new manager and a reset one start
// from the same state and both install the hand-back hooks.
ChessPartyGameMgr_Russian::ChessPartyGameMgr_Russian() {
    ResetState();
}

// Timers go first, because their callbacks reach into the pawns cleared just below. The pawns go
// before pawnData_, since each PartyPawn was built on an entry of that storage.
void ChessPartyGameMgr_Russian::ResetState() {
    timers_.CancelAll();
    timers_.SetPaused(false);
    pawns_.clear();
    pawnData_ = {};
    // Assigning a fresh ChessPartyGameState through the base reference puts back the defaults of
    // every field held there in one go. Members declared in this class are not covered and need
    // their own line here.
    static_cast<ChessPartyGameState&>(*this) = ChessPartyGameState{};
    roadMarkers_.clear();
    camShowAwaited_ = false;
    // The serial is raised, not set to zero, so a camera show begun before the reset finds a
    // different number when it ends and does not start the order rolls of the new party.
    ++camShowSerial_;
    PartyStateQuery::Install([this] { return View(); }, [this](PartyProcess p) { NowGameProcess = p; });
    // CurMode is read when a mini-match reports back, not when the hook is installed, so one
    // installation serves both modes.
    PartyHandBack::Install([this](const std::vector<int>& ranking) {
        if (CurMode == ChassGameMode::PrizeCup) {
            OnPCMiniGameOver(ranking);
        } else {
            OnEPMiniGameOver(ranking);
        }
    });
}

// Returns a copy, so a reader holds a snapshot and has to ask again to see a later process or
// mode.
PartyStateView ChessPartyGameMgr_Russian::View() const {
    PartyStateView v;
    v.NowGameProcess = NowGameProcess;
    v.CurMode = CurMode;
    v.PlayerNum = PlayerNum;
    v.HumanPlayerNum = HumanPlayerNum;
    v.PlayWithBot = PlayWithBot;
    return v;
}

void ChessPartyGameMgr_Russian::SetBoards(std::optional<PartyBoard> race,
                                          std::optional<PartyBoard> prizeCup) {
    raceBoard_ = std::move(race);
    prizeCupBoard_ = std::move(prizeCup);
}

// Falls back to nullHost_ when no host is set, which lets the rest of the class call Host()
// without testing for null.
IPartyHost& ChessPartyGameMgr_Russian::Host() {
    return host_ ? *host_ : nullHost_;
}

void ChessPartyGameMgr_Russian::Push(const char* name) {
    PartyMessage m;
    m.Name = name;
    Host().Push(m);
}

// HasValue separates a message carrying 0 from one carrying nothing. The difference matters
// because seat 0 is a normal value, for example in StartRound.
void ChessPartyGameMgr_Russian::Push(const char* name, int value) {
    PartyMessage m;
    m.Name = name;
    m.Value = value;
    m.HasValue = true;
    Host().Push(m);
}

void ChessPartyGameMgr_Russian::PushStars(const char* name, StarsChangeData data) {
    PartyMessage m;
    m.Name = name;
    m.Stars = data;
    m.HasStars = true;
    Host().Push(m);
}

// ---- set-up

void ChessPartyGameMgr_Russian::InitChessGame(int people, bool bots) {
    if (people < 1 || people > 4) {
        engine::Log::Error("party: " + std::to_string(people) + " people is not 1 to 4; playing with 1");
        people = 1;
    }
    PlayWithBot = bots;
    PlayerNum = bots ? 4 : people;
    HumanPlayerNum = people;
    NowOrderIdx = 0;
    NowGameProcess = PartyProcess::None;
}

void ChessPartyGameMgr_Russian::StartGame() {
    // A computer seat without a hat of its own draws one anew at every start.
    ShopManager_Russian::Instance().ClearRandomGoods();
    for (int s = 0; s < 4; ++s)
        m_PlayerHatsPath[static_cast<std::size_t>(s)] =
            ShopManager_Russian::Instance().GetHatinfo(s, HumanPlayerNum);
    // NowPlayersOrder has two meanings. During SetOrder it holds the opening roll of each seat,
    // with 0 for not rolled yet; after SetPlayerOrder it holds seat numbers in turn order. The
    // zeros written here are what ChackAllPlayerSetOrderDice waits on.
    NowPlayersOrder = {0, 0, 0, 0};
    AddScore.reset();
    NowOrderIdx = 0;
    NowGameProcess = PartyProcess::SetOrder;
    RoundCount = 0;
    MinigameCount = 0;
    TimeStampManager::Instance().AddTimeStamp(PartyTimeStamp);
    Host().PlaySound(SoundMusic);
}

void ChessPartyGameMgr_Russian::ChessStatistic(const std::string& event) {
    Host().Analytics(event, {{"qv_name", std::to_string(static_cast<int>(CurMode))}}, false);
}

void ChessPartyGameMgr_Russian::ChessDimensionNumber(const std::string& event, int number) {
    Host().Analytics(event, {{"number", std::to_string(number)}}, false);
}

// Sends nothing when no interval can be read for PartyTimeStamp, the stamp that StartGame adds.
void ChessPartyGameMgr_Russian::QuitGameStatistics(const std::string& event) {
    int seconds = 0;
    if (!TimeStampManager::Instance().TryGetIntervalTime(PartyTimeStamp, seconds)) return;
    engine::Log::Info("party: " + std::to_string(seconds) + " s, " + std::to_string(MinigameCount) + " mini-games");
    Host().Analytics(event,
                     {{"qv_time", std::to_string(seconds)},
                      {"qv_name", std::to_string(static_cast<int>(CurMode))},
                      {"number", std::to_string(MinigameCount)}},
                     false);
}

void ChessPartyGameMgr_Russian::FirstStatistic(const std::string& event) {
    Host().Analytics(event, {{"qv_name", std::to_string(static_cast<int>(CurMode))}}, true);
}

// The order matters: StartGame sets the process to SetOrder, which the camera show checks later,
// and CurMode has to be in place before the statistics and ShowBoard read it.
void ChessPartyGameMgr_Russian::StartEndPointGame() {
    StartGame();
    CurMode = ChassGameMode::EndPoint;
    Host().BottomBanner("ba_007", true);
    ChessDimensionNumber("Adventure_map_show", 1001);
    ChessStatistic("Adventure_game_show");
    ShowBoard(raceBoard_);
}

void ChessPartyGameMgr_Russian::StartPrizeCupGame() {
    StartGame();
    CurMode = ChassGameMode::PrizeCup;
    Host().BottomBanner("ba_007", false);
    Host().CloseNativeBanner("na_002");
    // The rows are taken from cardRowsSource_ only while none are set, so a table already in place
    // survives further starts.
    if (!ItemCardInfos) ItemCardInfos = cardRowsSource_;
    CurPlayerIDs.clear();
    for (int s = 0; s < PlayerNum; ++s) CurPlayerIDs.push_back(s);
    WinRoadsOn = false;
    ChessDimensionNumber("Adventure_map_show", 1002);
    ChessStatistic("Adventure_game_show");
    ShowBoard(prizeCupBoard_);
}

// Copies the chosen board into the party's own fields, places the pawns, opens the HUD for the
// mode and then arms the camera show. Without a board the process goes back to None, where
// NextPlayerRound and CamStartShow both do nothing.
void ChessPartyGameMgr_Russian::ShowBoard(const std::optional<PartyBoard>& board) {
    if (!board) {
        engine::Log::Error("party: no board for this mode; the party does not start");
        NowGameProcess = PartyProcess::None;
        return;
    }
    m_StartTrans = board->StartSpots;
    m_StartTran = board->StartHolderPos;
    m_MapPoints = board->Squares;
    MapPointsCount = static_cast<int>(m_MapPoints.size());
    // One marker per square, all off. RoadOn and ActRoad take their bounds from this vector, so it
    // has to be resized along with m_MapPoints.
    roadMarkers_.assign(static_cast<std::size_t>(MapPointsCount), false);
    ShowAllPlayers();
    const bool race = CurMode == ChassGameMode::EndPoint;
    Host().OpenForm(race ? PartyForms::RaceHud : PartyForms::PrizeCupHud, 0, {});
    if (!race) {
        LoopPointIdx = board->LoopPointIdx;
        OutPointIdx = board->OutPointIdx;
        GateIdx = board->GateIdx;
        Host().PrizeBox(false);
    }
    CamShowGoal();
    // Arms the show before anything can ask for it; CamStartShow ignores calls that come while
    // this flag is false.
    camShowAwaited_ = true;
    // Where the HUD shows the mode's guide for the first time, its OK starts the show.
    if (ModeGuideSeen() || !Host().HasHudGuide()) timers_.After(ShowBoardDelay, [this] { CamStartShow(); });
}

// The two modes keep separate guide flags in the profile. With no profile loaded the guide counts
// as not seen, so the show then waits for the HUD if the HUD has a guide.
bool ChessPartyGameMgr_Russian::ModeGuideSeen() const {
    const PlayerData* profile = GameRuningTimeData_Russian::Instance().PlayerData.get();
    if (profile == nullptr) return false;
    return (CurMode == ChassGameMode::EndPoint ? profile->ChessPartyGuide()
                                               : profile->ChessPrizeCupGuide()) != 0;
}

// The last square of the board is taken as the goal, so the order of the squares matters. An empty
// board aims the camera at the party's own origin.
void ChessPartyGameMgr_Russian::CamShowGoal() {
    const engine::Vector3 goal = m_MapPoints.empty() ? engine::Vector3{} : m_MapPoints.back().Pos;
    Host().CamShowGoal(ChessPartyGamePos + goal);
}

// May be called by the timer in ShowBoard as well as from outside. The first accepted call clears
// camShowAwaited_, so a second call cannot start the show again.
void ChessPartyGameMgr_Russian::CamStartShow() {
    if (!camShowAwaited_ || NowGameProcess != PartyProcess::SetOrder) return;
    camShowAwaited_ = false;
    const float wide =
        CurMode == ChassGameMode::PrizeCup ? PartyCamera::CupShowFov : PartyCamera::RaceShowFov;
    // The serial is copied into the callback because the show ends later. If ReStart or ResetState
    // has run meanwhile, the numbers differ and the old callback does nothing, even though the new
    // party may be in SetOrder as well.
    const int serial = camShowSerial_;
    Host().CamStartShow(wide, ChessPartyGamePos, ChessPartyGamePos + m_StartTran, [this, serial] {
        if (serial == camShowSerial_ && NowGameProcess == PartyProcess::SetOrder) StartPlayerOrder();
    });
}

void ChessPartyGameMgr_Russian::ShowAllPlayers() {
    pawns_.clear();
    m_ChessPlayers.clear();
    for (int s = 0; s < PlayerNum && s < 4; ++s) ShowPlayer(s);
}

// Seats have to be shown in the order 0, 1, 2, 3, because pawns_ and m_ChessPlayers are indexed by
// seat and only grow at the end. A seat out of turn is refused with null, as it would shift every
// later lookup.
ChessPlayerEntityData_Russian* ChessPartyGameMgr_Russian::ShowPlayer(int seat) {
    if (seat != static_cast<int>(pawns_.size()) || seat > 3) {
        engine::Log::Error("party: pawn of seat " + std::to_string(seat) + " shown out of seat order");
        return nullptr;
    }
    ChessPlayerEntityData_Russian& d = pawnData_[static_cast<std::size_t>(seat)];
    d.Refill(seat, StartSpot(seat));
    pawns_.push_back(std::make_unique<PartyPawn>(*this, d));
    pawns_.back()->Position = d.NowPosition;
    // The pointer refers to the fixed per-seat entry in pawnData_, so adding further pawns does
    // not move what it points to.
    m_ChessPlayers.push_back(&d);
    Host().ShowPlayer(d);
    return &d;
}

void ChessPartyGameMgr_Russian::StartPlayerOrder() {
    Push(PartyMessages::SetOrder);
}

// Clears the running party but leaves NowGameProcess alone; the callers decide what follows.
// Raising the serial and stopping the show keep a camera move in progress from starting the order
// rolls afterwards.
void ChessPartyGameMgr_Russian::ReStart() {
    // Only what the party owns: the rest of the application keeps its timers and tweens.
    timers_.CancelAll();
    camShowAwaited_ = false;
    ++camShowSerial_;
    Host().StopCamShow();
    pawns_.clear();
    m_ChessPlayers.clear();
    WinRoadsOn = false;
    roadTimer = 0;
}

void ChessPartyGameMgr_Russian::ReStartEP() {
    ReStart();
    // This timer has to be set after ReStart, whose CancelAll would otherwise remove it. The
    // message goes out after the new game is set up, so its listeners already find the new state.
    timers_.After(RestartDelay, [this] {
        StartEndPointGame();
        Push(PartyMessages::ReStart);
    });
}

void ChessPartyGameMgr_Russian::ReStartPC() {
    ReStart();
    timers_.After(RestartDelay, [this] {
        StartPrizeCupGame();
        Push(PartyMessages::ReStart);
    });
}

void ChessPartyGameMgr_Russian::BackHome() {
    ReStart();
    // With the process at None, a late call to NextPlayerRound returns without starting another
    // turn.
    NowGameProcess = PartyProcess::None;
    Host().BottomBanner("ba_007", false);
}

// Leaves the mini-match state only if the party is in it, so opening the result form at another
// moment cannot overwrite, for example, GameWin.
void ChessPartyGameMgr_Russian::OnPartyResultFormOpened() {
    if (NowGameProcess == PartyProcess::MiniMatch) NowGameProcess = PartyProcess::Chessing;
}

void ChessPartyGameMgr_Russian::SetBGAct(bool on, std::function<void()> callback) {
    BGActOn = on;
    // Called also when the state already matches, so a hand-over never waits on a change that is not coming.
    if (callback) callback();
}

// ---- seats

bool ChessPartyGameMgr_Russian::IsRotaUI() const {
    const int seat = GetNowPlayerID();
    return !IsAI(seat) && (seat == 1 || seat == 3);
}

// The common bounds check for seats: it gives null for a negative seat, a seat outside PlayerNum,
// or one whose pawn is not shown yet. Loops over PlayerNum therefore test the result before using
// it.
ChessPlayerEntityData_Russian* ChessPartyGameMgr_Russian::GetPlayerData(int seat) {
    if (seat < 0 || seat >= PlayerNum || seat >= static_cast<int>(m_ChessPlayers.size())) return nullptr;
    return m_ChessPlayers[static_cast<std::size_t>(seat)];
}

PartyPawn* ChessPartyGameMgr_Russian::GetPawn(int seat) {
    if (!GetPlayerData(seat) || seat >= static_cast<int>(pawns_.size())) return nullptr;
    return pawns_[static_cast<std::size_t>(seat)].get();
}

// Gives a seat only once SetPlayerOrder has run. During SetOrder the same vector holds dice rolls,
// so the result would be a face and not a player. The clamp keeps a stray NowOrderIdx inside the
// four entries.
int ChessPartyGameMgr_Russian::GetNowPlayerID() const {
    const int idx = std::clamp(NowOrderIdx, 0, 3);
    return NowPlayersOrder[static_cast<std::size_t>(idx)];
}

engine::Vector3 ChessPartyGameMgr_Russian::GetPlayerPos(int seat) {
    const ChessPlayerEntityData_Russian* d = GetPlayerData(seat);
    return d ? d->NowPosition : engine::Vector3{};
}

// Averages the positions of everyone except the player to move. With nobody else on the board, as
// in a party of one, it returns that player's own position and avoids dividing by zero.
engine::Vector3 ChessPartyGameMgr_Russian::GetPlayersCamWCenter() {
    engine::Vector3 sum{};
    int n = 0;
    const int now = GetNowPlayerID();
    for (int s = 0; s < PlayerNum; ++s) {
        if (s == now || !GetPlayerData(s)) continue;
        sum = sum + GetPlayerPos(s);
        ++n;
    }
    return n > 0 ? sum / static_cast<float>(n) : GetPlayerPos(now);
}

// ---- turn cycle

bool ChessPartyGameMgr_Russian::ChackAllPlayerSetOrderDice() const {
    for (int s = 0; s < PlayerNum && s < 4; ++s) {
        if (NowPlayersOrder[static_cast<std::size_t>(s)] == 0) return false;
    }
    return true;
}

// Draws again until the face is not among those rolled, so the opening rolls differ and
// SetPlayerOrder can rank them. With faces 1 to 6 and rolls 6 and 2, only 1, 3, 4 or 5 comes back.
int ChessPartyGameMgr_Russian::GetRollDiceNumUNSame(const std::vector<int>& faces,
                                                    const std::vector<int>& rolled) {
    if (faces.empty()) return 1;
    // Without this test the loop below would not end once every face has been rolled.
    const bool anyFree = std::any_of(faces.begin(), faces.end(), [&](int f) {
        return std::find(rolled.begin(), rolled.end(), f) == rolled.end();
    });
    if (!anyFree) {
        engine::Log::Error("party: every face is rolled already; the opening roll repeats one");
        return GetRollDiceNum(faces);
    }
    for (;;) {
        const int f = GetRollDiceNum(faces);
        if (std::find(rolled.begin(), rolled.end(), f) == rolled.end()) return f;
    }
}

int ChessPartyGameMgr_Russian::GetRollDiceNum(const std::vector<int>& faces) {
    if (faces.empty()) return 1;
    return faces[static_cast<std::size_t>(rng_.Range(0, static_cast<int>(faces.size()) - 1))];
}

// Collects all seats tied on the lowest square; pawns on squares 4, 2 and 2 give seats 1 and 2. A
// pawn still at the start has index -1 and so counts as lowest. The result refers to tempids,
// which the next call overwrites, so copy it to keep it.
const std::vector<int>& ChessPartyGameMgr_Russian::GetLastPlayer() {
    tempids.clear();
    int least = INT32_MAX;
    for (int s = 0; s < PlayerNum; ++s) {
        if (const auto* d = GetPlayerData(s)) least = std::min(least, d->NowInMapIdx);
    }
    for (int s = 0; s < PlayerNum; ++s) {
        if (const auto* d = GetPlayerData(s); d && d->NowInMapIdx == least) tempids.push_back(s);
    }
    return tempids;
}

// Nobody counts as last while all pawns share one square, and a pawn that has not left the start
// (-1) does not count either.
bool ChessPartyGameMgr_Russian::GetIsNowLastPlayer() {
    const std::vector<int>& last = GetLastPlayer();
    if (static_cast<int>(last.size()) >= PlayerNum) return false;
    const int seat = GetNowPlayerID();
    const auto* d = GetPlayerData(seat);
    if (!d || d->NowInMapIdx == -1) return false;
    return std::find(last.begin(), last.end(), seat) != last.end();
}

// Reading the bonus also spends it: the entry is set to 0, so a second call in the same turn
// returns 0. Call it once per roll and keep the result. OnEPMiniGameOver fills the entries again.
int ChessPartyGameMgr_Russian::GetExtAddDiceNum() {
    if (!AddScore) return 0;
    const int seat = GetNowPlayerID();
    if (seat < 0 || seat > 3) return 0;
    const int bonus = (*AddScore)[static_cast<std::size_t>(seat)];
    (*AddScore)[static_cast<std::size_t>(seat)] = 0;
    return bonus;
}

// Turns rolls by seat into seats by turn, highest roll first. Rolls {3, 6, 1, 5} sort to 6, 5, 3,
// 1 and give the order {1, 3, 0, 2}. The rolls must differ, because find returns the first seat
// holding a value. In a party of two the unused zeros both map to seat 2, but the turn index wraps
// at PlayerNum before reaching them.
void ChessPartyGameMgr_Russian::SetPlayerOrder() {
    // A copy is needed, since the loop overwrites NowPlayersOrder while still looking up the
    // rolls.
    const std::vector<int> rolls = NowPlayersOrder;
    std::vector<int> sorted = rolls;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        NowPlayersOrder[k] =
            static_cast<int>(std::find(rolls.begin(), rolls.end(), sorted[k]) - rolls.begin());
    }
    RoundCount = 1;
    StartPlayerRound(GetNowPlayerID());
}

// GameWin is final here: once somebody has won, a delayed card or move cannot open another turn.
// The process is set at once, while the StartRound message waits for the camera.
void ChessPartyGameMgr_Russian::StartPlayerRound(int id) {
    if (NowGameProcess == PartyProcess::GameWin) return;
    NowGameProcess = PartyProcess::Chessing;
    // The camera moves to the pawn; the turn starts when it arrives.
    timers_.After(CamMoveTime, [this, id] { Push(PartyMessages::StartRound, id); });
}

// The seat is fixed when the roll is made, so the steps go to the player who rolled. The pawn is
// looked up again after the delay instead of holding a pointer across it, and the callback runs
// before the pawn starts to move.
void ChessPartyGameMgr_Russian::RollDiceFin(int steps, std::function<void()> callback, float delay) {
    const int seat = GetNowPlayerID();
    if (!GetPawn(seat)) return;
    timers_.After(delay, [this, seat, steps, callback = std::move(callback)] {
        if (callback) callback();
        if (PartyPawn* pawn = GetPawn(seat)) pawn->MovePos(steps);
    });
}

void ChessPartyGameMgr_Russian::OnPlayerMoveOver(PartyPawn& pawn) {
    if (ChackMapPoint()) {
        OnSPPointType(pawn);
    } else {
        NextPlayerRound();
    }
}

// Passes the turn on, or starts the mini-match when everyone has had a turn. RoundCount starts at
// 1 and counts single turns, not laps: with four players, turns 1 to 3 move on to the next seat
// and the end of turn 4 starts the match. In a party of one each turn ends in a match.
void ChessPartyGameMgr_Russian::NextPlayerRound() {
    if (PlayerNum <= 0 || NowGameProcess == PartyProcess::GameWin || NowGameProcess == PartyProcess::None)
        return;
    const bool prizeCup = CurMode == ChassGameMode::PrizeCup;
    // Has to come before NowOrderIdx advances, so that the message names the player whose turn
    // just ended.
    if (prizeCup) Push(PartyMessages::AddAllStars, GetNowPlayerID());
    if (WinRoadsOn) SetOffAllRoads();
    NowOrderIdx = (NowOrderIdx + 1) % PlayerNum;
    if (RoundCount % PlayerNum != 0) {
        if (prizeCup) {
            // After the advance this is the player about to move, so an unused shield lasts until
            // its owner's next turn. OnPCMiniGameOver does the same for the seat that opens the
            // cycle after a match.
            if (PartyPawn* pawn = GetPawn(GetNowPlayerID()); pawn && pawn->Data.HaveShield)
                pawn->ActShield(false);
        }
        RoundCount += 1;
        StartPlayerRound(GetNowPlayerID());
    } else {
        Start4RoundMatchGame();
    }
}

// A draw of 0 means there is no game to play. The count is then raised and the order index set to
// 0, as OnMiniGameOver would do, but the seat order stays as it was.
void ChessPartyGameMgr_Russian::Start4RoundMatchGame() {
    NowGameProcess = PartyProcess::MiniMatch;
    NowMiniGame = Host().DrawPartyGame();
    if (NowMiniGame == 0) {
        // No built game joins the party yet: the cycle goes on without a mini-match and pays nothing.
        engine::Log::Warning("party: no built party game to draw; the mini-match is skipped");
        NowGameProcess = PartyProcess::Chessing;
        RoundCount += 1;
        NowOrderIdx = 0;
        StartPlayerRound(GetNowPlayerID());
        return;
    }
    Push(PartyMessages::StartMiniGame);
}

void ChessPartyGameMgr_Russian::StartEPMiniGame() {
    Host().CloseForm(PartyForms::RaceHud);
    StartMiniGame();
}

void ChessPartyGameMgr_Russian::StartPCMiniGame() {
    Host().CloseForm(PartyForms::PrizeCupHud);
    StartMiniGame();
}

void ChessPartyGameMgr_Russian::StartMiniGame() {
    Host().OpenForm(PartyForms::Banner, 0, {});
    Host().SwitchToMiniGame(NowMiniGame);
    MinigameCount += 1;
    Host().BottomBanner("ba_001", true);
    FirstStatistic("Adventure_first_game");
    // On game time like every party wait: a pause holds the hand-over too.
    timers_.After(MiniGameStartDelay, [this] { Host().StartMiniGame(NowMiniGame, HumanPlayerNum); });
}

// Makes any reported ranking a list in which each seat of the party appears once. Invalid and
// repeated seats are dropped, and missing ones follow in seat order: for four players {2, 2, 7}
// becomes {2, 0, 1, 3}. Later code indexes arrays with these seats without checking again. An
// empty ranking gives plain seat order with no warning.
std::vector<int> ChessPartyGameMgr_Russian::NormaliseRanking(const std::vector<int>& ranking) const {
    std::vector<int> out;
    std::array<bool, 4> seen{};
    bool dropped = false;
    for (int seat : ranking) {
        if (seat < 0 || seat >= PlayerNum || seat > 3 || seen[static_cast<std::size_t>(seat)]) {
            dropped = true;
            continue;
        }
        seen[static_cast<std::size_t>(seat)] = true;
        out.push_back(seat);
    }
    const bool missing = static_cast<int>(out.size()) < PlayerNum;
    for (int seat = 0; seat < PlayerNum && seat < 4; ++seat) {
        if (!seen[static_cast<std::size_t>(seat)]) out.push_back(seat);
    }
    if (!ranking.empty() && (dropped || missing)) {
        std::ostringstream text;
        for (int s : ranking) text << s << ' ';
        engine::Log::Warning("party: mini-game ranking [ " + text.str() + "] repaired");
    }
    return out;
}

// Changes the caller's ranking in place, so both mode handlers pay out on the repaired list. The
// ranking also becomes the next turn order, with the winner moving first. For a party of two, {1,
// 0} is filled up to {1, 0, 2, 3}.
void ChessPartyGameMgr_Russian::OnMiniGameOver(std::vector<int>& ranking) {
    Host().OpenForm(PartyForms::Banner, 0, {});
    // Moves the count past the multiple of PlayerNum that started the match. Otherwise the next
    // NextPlayerRound would start another match after a single turn.
    RoundCount += 1;
    ranking = NormaliseRanking(ranking);
    // Seats outside the party fill the four entries; they never play.
    std::vector<int> full = ranking;
    for (int seat = 0; seat < 4; ++seat) {
        if (std::find(full.begin(), full.end(), seat) == full.end()) full.push_back(seat);
    }
    for (std::size_t i = 0; i < 4; ++i) PlayerRank[i] = full[i];
    NowPlayersOrder = full;
    NowOrderIdx = 0;
    FirstStatistic("Adventure_first_gameend");
}

void ChessPartyGameMgr_Russian::OnEPMiniGameOver(std::vector<int> ranking) {
    OnMiniGameOver(ranking);
    if (!AddScore) AddScore = std::array<int, 4>{0, 0, 0, 0};
    // The place i selects the bonus and the seat selects where it is stored, ready for
    // GetExtAddDiceNum to collect on that player's turn.
    for (std::size_t i = 0; i < ranking.size() && i < 4; ++i) {
        (*AddScore)[static_cast<std::size_t>(ranking[i])] = m_DftAddDiceNum[i];
    }
    Host().OpenForm(PartyForms::RaceHud, 0, PartyMessages::MiniGameOverArg);
}

void ChessPartyGameMgr_Russian::OnPCMiniGameOver(std::vector<int> ranking) {
    OnMiniGameOver(ranking);
    if (!AddStarsNum) AddStarsNum = std::array<int, 4>{0, 0, 0, 0};
    for (std::size_t i = 0; i < ranking.size() && i < 4; ++i) {
        const int seat = ranking[i];
        (*AddStarsNum)[static_cast<std::size_t>(seat)] = m_DftAddStarsNum[i];
        // The total is raised directly here, not through AddPlayerStar, so this payment does not
        // go through the pawn's AddStar. AddStarsNum keeps the amount per seat as well.
        if (auto* d = GetPlayerData(seat)) d->CurStarNum += m_DftAddStarsNum[i];
    }
    if (PartyPawn* pawn = GetPawn(GetNowPlayerID()); pawn && pawn->Data.HaveShield) pawn->ActShield(false);
    Host().OpenForm(PartyForms::PrizeCupHud, 0, PartyMessages::MiniGameOverArg);
}

// The first win stands: a second call returns before the form, statistics and sound are repeated.
// The result form receives the seat counted from one, so seat 0 is passed as 1.
void ChessPartyGameMgr_Russian::ShowWinPlayer(int seat) {
    if (NowGameProcess == PartyProcess::GameWin) return;
    NowGameProcess = PartyProcess::GameWin;
    Host().OpenForm(PartyForms::FinalResult, seat + 1, {});
    QuitGameStatistics("Adventure_end");
    Host().StopMusic();
    Host().PlaySound(SoundWin);
}

// ---- board and squares

PartyMapPoint_Russian* ChessPartyGameMgr_Russian::GetMapPoint(int index) {
    if (index < 0 || index >= static_cast<int>(m_MapPoints.size())) return nullptr;
    return &m_MapPoints[static_cast<std::size_t>(index)];
}

PartyMapPoint_Russian* ChessPartyGameMgr_Russian::GetNowMapPoint() {
    const auto* d = GetPlayerData(GetNowPlayerID());
    return d ? GetMapPoint(d->NowInMapIdx) : nullptr;
}

bool ChessPartyGameMgr_Russian::ChackMapPoint() {
    const PartyMapPoint_Russian* sq = GetNowMapPoint();
    return sq && sq->Type != MapPointType::Normal;
}

// Tests for the Win type only. A PCWin square does not count, because winning there also depends
// on the stars, which OnSPPointType checks.
bool ChessPartyGameMgr_Russian::ChackGameOver(int index) const {
    if (index < 0 || index >= static_cast<int>(m_MapPoints.size())) return false;
    return m_MapPoints[static_cast<std::size_t>(index)].Type == MapPointType::Win;
}

// A pawn alone on a square stands at its centre; if another seat is already there, it takes its
// own seat spot. Only the position of the given seat is worked out, so the other pawn is not moved
// by this call.
engine::Vector3 ChessPartyGameMgr_Russian::GetMapWorldPos(int index, int seat) {
    const PartyMapPoint_Russian* sq = GetMapPoint(index);
    if (!sq) return {};
    for (int s = 0; s < PlayerNum; ++s) {
        if (s == seat) continue;
        if (const auto* d = GetPlayerData(s); d && d->NowInMapIdx == sq->MapIdx) return sq->SeatSpot(seat);
    }
    return sq->Pos;
}

engine::Vector3 ChessPartyGameMgr_Russian::StartSpot(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(m_StartTrans.size())) return ChessPartyGamePos;
    return m_StartTrans[static_cast<std::size_t>(seat)];
}

// Carries out the effect of the square the pawn stopped on. A branch that passes the turn on
// directly or by timer does so here; the others hand control to the pawn, a form or a message, and
// the turn goes on from there.
void ChessPartyGameMgr_Russian::OnSPPointType(PartyPawn& pawn) {
    const int seat = pawn.Data.PlayerID;
    const PartyMapPoint_Russian* sq = GetMapPoint(pawn.Data.NowInMapIdx);
    if (!sq) {
        NextPlayerRound();
        return;
    }
    switch (sq->Type) {
        case MapPointType::TP: {
            // The jump counts from the square's own MapIdx. A target off the board is logged and
            // the turn passes on, so the party does not stall.
            const int target = sq->MapIdx + sq->TPStep;
            if (!GetMapPoint(target)) {
                engine::Log::Error("party: square " + std::to_string(sq->MapIdx) +
                                   " teleports off the board");
                NextPlayerRound();
                return;
            }
            pawn.FlyTo(GetMapWorldPos(target, seat), target);
            return;
        }
        case MapPointType::Back:
            pawn.BoomBack(2);
            return;
        case MapPointType::Again:
            // Starts a new turn for the same seat without touching NowOrderIdx or RoundCount, so
            // an extra turn does not bring the mini-match closer.
            StartPlayerRound(seat);
            return;
        case MapPointType::Win:
            ShowWinPlayer(seat);
            return;
        case MapPointType::Trap:
            // The check itself uses up the shield, so it must be made once per hit. A blocked trap
            // waits a second and passes the turn on.
            if (ChackPlayerShield(seat)) {
                timers_.After(1.0f, [this] { NextPlayerRound(); });
            } else {
                pawn.TrapBack(-0.2f, 2);
            }
            return;
        case MapPointType::RandomItem: {
            Push(PartyMessages::AddAllStars, seat);
            // While any pawn is still at the start, the card is only GetStars or Shield, at about
            // even odds, and the card weights are not used.
            bool anyAtStart = false;
            for (int s = 0; s < PlayerNum; ++s) {
                if (const auto* d = GetPlayerData(s); d && d->NowInMapIdx == -1) anyAtStart = true;
            }
            ItemCardType card;
            if (anyAtStart) {
                card = rng_.Value() > 0.5f ? ItemCardType::GetStars : ItemCardType::Shield;
            } else {
                card = DrawItemCard();
            }
            if (card == ItemCardType::None) {
                engine::Log::Error("party: no item card has a draw weight; no card given");
                NextPlayerRound();
                return;
            }
            Push(PartyMessages::UsingItem, static_cast<int>(card));
            NowGameProcess = PartyProcess::ItemUsing;
            return;
        }
        case MapPointType::ItemShop:
            Push(PartyMessages::AddAllStars, seat);
            Host().OpenForm(PartyForms::CardShop, seat, {});
            NowGameProcess = PartyProcess::ItemShopping;
            return;
        case MapPointType::Gate:
            Push(PartyMessages::AddAllStars, seat);
            NextPlayerRound();
            return;
        case MapPointType::PCWin:
            // Reaching the prize is not enough: with fewer than BuyPrizeStarsNum stars the turn
            // passes on after half a second. Exactly that number wins.
            if (pawn.Data.CurStarNum >= BuyPrizeStarsNum) {
                ShowWinPlayer(seat);
                Host().PrizeBox(true);
            } else {
                timers_.After(0.5f, [this] { NextPlayerRound(); });
            }
            return;
        case MapPointType::Normal:
            NextPlayerRound();
            return;
    }
}

// Lights the way ahead from the given square, one square every 0.1 seconds. WinRoadsOn stays true
// after the last square, so further calls are ignored until SetOffAllRoads runs at the end of the
// turn.
void ChessPartyGameMgr_Russian::SetActRoads(int index) {
    if (WinRoadsOn || CurMode != ChassGameMode::PrizeCup) return;
    WinRoadsOn = true;
    tmpRoadIdx = index;
    timers_.Cancel(roadTimer);
    roadTimer = 0;
    // The first square lights at once. The timer starts only if there are squares left after it.
    ActOneRoad();
    if (WinRoadsOn && roadTimer == 0 && tmpRoadIdx < MapPointsCount) {
        roadTimer = timers_.Every(0.1f, -1, [this] { ActOneRoad(); });
    }
}

// Lights one square and stores the next. With LoopPointIdx 20, GateIdx 8 and 26 squares, a start
// at 18 lights 18 and 19, wraps to 0 and runs to 7, then jumps from the gate to 21 and on to 25.
// The following tick finds 26 and cancels the timer. The gate and loop indices themselves redirect
// the walk and are not lit.
void ChessPartyGameMgr_Russian::ActOneRoad() {
    int idx = tmpRoadIdx;
    if (idx == GateIdx) {
        idx = LoopPointIdx + 1;
    } else if (idx == LoopPointIdx) {
        idx = 0;
    } else if (idx >= MapPointsCount) {
        timers_.Cancel(roadTimer);
        roadTimer = 0;
        return;
    }
    ActRoad(idx, true);
    tmpRoadIdx = idx + 1;
}

void ChessPartyGameMgr_Russian::ActRoad(int index, bool on) {
    if (CurMode != ChassGameMode::PrizeCup) return;
    if (index < 0 || index >= static_cast<int>(roadMarkers_.size())) return;
    roadMarkers_[static_cast<std::size_t>(index)] =
        on && m_MapPoints[static_cast<std::size_t>(index)].Type != MapPointType::PCWin;
}

void ChessPartyGameMgr_Russian::PlayPointShine(int index) {
    if (index >= 0 && index < MapPointsCount) Host().ShineSquare(index);
}

bool ChessPartyGameMgr_Russian::RoadOn(int index) const {
    return index >= 0 && index < static_cast<int>(roadMarkers_.size()) &&
           roadMarkers_[static_cast<std::size_t>(index)];
}

// Cancels the timer before clearing the markers, as a later tick would light squares again.
// Clearing WinRoadsOn lets SetActRoads work for the next player.
void ChessPartyGameMgr_Russian::SetOffAllRoads() {
    timers_.Cancel(roadTimer);
    roadTimer = 0;
    std::fill(roadMarkers_.begin(), roadMarkers_.end(), false);
    WinRoadsOn = false;
    tmpRoadIdx = 0;
}

// ---- cards

void ChessPartyGameMgr_Russian::CardOverAfter(float delay) {
    timers_.After(delay, [this] { OnItemUseOver(); });
}

// Plays a card's effect and then ends the card use through OnItemUseOver. A wrong type or seat
// also ends it, so the turn does not hang on a card that cannot be played. For cards that travel
// or wait for the camera, the shield is tested when the effect lands, not when the card is played.
void ChessPartyGameMgr_Russian::UseItemCard(int type, int user, int target) {
    if (type < 0 || type >= ItemCardTypeCount) {
        engine::Log::Error("party: item card type " + std::to_string(type) +
                           " is not a card; the card use ends");
        OnItemUseOver();
        return;
    }
    PartyPawn* userPawn = GetPawn(user);
    PartyPawn* targetPawn = GetPawn(target);
    if (!userPawn || !targetPawn) {
        engine::Log::Error("party: item card between seats " + std::to_string(user) + " and " +
                           std::to_string(target) + ", not both in the party; the card use ends");
        OnItemUseOver();
        return;
    }
    ChessDimensionNumber("Adventure_props_use", type);
    switch (static_cast<ItemCardType>(type)) {
        case ItemCardType::GetStars:
            AddPlayerStar(target, static_cast<float>(rng_.Range(10, 20)));
            CardOverAfter(1.0f);
            return;
        case ItemCardType::StealStars:
            timers_.After(CamToTargetTime, [this, user, target] {
                if (ChackPlayerShield(target)) {
                    CardOverAfter(1.0f);
                    return;
                }
                PartyPawn* victim = GetPawn(target);
                // Takes 40 percent, rounded up: 7 stars give 2.8 and so 3, while 10 give exactly
                // 4. The tiny subtraction keeps a product a hair above a whole number from being
                // rounded up to the next one. The amount is fixed before the stars fly, so both
                // players change by the same number.
                const int n = static_cast<int>(std::ceil(victim->Data.CurStarNum * 0.4 - 1e-9));
                victim->StealByOther();
                Host().PlaySound(SoundSteal);
                timers_.After(StarFlyTime, [this, user, target, n] {
                    AddPlayerStar(target, static_cast<float>(-n));
                    AddPlayerStar(user, static_cast<float>(n));
                    CardOverAfter(1.6f);
                });
            });
            return;
        case ItemCardType::SwitchALLStars:
            timers_.After(CamFrameTime, [this, user, target] {
                if (ChackPlayerShield(target)) {
                    CardOverAfter(1.0f);
                    return;
                }
                timers_.After(StarFlyTime, [this, user, target] {
                    // One signed difference swaps the two totals. With 4 stars for the user and 10
                    // for the target, d is 6: the target is passed -6 and the user +6. It works
                    // the same way when the user is ahead and d is negative. It is read after the
                    // flight, just before it is applied.
                    const int d = GetPawn(target)->Data.CurStarNum - GetPawn(user)->Data.CurStarNum;
                    AddPlayerStar(target, static_cast<float>(-d));
                    AddPlayerStar(user, static_cast<float>(d));
                    CardOverAfter(1.6f);
                });
            });
            return;
        case ItemCardType::Shield:
            targetPawn->ActShield(true);
            Host().PlaySound(SoundShieldOpen);
            CardOverAfter(1.0f);
            return;
        case ItemCardType::Turtle:
            timers_.After(CamToTargetTime, [this, target] {
                if (!ChackPlayerShield(target)) {
                    Host().PlaySound(SoundTurtle);
                    GetPawn(target)->ActTurtle(true);
                }
                CardOverAfter(1.0f);
            });
            return;
        case ItemCardType::Hook: {
            // The user's square is noted when the card is played and handed to the target's pawn
            // when the hook arrives.
            const int userIdx = userPawn->Data.NowInMapIdx;
            Host().CardFlight(ItemCardType::Hook, user, target, HookFlyTime);
            timers_.After(HookFlyTime, [this, target, userIdx] {
                if (ChackPlayerShield(target)) {
                    CardOverAfter(1.0f);
                    return;
                }
                Host().PlaySound(SoundHooked);
                // The card use ends from the pawn's callback, not from a fixed delay, so it waits
                // until the pull reports that it is done.
                GetPawn(target)->HookedByOther(userIdx, [this] { CardOverAfter(0.6f); });
            });
            return;
        }
        case ItemCardType::Missile:
            Host().PlaySound(SoundRocket);
            Host().CardFlight(ItemCardType::Missile, user, target, MissileFlyTime);
            timers_.After(MissileFlyTime, [this, target] {
                if (ChackPlayerShield(target)) {
                    CardOverAfter(1.0f);
                    return;
                }
                GetPawn(target)->TrapBack(-0.2f, 2);
                CardOverAfter(2.6f);
            });
            return;
        case ItemCardType::Hurricane: {
            Host().PlaySound(SoundHurricane);
            Host().CardFlight(ItemCardType::Hurricane, user, target, HurricaneTime);
            const engine::Vector3 start = userPawn->Data.NowPosition;
            const engine::Vector3 toward = targetPawn->Data.NowPosition - start;
            const float len = Length(toward);
            // If both pawns stand on practically the same spot there is no direction to travel,
            // and dividing by the length would fail. The zero vector then makes along 0 and across
            // the plain distance, so pawns within reach are hit at once.
            const engine::Vector3 dir = len < 0.00001f ? engine::Vector3{} : toward / len;
            for (int s = 0; s < PlayerNum; ++s) {
                if (s == user || !GetPawn(s)) continue;
                const engine::Vector3 rel = GetPawn(s)->Data.NowPosition - start;
                // Splits the way to each pawn into the part along the flight line and the distance
                // beside it. A pawn too far to the side, or more than the reach behind the user,
                // is missed. The user is skipped, but others besides the target can be hit.
                const float along = rel.x * dir.x + rel.y * dir.y + rel.z * dir.z;
                const float across = Length(rel - dir * along);
                if (across > HurricaneReach || along < -HurricaneReach) continue;
                // The hit falls where the edge of the hurricane first touches the pawn. With a
                // reach of 5 and a pawn 3 to the side, the edge is 4 ahead of the centre, so a
                // pawn 10 along is hit after 6 units of travel. A negative result means it is
                // touched from the start.
                const float enter =
                    std::max(0.0f, along - std::sqrt(HurricaneReach * HurricaneReach - across * across));
                const float when = enter / HurricaneSpeed;
                if (when > HurricaneTime) continue;
                timers_.After(when, [this, s] {
                    // Each pawn's shield is tested at its own moment of contact and blocks the hit
                    // for that pawn alone.
                    if (ChackPlayerShield(s)) return;
                    if (PartyPawn* hit = GetPawn(s)) hit->AddStar(-0.2f, PartyMessages::ItemAddStar);
                    Host().PlaySound(SoundHit);
                });
            }
            CardOverAfter(HurricaneTime);
            return;
        }
        case ItemCardType::None:
            break;
    }
}

// A card used in P1stItemUsing comes before the player's own move, so the same seat gets its turn.
// After any other card use the turn passes on.
void ChessPartyGameMgr_Russian::OnItemUseOver() {
    if (NowGameProcess == PartyProcess::P1stItemUsing) {
        StartPlayerRound(GetNowPlayerID());
    } else {
        NextPlayerRound();
    }
}

// Only takes the price from the player to move; the card's effect is played through UseItemCard.
void ChessPartyGameMgr_Russian::OnBuyAndUseItem(int type) {
    const PartyCardRow* row = GetItemCardInfo(type);
    if (!row) {
        engine::Log::Error("party: no card row for type " + std::to_string(type));
        return;
    }
    AddPlayerStar(GetNowPlayerID(), static_cast<float>(-row->Prize));
}

void ChessPartyGameMgr_Russian::AddPlayerStar(int seat, float amount) {
    if (PartyPawn* pawn = GetPawn(seat)) pawn->AddStar(amount, PartyMessages::ItemAddStar);
}

// Uses the card type directly as the row index, which works because ParseItemCardRows accepts a
// table only if row n holds type n.
const PartyCardRow* ChessPartyGameMgr_Russian::GetItemCardInfo(int type) const {
    if (!ItemCardInfos || type < 0 || type >= static_cast<int>(ItemCardInfos->size())) return nullptr;
    return &(*ItemCardInfos)[static_cast<std::size_t>(type)];
}

// Not a plain query: a shield that is found is switched off and its closing sound played. A second
// call for the same hit would therefore report no shield.
bool ChessPartyGameMgr_Russian::ChackPlayerShield(int seat) {
    PartyPawn* pawn = GetPawn(seat);
    if (!pawn || !pawn->Data.HaveShield) return false;
    pawn->ActShield(false);
    Host().PlaySound(SoundShieldClose);
    return true;
}

// Like the shield check, this uses up what it finds, so a turtle counts for one call only.
bool ChessPartyGameMgr_Russian::ChackPlayerTurtle(int seat) {
    PartyPawn* pawn = GetPawn(seat);
    if (!pawn || !pawn->Data.HaveTurtle) return false;
    pawn->ActTurtle(false);
    return true;
}

// Draws a card with odds in proportion to the row weights; negative weights count as 0. With
// weights 3, 0 and 2 the number runs from 0 to 4: 0 to 2 give card 0, 3 and 4 give card 2, and
// card 1 cannot come up. None is returned without a table or with no positive weight.
ItemCardType ChessPartyGameMgr_Russian::DrawItemCard() {
    if (!ItemCardInfos) return ItemCardType::None;
    int total = 0;
    for (const auto& row : *ItemCardInfos) total += std::max(row.Probability, 0);
    if (total <= 0) return ItemCardType::None;
    int r = rng_.Range(0, total - 1);
    for (std::size_t i = 0; i < ItemCardInfos->size(); ++i) {
        r -= std::max((*ItemCardInfos)[i].Probability, 0);
        if (r < 0) return static_cast<ItemCardType>(i);
    }
    return ItemCardType::None;
}

// Reads tab-separated rows, skipping empty lines and those that start with #. It is all or
// nothing: one bad row gives an empty table, since a gap would shift the types that serve as
// indices. The row numbers in the messages count accepted rows from 0, not lines of text.
std::vector<PartyCardRow> ChessPartyGameMgr_Russian::ParseItemCardRows(std::string_view text) {
    std::vector<PartyCardRow> rows;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        // Text with Windows line ends would otherwise leave a carriage return in the last column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::string col;
        std::istringstream cells(line);
        while (std::getline(cells, col, '\t')) cols.push_back(col);
        if (cols.size() < 9) {
            engine::Log::Error("ChessItemCardInfo: row " + std::to_string(rows.size()) +
                               " has too few columns");
            return {};
        }
        PartyCardRow row;
        try {
            row.CardType = std::stoi(cols[3]);
            row.Prize = std::stoi(cols[7]);
            row.Probability = std::stoi(cols[8]);
        } catch (const std::exception&) {
            engine::Log::Error("ChessItemCardInfo: row " + std::to_string(rows.size()) +
                               " has a malformed number");
            return {};
        }
        // Rows must come in order of card type from 0, because GetItemCardInfo and DrawItemCard
        // treat the position as the type.
        if (row.CardType != static_cast<int>(rows.size())) {
            engine::Log::Error("ChessItemCardInfo: row " + std::to_string(rows.size()) + " holds card type " +
                               std::to_string(row.CardType));
            return {};
        }
        row.Instructions = cols[4];
        row.CardImgPath = cols[5];
        row.ItemImgPath = cols[6];
        // The name is optional. An empty last cell is not returned by getline, so a row ending in
        // a tab can have just nine columns and still be accepted.
        if (cols.size() > 9) row.Name = cols[9];
        rows.push_back(row);
    }
    if (rows.size() != static_cast<std::size_t>(ItemCardTypeCount)) {
        engine::Log::Error("ChessItemCardInfo: " + std::to_string(rows.size()) +
                           " rows, one per card type needed");
        return {};
    }
    return rows;
}

void ChessPartyGameMgr_Russian::SetAutoplay(bool on) {
    autoplayBoard = on;
    // The switch belongs to the process, not to one party, so ResetState leaves it alone. The
    // registered reset turns it off together with other process-wide state.
    if (on) engine::ProcessReset::Register(&autoplayBoard, [] { autoplayBoard = false; });
}

// Folds the turn state and each pawn's state into one number. The fields are added in a fixed
// order, so adding, removing or moving one changes the result, and hashes from before and after
// such a change cannot be compared.
std::uint64_t ChessPartyGameMgr_Russian::StateHash() const {
    // The namespace is needed because inside this method the plain name StateHash means the method
    // itself.
    Main::StateHash h;
    h.Add(NowGameProcess).Add(CurMode).Add(NowOrderIdx).Add(RoundCount).Add(MinigameCount).Add(NowDiceNum);
    for (int v : NowPlayersOrder) h.Add(v);
    if (AddScore)
        for (int v : *AddScore) h.Add(v);
    for (const auto* d : m_ChessPlayers) {
        h.Add(d->NowInMapIdx).Add(d->CurStarNum).Add(d->HaveShield).Add(d->HaveTurtle);
        h.Add(engine::Vector2(d->NowPosition.x, d->NowPosition.y));
    }
    return h.Value();
}

}  // namespace QV::Main
