// Billiards match flow: start, table and balls, touch aiming, the shot, rest, turns, pots, the end and the
// computer player.
#include "game/core/match/SeatRoster.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"

#include <algorithm>
#include <cmath>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVMath.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/party/billiards/BilliardsBilliardBallEntity_Russian.h"
#include "game/party/billiards/BilliardsBilliardTableEntity_Russian.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

// Runs a two-player match as a loop between this manager and the table entity. StartGame resets
// the state and shows the table, whose OnShow calls back with the ball places. A shot locks
// operation and starts the table's rest check, which calls TurnOver and, if the match goes on,
// NextTurn to unlock it. Pots during the shot raise the score of the player on turn and let that
// player stay. A computer seat goes through the same loop, with timers that aim and then announce
// a power.
constexpr int kGameType = static_cast<int>(QVGameType::BILLIARDS);

// Everything goes out under one event id, and listeners tell messages apart by key. The value's
// type depends on the key: a bool for CHANGEPLAYERSTATE, the power for UPDATEUI, nothing for
// UPDATESCORE.
void PushGame(std::string_view key, std::any value = {}) {
    QVNotification::Push(&BilliardsGameMgr_Russian::Instance(), Constant::Notification::EID_PRO_GAME, key,
                         std::move(value));
}

}  // namespace

void BilliardsGameMgr_Russian::StartGame(QVPlayerType mode) {
    // Must come before the lists are cleared below, because hiding needs the ids held in the old
    // ball and table data.
    HideShown();
    ZQGameMgrBase_Russian::StartGame(mode);
    rng.SetSeed(engine::Random::NextUInt());
    curPlayerNum = 2;
    redBallsData.clear();
    whiteBallData = nullptr;
    ballsData.clear();
    winners.clear();
    shots = 0;
    hitDir = {};
    canOperation = true;
    canChangePalyer = true;
    // Two people draw who breaks; against the computer the person does.
    playerId = Roster().ComputerSeat(1) ? 1 : rng.Range(1, 3);
    m_BallarmsPath = {"ui_bg_taiqiu_B", "ui_bg_taiqiu_R"};
    ShopManager_Russian& shop = ShopManager_Russian::Instance();
    for (int seat = 0; seat < 2; ++seat) {
        std::string path = shop.GetAssetPath(kGameType, seat, static_cast<int>(ItemType::Ballarm));
        if (!path.empty()) m_BallarmsPath[static_cast<size_t>(seat)] = std::move(path);
    }
    // Comes last because the table's OnShow calls back for playerId, the stick skins and the ball
    // lists, which have to be reset by then.
    ShowTable();
}

void BilliardsGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    PushGame(Constant::Notification::CHANGEPLAYERSTATE, true);
    // The first shot of a computer seat (autoplay, or a computer that starts).
    if (IsComputerTurn()) AITurn();
}

void BilliardsGameMgr_Russian::StopGame() {
    canOperation = false;
    ZQGameMgrBase_Russian::StopGame();
    HideShown();
}

void BilliardsGameMgr_Russian::HideShown() {
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    for (const auto& ball : ballsData) EntityExtensionBase::ForceHideEntity(*entities, ball->Id());
    if (tableData) EntityExtensionBase::ForceHideEntity(*entities, tableData->Id());
}

BilliardsBilliardTableEntity_Russian* BilliardsGameMgr_Russian::Table() const {
    return tableData ? tableData->Entity() : nullptr;
}

BilliardsBilliardBallEntity_Russian* BilliardsGameMgr_Russian::WhiteBall() const {
    return whiteBallData != nullptr ? whiteBallData->Entity() : nullptr;
}

bool BilliardsGameMgr_Russian::IsComputerTurn() const {
    // Players count from 1 and seats from 0, so player 2 is seat 1.
    return Roster().DrivenByComputer(playerId - 1);
}

void BilliardsGameMgr_Russian::ShowTable() {
    tableData = std::make_unique<BilliardsBilliardTableEntityData_Russian>();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowBilliardsBilliardTableEntity(*entities, tableData.get());
}

void BilliardsGameMgr_Russian::SetAllBalls(const std::vector<engine::Vector3>& positions) {
    if (positions.size() < 2) {
        QVDebug::LogError("Billiards: the table has no red ball places");
        return;
    }
    // The calls below append, relying on StartGame to have emptied the lists. Three places give
    // one white and two red balls.
    whiteBallData = ShowBalls(positions.front(), BilliardBallType::White);
    for (size_t i = 1; i < positions.size(); ++i)
        redBallsData.push_back(ShowBalls(positions[i], BilliardBallType::Red));
}

BilliardsBilliardBallEntityData_Russian* BilliardsGameMgr_Russian::ShowBalls(engine::Vector3 position,
                                                                             BilliardBallType type) {
    auto data = std::make_unique<BilliardsBilliardBallEntityData_Russian>(type);
    data->SetPosition(position);
    BilliardsBilliardBallEntityData_Russian* raw = data.get();
    // ballsData owns the data; whiteBallData and redBallsData hold raw pointers into it. They stay
    // valid while the vector grows, since each object has its own heap allocation.
    ballsData.push_back(std::move(data));
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowBilliardsBilliardBallEntity(*entities, raw);
    return raw;
}

void BilliardsGameMgr_Russian::RemoveRedBall(const BilliardsBilliardBallEntityData_Russian* ball) {
    // Drops the pointer from the list and frees nothing: ballsData keeps the object, so the ball's
    // entity can go on using it and HideShown still reaches it.
    std::erase(redBallsData, ball);
}

void BilliardsGameMgr_Russian::OnPointDown(const engine::PointerEventData& eventData) {
    if (!CanOperation()) return;
    downPos = eventData.position;
}

void BilliardsGameMgr_Russian::OnDrag(const engine::PointerEventData& eventData) {
    if (!CanOperation()) return;
    // The earlier point is rebuilt from the delta: at (110, 50) with a delta of (10, 0) the drag
    // came from (100, 50).
    if (BilliardsBilliardTableEntity_Russian* table = Table())
        table->SetHitBallAccurDir(QVMath::GetWorldPos(eventData.position - eventData.delta),
                                  QVMath::GetWorldPos(eventData.position));
}

void BilliardsGameMgr_Russian::OnPointUp(const engine::PointerEventData& eventData) {
    if (!CanOperation()) return;
    // Releasing after a drag must not swing the cue to the finger, which would undo the fine aim.
    if (!BilliardsRules::IsTap(downPos, eventData.position)) return;
    if (BilliardsBilliardTableEntity_Russian* table = Table())
        table->SetHitBallDir(QVMath::GetWorldPos(eventData.position), true);
}

void BilliardsGameMgr_Russian::SetCuePos(float sliderValue) {
    // Tests the flag alone and not CanOperation(), so the stick can also be pulled on a computer's
    // turn. OnPowerSelectUp does the same for the strike.
    if (!canOperation) return;
    if (BilliardsBilliardTableEntity_Russian* table = Table())
        table->SetCuePos(-BilliardsRules::kCuePull * std::clamp(sliderValue, 0.0f, 1.0f));
}

void BilliardsGameMgr_Russian::OnPowerSelectUp(float power) {
    if (!HaveStartGame() || !canOperation) return;
    BilliardsBilliardTableEntity_Russian* table = Table();
    BilliardsBilliardBallEntity_Russian* white = WhiteBall();
    if (table == nullptr || white == nullptr) return;
    ++shots;
    table->HitAnim();
    white->HitMe(power, hitDir);
    // Blocks a second strike until NextTurn. The flag below starts each shot as one that passes
    // the turn, and AddScroe clears it on a pot.
    canOperation = false;
    canChangePalyer = true;
}

// Balls taken out by RemoveRedBall are not asked, and a ball without a shown entity counts as
// resting, so neither can hold up the turn.
bool BilliardsGameMgr_Russian::CheckBallStop() const {
    for (const BilliardsBilliardBallEntityData_Russian* ball : redBallsData) {
        const BilliardsBilliardBallEntity_Russian* view = ball->Entity();
        if (view != nullptr && view->IsMoving()) return false;
    }
    const BilliardsBilliardBallEntity_Russian* white = WhiteBall();
    return white == nullptr || !white->IsMoving();
}

void BilliardsGameMgr_Russian::TurnOver() {
    QVDebug::Log("回合结束");
    playerId = BilliardsRules::NextPlayer(playerId, canChangePalyer);
    PushGame(Constant::Notification::CHANGEPLAYERSTATE, canChangePalyer);
    // A table with no red ball left ends the match by the score.
    if (HaveStartGame() && redBallsData.empty())
        EndMatch(BilliardsRules::WinnersByScore(blueScore, redScore));
}

void BilliardsGameMgr_Russian::NextTurn() {
    BilliardsBilliardTableEntity_Russian* table = Table();
    BilliardsBilliardBallEntity_Russian* white = WhiteBall();
    // The cue has to stand on the white ball before SetHitBallDir below, which measures the
    // direction from the pivot.
    if (table != nullptr && white != nullptr) table->SetBilliardCuePos(white->transform().Position());
    const bool computer = IsComputerTurn();
    if (computer) AITurn();
    // Set on a computer's turn too, because OnPowerSelectUp requires it; touch input stays blocked
    // there by CanOperation().
    canOperation = true;
    if (!redBallsData.empty() && table != nullptr) {
        // The upper bound is exclusive: 3 red balls give an index from 0 to 2. The check for an
        // empty list above keeps the range valid.
        const BilliardsBilliardBallEntityData_Russian* target = redBallsData[static_cast<size_t>(
            rng.Range(0, static_cast<int>(redBallsData.size())))];
        if (const BilliardsBilliardBallEntity_Russian* view = target->Entity())
            table->SetHitBallDir(view->transform().Position(), computer);
    }
}

void BilliardsGameMgr_Russian::AddScroe() {
    // A ball that drops after the end neither scores nor asks for the end form again.
    if (!HaveStartGame()) return;
    // The player who pots keeps the turn: TurnOver hands this flag to NextPlayer once the balls
    // rest.
    canChangePalyer = false;
    if (playerId == 2) {
        SetRedScore(redScore + 1);
    } else {
        SetBlueScore(blueScore + 1);
    }
    UpdateScore();
}

void BilliardsGameMgr_Russian::UpdateScore() {
    PushGame(Constant::Notification::UPDATESCORE);
    CheckGameOver(blueScore, redScore);
}

void BilliardsGameMgr_Russian::CheckGameOver(int score1, int score2) {
    if (!HaveStartGame()) return;
    if (const std::optional<int> winner = BilliardsRules::Winner(score1, score2)) EndMatch({*winner});
}

void BilliardsGameMgr_Russian::EndMatch(std::vector<int> winnerIds) {
    // Makes the end happen once, since both the score check after a pot and TurnOver can ask for
    // it.
    if (!HaveStartGame() || winnerIds.empty()) return;
    aiAim.Kill();
    aiShot.Kill();
    canOperation = false;
    winners = winnerIds;
    QVDebug::Log(
        "Billiards: " + std::to_string(blueScore) + ":" + std::to_string(redScore) +
        (winners.size() > 1 ? ", a shared win" : ", winner player " + std::to_string(winners.front())));
    if (appfw::UIComponent* ui = GameEntryBase::UI()) {
        // The form's argument differs in type: one winner is passed as a PlayerId, a shared win as
        // a vector of ints.
        if (winners.size() == 1) {
            UIExtension::OpenUIForm(*ui, UIFormId::GameEndForm, static_cast<PlayerId>(winners.front()));
        } else {
            UIExtension::OpenUIForm(*ui, UIFormId::GameEndForm, winners);
        }
    }
    // From here on late pots, strikes and computer steps return early.
    SetHaveStartGame(false);
}

void BilliardsGameMgr_Russian::AITurn() {
    if (!HaveStartGame()) return;
    // Clears steps left from an earlier call, so one turn can't shoot twice.
    aiAim.Kill();
    aiShot.Kill();
    // Game time: a pause holds both steps, and they belong to this match.
    aiAim = Scope().After(aiThingTime, [this] { AIAim(); });
    // Both delays count from now, so the shot comes kAiShotDelay after the aim.
    aiShot = Scope().After(aiThingTime + BilliardsRules::kAiShotDelay, [this] { AIHitBall(); });
}

void BilliardsGameMgr_Russian::AIAim() {
    if (!HaveStartGame() || redBallsData.empty()) return;
    BilliardsBilliardTableEntity_Russian* table = Table();
    if (table == nullptr) return;
    const BilliardsBilliardBallEntityData_Russian* target =
        redBallsData[static_cast<size_t>(rng.Range(0, static_cast<int>(redBallsData.size())))];
    const BilliardsBilliardBallEntity_Russian* view = target->Entity();
    if (view == nullptr) return;
    // A random point in a disc around the ball's centre makes the computer's aim imperfect; a zero
    // offset would aim at the centre itself.
    const engine::Vector2 offset = rng.InsideUnitCircle() * BilliardsRules::kAiOffsetRadius;
    const engine::Vector3 at = view->transform().Position();
    table->SetHitBallDir({at.x + offset.x, at.y + offset.y, 0.0f}, true);
}

void BilliardsGameMgr_Russian::AIHitBall() {
    if (!HaveStartGame()) return;
    // Doesn't strike by itself: it announces a power between kAiMinPower and 1, and the strike
    // depends on a listener to the message.
    PushGame(Constant::Notification::UPDATEUI, rng.Range(BilliardsRules::kAiMinPower, 1.0f));
}

// Sums up the match in one number for comparison. The balls go in by the order they were placed,
// with x and y of those shown, and the random stream is included because later draws depend on it.
std::uint64_t BilliardsGameMgr_Russian::HashState() const {
    StateHash h;
    h.Add(blueScore).Add(redScore).Add(playerId).Add(canOperation).Add(canChangePalyer).Add(haveStartGame);
    h.Add(redBallsData.size()).Add(shots);
    for (int w : winners) h.Add(w);
    for (const auto& ball : ballsData) {
        if (const BilliardsBilliardBallEntity_Russian* view = ball->Entity()) {
            const engine::Vector3 at = view->transform().Position();
            h.Add(engine::Vector2(at.x, at.y));
        }
    }
    return h.Add(rng).Value();
}

}  // namespace QV::Main
