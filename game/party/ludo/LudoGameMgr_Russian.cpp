// Ludo match flow: set-up per mode, turns, the weighted dice, moves, captures, extra rolls, the computer's
// choices and the end form.
#include "game/party/ludo/LudoGameMgr_Russian.h"

#include <algorithm>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/ludo/LudoChassEntity_Russian.h"
#include "game/party/ludo/LudoChassMapEntity_Russian.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

// Runs the match from set-up to winner. StartGame resets the state and shows the board, whose
// SetCurMap call creates the pieces, which then list themselves through OnChessShow. Each turn
// goes from StartRoll's notification to RollLudo, which gathers the movable pieces and moves one,
// waits for a touch or lets the computer choose. The walk reports to OnChessMoveOver, which
// settles captures and ends in TurnOver: the same team again if CanRewardRoll is set, otherwise
// the next. LudoChesses and TeamChess_CanSelect point into records owned by pieceData.
constexpr std::string_view kStartRoll = "StartRoll";
// The board's centre, under the camera's view centre (0, -0.7).
constexpr engine::Vector3 kBoardPosition{0.0f, -0.7f, 0.0f};

// Gives null both for a null record and for one whose piece is not shown, so callers need a single
// check.
LudoChassEntity_Russian* View(const LudoChassEntityData_Russian* data) {
    return data != nullptr ? data->Entity() : nullptr;
}

}  // namespace

void LudoGameMgr_Russian::InitData() {
    PlayerSelectTeam = ChessTeam::Blue;
    CurRollTeam = ChessTeam::Blue;
}

// The handles are also set back to empty ones, which TurnTimerPending reads as no timer.
void LudoGameMgr_Russian::CancelTurnTimers() {
    ChangeRollTimer.Cancel();
    AiMoveTimer.Cancel();
    ChangeRollTimer = {};
    AiMoveTimer = {};
}

// An empty handle is ruled out first, so that IsDone is asked only of a timer that was registered.
bool LudoGameMgr_Russian::TurnTimerPending() const {
    return (ChangeRollTimer != engine::Timer{} && !ChangeRollTimer.IsDone()) ||
           (AiMoveTimer != engine::Timer{} && !AiMoveTimer.IsDone());
}

// ShowBoard has to stay last: showing the board leads to SetCurMap, which creates pieces for
// ChessTeamDatas, and the pieces add themselves to LudoChesses. Filling or clearing those lists
// afterwards would lose the new match's pieces.
void LudoGameMgr_Russian::StartGame(QVPlayerType mode) {
    ZQGameMgrBase_Russian::StartGame(mode);
    rng.SetSeed(engine::Random::NextUInt());
    SetBlueScore(0);
    SetRedScore(0);
    winner.reset();
    FinishStepNum = LudoRules::FinishStepNum;
    TurnToDestinationStepNum = LudoRules::TurnToDestinationStepNum;
    DestinationStepNum = LudoRules::DestinationStepNum;
    CurChessNum = LudoRules::CurChessNum;
    PlayerSelectTeam = ChessTeam::Blue;
    CurRollTeam = ChessTeam::Blue;
    CurDiceNum = 0;
    WaitForPlayerChess = false;
    CanRewardRoll = false;
    LudoMap = nullptr;
    ChessTeamDatas.clear();
    LudoChesses.clear();
    TeamChess_CanSelect.clear();
    for (ChessTeam team : LudoRules::TeamsForMode(static_cast<int>(mode))) ChessTeamDatas.push_back({team});
    CanRoll = true;
    ShowBoard();
}

// The last match's records move to the retired members instead of being destroyed, since entities
// and callbacks may still hold plain pointers to them. They live until the next call replaces
// them, so one earlier set is kept at a time.
void LudoGameMgr_Russian::ShowBoard() {
    retiredPieces = std::move(pieceData);
    pieceData.clear();
    retiredMap = std::move(mapData);
    mapData = std::make_unique<LudoChassMapEntityData_Russian>();
    mapData->SetPosition(kBoardPosition);
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowLudoMapEntity(*entities, mapData.get());
}

void LudoGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    // The end takes no further turn; the pieces' walks finish.
    CancelTurnTimers();
}

// Hides only records with a live object, since the others have no shown entity. The records
// themselves stay in pieceData and mapData until ShowBoard retires them.
void LudoGameMgr_Russian::StopGame() {
    ZQGameMgrBase_Russian::StopGame();
    SetHaveStartGame(false);
    WaitForPlayerChess = false;
    // Also before the countdown has ended, when the frame's stop leaves the entities.
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        for (const auto& data : pieceData)
            if (data->EntityObject.Get() != nullptr) entities->HideEntity(data->Id());
        if (mapData && mapData->EntityObject.Get() != nullptr) entities->HideEntity(mapData->Id());
    }
    LudoMap = nullptr;
}

void LudoGameMgr_Russian::ResetGame() {
    StopGame();
    // GameMode() is read after the stop, so StopGame has to leave the mode in place.
    StartGame(GameMode());
    StopFrameSound(bgmid);
}

// Called from the board's OnShow once its lists are filled; CreateChess reads the bases from them.
void LudoGameMgr_Russian::SetCurMap(LudoChassMapEntity_Russian* map) {
    LudoMap = map;
    for (const ChessTeamData& team : ChessTeamDatas) CreateChess(team.chessTeam, CurChessNum);
}

// Makes at most one piece per slot, so a count above the number of slots is cut down. A team
// without a base is logged and gets no pieces.
void LudoGameMgr_Russian::CreateChess(ChessTeam team, int count) {
    if (LudoMap == nullptr || LudoMap->MapData() == nullptr) return;
    const auto& bases = LudoMap->MapData()->LudoBaseDatas;
    const size_t t = static_cast<size_t>(team);
    if (t >= bases.size() || bases[t] == nullptr) {
        QVDebug::Error("Ludo: no base for team " + std::to_string(t));
        return;
    }
    const std::vector<engine::Transform*> slots = bases[t]->BaseStartPos();
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    for (int k = 0; k < count && k < static_cast<int>(slots.size()); ++k) {
        auto data = std::make_unique<LudoChassEntityData_Russian>();
        data->team = team;
        data->StepNum = 0;
        data->CurMapPosIndex = -1;
        data->IsFinish = false;
        const engine::Vector3 at = slots[static_cast<size_t>(k)]->Position();
        data->SetPosition({at.x, at.y + OffsetYPos, at.z});
        // The plain pointer stays valid when pieceData grows, because the vector moves the
        // unique_ptrs and not the records they own.
        LudoChassEntityData_Russian* raw = data.get();
        pieceData.push_back(std::move(data));
        if (entities != nullptr) EntityExtension::ShowLudoChessEntity(*entities, raw);
    }
}

// The list keeps the order in which pieces are first shown, and a piece shown again is not added
// twice. That order decides the places in CheckChessOverlap and the order of candidates.
void LudoGameMgr_Russian::OnChessShow(LudoChassEntityData_Russian* piece) {
    if (piece != nullptr && std::find(LudoChesses.begin(), LudoChesses.end(), piece) == LudoChesses.end())
        LudoChesses.push_back(piece);
}

void LudoGameMgr_Russian::OnChessSelect() {
    for (LudoChassEntityData_Russian* piece : TeamChess_CanSelect)
        if (LudoChassEntity_Russian* view = View(piece)) view->EndSelect();
}

std::vector<int> LudoGameMgr_Russian::GetChessPathByRoll(const LudoChassEntityData_Russian& piece,
                                                         int roll) const {
    return LudoRules::GetChessPathByRoll(piece.State(), roll);
}

// Adds OffsetYPos, so the result is where a piece stands and not the square's own position. Empty
// when there is no board or no square with that index.
std::optional<engine::Vector3> LudoGameMgr_Russian::SquarePosition(int index) const {
    MapPointData_Russian* point = LudoMap != nullptr ? LudoMap->GetMapPointByIndex(index) : nullptr;
    if (point == nullptr) return std::nullopt;
    const engine::Vector3 at = point->transform().Position();
    return engine::Vector3{at.x, at.y + OffsetYPos, at.z};
}

// These positions carry no OffsetYPos, unlike SquarePosition, because BackToBaseAnim adds the lift
// itself. Squares that are not found are left out.
std::vector<engine::Vector3> LudoGameMgr_Russian::GetChessBackToStartPath(
    const LudoChassEntityData_Russian& piece) const {
    std::vector<engine::Vector3> positions;
    for (int index : LudoRules::GetChessBackToStartPath(piece.State())) {
        if (MapPointData_Russian* point = LudoMap != nullptr ? LudoMap->GetMapPointByIndex(index) : nullptr)
            positions.push_back(point->transform().Position());
    }
    return positions;
}

// The slot is added last, so the walk ends in the base and the list has at least one entry even
// when no square was found.
std::vector<engine::Vector3> LudoGameMgr_Russian::GetChessBackToBasePath(
    const LudoChassEntityData_Russian& piece) const {
    std::vector<engine::Vector3> positions = GetChessBackToStartPath(piece);
    positions.push_back(GetEmptyBasePosByTeam(piece.team));
    return positions;
}

// Returns the first slot with no shown piece standing on it, or the zero vector when there is no
// base or every slot is taken.
engine::Vector3 LudoGameMgr_Russian::GetEmptyBasePosByTeam(ChessTeam team) const {
    if (LudoMap == nullptr || LudoMap->MapData() == nullptr) return {};
    const auto& bases = LudoMap->MapData()->LudoBaseDatas;
    const size_t t = static_cast<size_t>(team);
    if (t >= bases.size() || bases[t] == nullptr) return {};
    for (engine::Transform* slot : bases[t]->BaseStartPos()) {
        const engine::Vector3 at = slot->Position();
        bool taken = false;
        for (const LudoChassEntityData_Russian* piece : LudoChesses) {
            const LudoChassEntity_Russian* view = View(piece);
            if (view == nullptr) continue;
            engine::Vector3 p = const_cast<LudoChassEntity_Russian*>(view)->transform().Position();
            // Pieces stand OffsetYPos above their slot, so the lift is removed before comparing.
            // The squared limit 1e-10 means a distance under 0.00001, so a piece must stand almost
            // exactly on the slot to count.
            p.y -= OffsetYPos;
            const engine::Vector3 d{p.x - at.x, p.y - at.y, p.z - at.z};
            if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
                taken = true;
                break;
            }
        }
        if (!taken) return at;
    }
    return {};
}

// Lays out all pieces recorded on one square, with the offset and scale OverlapSlot gives for
// their number. It runs for the square a piece leaves and for the one it lands on. Pieces in base
// have index -1 and are skipped by the first check.
void LudoGameMgr_Russian::CheckChessOverlap(int index) {
    if (index < 0) return;
    const std::optional<engine::Vector3> square = SquarePosition(index);
    if (!square) return;
    std::vector<LudoChassEntityData_Russian*> here;
    for (LudoChassEntityData_Russian* piece : LudoChesses)
        if (piece->CurMapPosIndex == index) here.push_back(piece);
    const int count = static_cast<int>(here.size());
    // Above 16 pieces the square is left as it is.
    if (count > 16) return;
    for (int k = 0; k < count; ++k) {
        const std::optional<LudoOverlapSlot> slot = LudoRules::OverlapSlot(count, k);
        LudoChassEntity_Russian* view = View(here[static_cast<size_t>(k)]);
        if (!slot || view == nullptr) continue;
        view->transform().SetPosition(
            {square->x + slot->offset.x, square->y + slot->offset.y, square->z + slot->offset.z});
        view->transform().SetLocalScale({slot->scale, slot->scale, slot->scale});
    }
}

bool LudoGameMgr_Russian::IsStar(int index) const {
    MapPointData_Russian* point = LudoMap != nullptr ? LudoMap->GetMapPointByIndex(index) : nullptr;
    return point != nullptr && point->IsStarPoint;
}

// Settles the landing square. Captures are made before TurnOver because KillChess sets
// CanRewardRoll, which TurnOver reads and clears.
void LudoGameMgr_Russian::OnChessMoveOver(LudoChassEntityData_Russian* piece) {
    if (piece == nullptr) return;
    const int index = piece->CurMapPosIndex;
    const bool star = IsStar(index);
    // Step 1 is the square a piece takes off to, so taking off plays no star sound.
    if (piece->StepNum != 1 && index >= 0 && index <= TurnToDestinationStepNum && star)
        PlayFrameSound(kSoundStar);
    if (!star) {
        std::vector<LudoChassEntityData_Russian*> others;
        std::vector<ChessTeam> teams;
        for (LudoChassEntityData_Russian* other : LudoChesses) {
            if (other == piece || other->team == piece->team || other->CurMapPosIndex != index) continue;
            // The two lists grow together, so an index returned by Captures for teams names the
            // same piece in others.
            others.push_back(other);
            teams.push_back(other->team);
        }
        for (size_t i : LudoRules::Captures(piece->team, star, teams)) KillChess(others[i]);
    }
    TurnOver(piece);
}

// With a shown piece, BackToBase resets the record and walks the piece home. Without one the
// record is reset here, so the piece does not stay on the square in the rules.
void LudoGameMgr_Russian::KillChess(LudoChassEntityData_Russian* piece) {
    if (LudoChassEntity_Russian* view = View(piece)) {
        view->transform().SetLocalScale(ChessNormalSize);
        view->BackToBase();
    } else if (piece != nullptr) {
        piece->StepNum = 0;
        piece->CurMapPosIndex = -1;
    }
    CanRewardRoll = true;
}

// Any unfinished mate means the match goes on and the team earns an extra roll. When none is left,
// the winner is stored and the end form opened.
void LudoGameMgr_Russian::OnChessFinsih(LudoChassEntityData_Russian* piece) {
    if (piece == nullptr) return;
    if (LudoMap != nullptr) LudoMap->PlayWinEffect();
    for (const LudoChassEntityData_Russian* mate : GetLudoChassesByTeam(piece->team)) {
        if (!mate->IsFinish) {
            CanRewardRoll = true;
            return;
        }
    }
    PlayFrameSound(kSoundTeamWin);
    winner = LudoRules::Team(piece->team).winner;
    QVDebug::Log("Ludo: winner player " + std::to_string(static_cast<int>(*winner)));
    if (appfw::UIComponent* ui = GameEntryBase::UI())
        UIExtension::OpenUIForm(*ui, UIFormId::GameEndForm, *winner);
    // The walk still calls OnChessMoveOver after this; with the match marked as not started,
    // TurnOver opens no further turn.
    SetHaveStartGame(false);
}

// The reference is to one shared list that the next call refills, so a caller must finish with it
// or copy it before asking for another team.
const std::vector<LudoChassEntityData_Russian*>& LudoGameMgr_Russian::GetLudoChassesByTeam(ChessTeam team) {
    teamList.clear();
    for (LudoChassEntityData_Russian* piece : LudoChesses) {
        if (piece->team != team) continue;
        teamList.push_back(piece);
        if (teamList.size() == 4) break;
    }
    return teamList;
}

const ChessTeamData* LudoGameMgr_Russian::GetChessTeamDataByTeam(ChessTeam team) const {
    for (const ChessTeamData& data : ChessTeamDatas)
        if (data.chessTeam == team) return &data;
    return nullptr;
}

// Only announces that a roll may be made; the roll itself comes in through RollLudo.
void LudoGameMgr_Russian::StartRoll() {
    if (!HaveStartGame()) return;
    CanRoll = true;
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, kStartRoll);
}

// Empty for a seat that is not the computer's, so GetRollNum passes no level to the dice for it.
std::optional<QVAILevel> LudoGameMgr_Russian::DiceLevelOf(ChessTeam team) const {
    if (!Roster().ComputerSeat(SeatOf(team))) return std::nullopt;
    return GameRuningTimeData_Russian::Instance().CurrentAILevel();
}

int LudoGameMgr_Russian::GetRollNum() {
    bool anyOut = false;
    // A finished piece does not count as out, so a team with pieces only in base or home passes
    // false.
    for (const LudoChassEntityData_Russian* piece : LudoChesses)
        if (piece->team == CurRollTeam && piece->StepNum != 0 && !piece->IsFinish) anyOut = true;
    const std::optional<QVAILevel> level = DiceLevelOf(CurRollTeam);
    if (level) {
        QVDebug::Log(*level == QVAILevel::Easy     ? "简单丢色子"
                     : *level == QVAILevel::Normal ? "普通丢色子"
                                                   : "困难丢色子");
    }
    return LudoRules::GetRollNum(rng, anyOut, level);
}

// Takes the rolled number and decides who may move. A six adds the pieces in base, listed before
// those on the way; finished pieces are left out. With two pieces in base, one on the way and one
// finished, a 6 gives three candidates and a 3 gives one. A roll of 0 is ignored.
void LudoGameMgr_Russian::RollLudo(int roll) {
    if (roll == 0 || !HaveStartGame()) return;
    CurDiceNum = roll;
    if (roll == 6) CanRewardRoll = true;
    TeamChess_CanSelect.clear();
    if (roll == 6) {
        for (LudoChassEntityData_Russian* piece : LudoChesses)
            if (piece->team == CurRollTeam && piece->StepNum == 0) TeamChess_CanSelect.push_back(piece);
    }
    for (LudoChassEntityData_Russian* piece : LudoChesses)
        if (piece->team == CurRollTeam && piece->StepNum != 0 && !piece->IsFinish)
            TeamChess_CanSelect.push_back(piece);
    if (TeamChess_CanSelect.empty()) {
        QVDebug::Log("测试骰子 没有可以走的,跳过");
        CurDiceNum = 0;
        ChangeRollTimer.Cancel();
        // With nothing to move, the turn passes after ChangeRollTime. ChangeCurRollTeam clears
        // CanRewardRoll, so no extra roll is carried over to the next team.
        ChangeRollTimer = Scope().Keep(engine::Timers::Register(ChangeRollTime, [this] { ChangeCurRollTeam(); }));
        return;
    }
    if (TeamChess_CanSelect.size() == 1) {
        // A single candidate moves at once, for people and computer alike, with no highlight and
        // no wait.
        if (LudoChassEntity_Russian* view = View(TeamChess_CanSelect.front())) view->OnSelect(roll);
        CurDiceNum = 0;
        return;
    }
    for (LudoChassEntityData_Russian* piece : TeamChess_CanSelect)
        if (LudoChassEntity_Russian* view = View(piece)) view->CanSelect();
    if (!TeamDrivenByComputer(CurRollTeam)) {
        QVDebug::Log("可以走");
        // CurDiceNum is kept on this path, because the touch that follows passes it on to
        // PlayerMoveChess.
        WaitForPlayerChess = true;
        return;
    }
    AiMoveChess(CurDiceNum, TeamChess_CanSelect);
    CurDiceNum = 0;
}

// Accepts a piece only if its Id is among the candidates; any other touch leaves the wait open.
// The flag is cleared before OnSelect, so a second touch cannot start another move.
void LudoGameMgr_Russian::PlayerMoveChess(int roll, LudoChassEntityData_Russian* piece) {
    if (!WaitForPlayerChess || piece == nullptr) return;
    for (LudoChassEntityData_Russian* candidate : TeamChess_CanSelect) {
        if (candidate->Id() != piece->Id()) continue;
        WaitForPlayerChess = false;
        if (LudoChassEntity_Russian* view = View(candidate)) view->OnSelect(roll);
        return;
    }
}

void LudoGameMgr_Russian::AiMoveChess(int roll, const std::vector<LudoChassEntityData_Russian*>& pieces) {
    if (pieces.empty()) return;
    std::vector<LudoPieceState> states;
    // The states are in the same order as the pieces, so the index AiChoice returns can be used on
    // both.
    for (const LudoChassEntityData_Russian* piece : pieces) states.push_back(piece->State());
    const std::optional<size_t> choice = LudoRules::AiChoice(roll, states);
    if (!choice) return;
    LudoChassEntityData_Russian* piece = pieces[*choice];
    AiMoveTimer.Cancel();
    // The callback holds the record and looks up its view when the time is up, so a piece hidden
    // meanwhile does not move. The roll is copied because RollLudo sets CurDiceNum to 0 right
    // after this call.
    AiMoveTimer = Scope().Keep(engine::Timers::Register(AiThinkTime, [piece, roll] {
        if (LudoChassEntity_Russian* view = View(piece)) view->OnSelect(roll);
    }));
}

// The landing square is laid out first, so pieces sharing it are arranged even when the match has
// ended.
void LudoGameMgr_Russian::TurnOver(LudoChassEntityData_Russian* piece) {
    if (piece != nullptr) CheckChessOverlap(piece->CurMapPosIndex);
    // A move that ends after the end form (or before the start) opens no turn.
    if (!HaveStartGame()) {
        CanRewardRoll = false;
        return;
    }
    // The reward is a single flag, so a six that also captures a piece gives one extra roll and
    // not two.
    if (CanRewardRoll) {
        CanRewardRoll = false;
        QVDebug::Log("再roll一次");
        StartRoll();
    } else {
        ChangeCurRollTeam();
    }
}

void LudoGameMgr_Russian::ChangeCurRollTeam() {
    CanRewardRoll = false;
    if (ChessTeamDatas.empty()) return;
    size_t at = 0;
    for (size_t i = 0; i < ChessTeamDatas.size(); ++i)
        if (ChessTeamDatas[i].chessTeam == CurRollTeam) at = i;
    // The turn follows the order of ChessTeamDatas and wraps round: with two teams, after the one
    // at 1 comes (1 + 1) % 2 = 0.
    CurRollTeam = ChessTeamDatas[(at + 1) % ChessTeamDatas.size()].chessTeam;
    QVDebug::Log("轮到下一个人");
    StartRoll();
}

// Pieces are added in LudoChesses order, so equal matches must have shown their pieces in the same
// order to give equal values. The dice generator is included, so a difference in future rolls
// shows too, and -1 stands for no winner yet.
std::uint64_t LudoGameMgr_Russian::HashState() const {
    StateHash h;
    for (const LudoChassEntityData_Russian* piece : LudoChesses) {
        h.Add(piece->team).Add(piece->StepNum).Add(piece->CurMapPosIndex).Add(piece->IsFinish);
    }
    h.Add(rng).Add(CurRollTeam).Add(CurDiceNum).Add(CanRoll).Add(WaitForPlayerChess).Add(HaveStartGame());
    return h.Add(winner ? static_cast<int>(*winner) : -1).Value();
}

}  // namespace QV::Main
