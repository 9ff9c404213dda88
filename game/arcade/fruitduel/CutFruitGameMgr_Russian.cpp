// Fruit duel match flow: start, swings, scores, the end, the computer opponent, stop and restart.
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/arcade/fruitduel/CutFruitBladeEntity_Russian.h"
#include "game/arcade/fruitduel/CutFruitEffectEntities_Russian.h"
#include "game/arcade/fruitduel/CutFruitFruitEntity_Russian.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

// Runs one match of the duel from StartGame to StopGame. StartGame resets the scores, reseeds the
// random stream, loads the computer's chances and shows two blades and the target. Swings go to
// the blade entities, and the cuts come back through OnFruitCut and OnBombCut, which change a
// score and pass through UpdateScore to CheckGameOver. The HaveStartGame flag gates both people's
// swings and the decision of the match. Computer seats act through two change events that InitAI
// subscribes to and CloseAI drops again.
constexpr int kGameType = static_cast<int>(QVGameType::FRUITDUEL);

// Linear search for the first shop row with this entity id. It returns null when no row matches,
// and CreateBlade hands that null on to the blade data, so the data has to cope with having no
// goods.
const QVShopInfo* GoodsOfEntity(int entityId) {
    for (const QVShopInfo* row : ShopManager_Russian::Instance().shopInfoData) {
        if (row != nullptr && row->EntityID == entityId) return row;
    }
    return nullptr;
}

}  // namespace

// Each start rebuilds the whole match state: the decided flag, the winner and the swing counts are
// cleared here because CheckGameOver and the computer's turns only ever set or raise them. The
// picture lists and chances are filled before the entities are created.
void CutFruitGameMgr_Russian::StartGame(QVPlayerType gameMode) {
    ZQGameMgrBase_Russian::StartGame(gameMode);
    curPlayerNum = 2;
    SetBlueScore(0);
    SetRedScore(0);
    rng.SetSeed(engine::Random::NextUInt());
    matchEnded = false;
    winner.reset();
    aiSwings = {};
    const CutFruitAIChances chances =
        CutFruitRules::ChancesFor(static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentAILevel()));
    cutFruitPercent = chances.cutFruitPercent;
    cutUNFruitPercent = chances.cutUNFruitPercent;
    // The order is part of the rules: CutFruitRules::kPumpkinIndex is 3, so the pumpkin has to
    // stay fourth, and kFruitCount has to match the number of rows.
    fruitimgPaths = {
        {"ui_img_orange_2", "ui_img_orange_1", ColorUtils::TryParseHtmlString("#ff8e2d")},
        {"ui_img_pomegranate_2", "ui_img_pomegranate_1", ColorUtils::TryParseHtmlString("#e3433c")},
        {"ui_img_watermelon_2", "ui_img_watermelon_1", ColorUtils::TryParseHtmlString("#35e24b")},
        {"ui_img_pumpkin_2", "ui_img_pumpkin_1", ColorUtils::TryParseHtmlString("#ff8e2d")},
    };
    // Here too the position counts: kBombIndex is 1, the second entry, and kUnfruitCount is 2.
    unfruitimgPaths = {"ui_img_bowling_1", "ui_img_zhadan"};
    CreateBlade();
    CreateFruit();
}

// An id of 0 from the shop means no knife for this seat, and the default blade stands in, so
// callers get 0 in no case.
int CutFruitGameMgr_Russian::GetEntityID(int playerID) const {
    const int id =
        ShopManager_Russian::Instance().GetEntityID(kGameType, playerID, static_cast<int>(ItemType::Knife));
    return id != 0 ? id : kDefaultBlade;
}

// Seat 0 becomes Player1 and seat 1 Player2. The manager owns both data objects and the entity
// system gets raw pointers, so the data has to outlive the shown blades. Assigning new ones
// destroys those of the previous match.
void CutFruitGameMgr_Russian::CreateBlade() {
    const int blueType = GetEntityID(0);
    const int redType = GetEntityID(1);
    player1Blade = std::make_unique<CutFruitBladeEntityData_Russian>(blueType, PlayerId::Player1,
                                                                     GoodsOfEntity(blueType));
    player2Blade =
        std::make_unique<CutFruitBladeEntityData_Russian>(redType, PlayerId::Player2, GoodsOfEntity(redType));
    // The data objects exist even without an entity component; their Entity() is then checked for
    // null before each swing.
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        EntityExtension::ShowBladeEntity(*entities, player1Blade.get());
        EntityExtension::ShowBladeEntity(*entities, player2Blade.get());
    }
}

void CutFruitGameMgr_Russian::CreateFruit() {
    cutedFruit = std::make_unique<CutFruitFruitEntityData_Russian>(CutFruitFruitEntityData_Russian::kTypeId);
    cutedFruit->unfuPercent = CutFruitRules::kUnfruitPercent;
    cutedFruit->SetPosition({0.0f, 0.0f, 0.0f});
    if (appfw::EntityComponent* entities = GameEntryBase::Entity())
        EntityExtension::ShowFruitEntity(*entities, cutedFruit.get());
}

void CutFruitGameMgr_Russian::CreateBoom(engine::Vector3 pos) {
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        EntityExtension::ShowBombBoomEffect(*entities,
                                            CutFruitBombBoomEffectEntityData_Russian::Create(
                                                CutFruitBombBoomEffectEntityData_Russian::kTypeId, pos));
    }
}

// Turns a player id into that seat's blade and starts its swing. Any id other than Player1 or
// Player2 gives no data and is ignored, as is a blade whose entity is not there or no longer known
// to the entity component.
void CutFruitGameMgr_Russian::Cut(PlayerId playerId) {
    // No swings during the countdown or after the end.
    if (!HaveStartGame()) return;
    CutFruitBladeEntityData_Russian* data = playerId == PlayerId::Player1   ? player1Blade.get()
                                            : playerId == PlayerId::Player2 ? player2Blade.get()
                                                                            : nullptr;
    if (data == nullptr) return;
    CutFruitBladeEntity_Russian* blade = data->Entity();
    if (blade == nullptr) return;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr || !entities->HasEntity(blade->Id())) return;
    blade->Cut();
}

void CutFruitGameMgr_Russian::OnFruitCut(PlayerId playerId) {
    if (playerId == PlayerId::Player2) {
        SetRedScore(RedScore() + 1);
    } else if (playerId == PlayerId::Player1) {
        SetBlueScore(BlueScore() + 1);
    }
    UpdateScore();
}

// Goes through the same path as a fruit, but the score follows AfterBomb: 3 becomes 2, while 0
// stays 0.
void CutFruitGameMgr_Russian::OnBombCut(PlayerId playerId) {
    if (playerId == PlayerId::Player2) {
        SetRedScore(CutFruitRules::AfterBomb(RedScore()));
    } else if (playerId == PlayerId::Player1) {
        SetBlueScore(CutFruitRules::AfterBomb(BlueScore()));
    }
    UpdateScore();
}

// Listeners are told of the new score before the end is checked, so the deciding point is
// announced before the end form opens.
void CutFruitGameMgr_Russian::UpdateScore() {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
    CheckGameOver(BlueScore(), RedScore());
}

void CutFruitGameMgr_Russian::CheckGameOver(int score1, int score2) {
    // Decided once: a cut landing after the end opens nothing more.
    if (!HaveStartGame()) return;
    const std::optional<PlayerId> won = CutFruitRules::Winner(score1, score2);
    if (!won) return;
    // The result is stored and the flag cleared before the form opens, so whatever the form
    // triggers already sees a decided match. With scores 4 and 5, Winner gives Player2; clearing
    // the flag then stops Cut and any further decision.
    winner = won;
    matchEnded = true;
    SetHaveStartGame(false);
    if (appfw::UIComponent* ui = GameEntryBase::UI())
        UIExtension::OpenUIForm(*ui, UIFormId::GameEndForm, *won);
}

void CutFruitGameMgr_Russian::InGame() {
    ZQGameMgrBase_Russian::InGame();
    // One computer seat is enough to subscribe; the handlers themselves skip the seats that people
    // play.
    if (Roster().DrivenByComputer(0) || Roster().DrivenByComputer(1)) InitAI();
}

void CutFruitGameMgr_Russian::OverGame() {
    ZQGameMgrBase_Russian::OverGame();
    CloseAI();
}

// Closing first makes a repeated call harmless: without it the handlers would be added twice and a
// computer seat would draw, and perhaps swing, twice per change.
void CutFruitGameMgr_Russian::InitAI() {
    CloseAI();
    fruitToken = onChangeFruit.Add([this] { CutFruit(); });
    unfruitToken = onChangeUNFruit.Add([this] { CutUNFruit(); });
    aiOn = true;
}

// Kills the delayed swings as well as the subscriptions, since a pending tween would otherwise
// still call AICut later. Token 0 stands for "not subscribed", which lets this run any number of
// times.
void CutFruitGameMgr_Russian::CloseAI() {
    for (engine::Tween& t : twn_Cut) t.Kill();
    if (fruitToken != 0) onChangeFruit.Remove(fruitToken);
    if (unfruitToken != 0) onChangeUNFruit.Remove(unfruitToken);
    fruitToken = 0;
    unfruitToken = 0;
    aiOn = false;
}

// Reaction to onChangeFruit: each computer seat draws once whether to swing, then draws a delay of
// 0.4 to 0.6 s. Both draws come from the match's stream, which HashState includes, so their number
// and order matter for a repeatable match.
void CutFruitGameMgr_Russian::CutFruit() {
    for (int seat = 0; seat < 2; ++seat) {
        if (!Roster().DrivenByComputer(seat)) continue;
        // The chance is a fraction: with 0.4 a draw of 0.35 swings and 0.7 skips. The 100 used for
        // other levels lies above any draw from 0 to 1, so those seats swing every time.
        if (rng.Value() > cutFruitPercent) continue;
        // Counts the decision, not the swing: it goes up even if the tween is killed before the
        // blade moves.
        ++aiSwings[static_cast<size_t>(seat)];
        const float delay = rng.Range(CutFruitRules::kMinAIDelay, CutFruitRules::kMaxAIDelay);
        engine::Tween& pending = twn_Cut[static_cast<size_t>(seat)];
        // A seat has at most one swing waiting; a newer decision replaces the older one.
        pending.Kill();
        pending = Scope().After(delay, [this, seat] { AICut(seat); });
    }
}

// Unlike CutFruit, the swing follows at once, without a delay draw or a tween, so a swing already
// pending from the last fruit is left alone.
void CutFruitGameMgr_Russian::CutUNFruit() {
    for (int seat = 0; seat < 2; ++seat) {
        if (!Roster().DrivenByComputer(seat)) continue;
        if (rng.Value() > cutUNFruitPercent) continue;
        ++aiSwings[static_cast<size_t>(seat)];
        AICut(seat);
    }
}

// Seat 0 takes the blue blade and any other value the red one. There is no check of the running
// match here, so ending the computer's play depends on CloseAI.
void CutFruitGameMgr_Russian::AICut(int seat) {
    CutFruitBladeEntityData_Russian* data = seat == 0 ? player1Blade.get() : player2Blade.get();
    CutFruitBladeEntity_Russian* blade = data != nullptr ? data->Entity() : nullptr;
    if (blade == nullptr) return;
    blade->Cut();
}

void CutFruitGameMgr_Russian::StopGame() {
    // Without blades no match was ever started. CreateBlade makes both together, which is why
    // player2Blade is used below without its own check. The pointers are kept after a stop, so a
    // second call runs through again.
    if (!player1Blade) return;
    CloseAI();
    // Hidden also when the game stops during the countdown, so nothing outlives the match.
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        // Entities still loading are dropped first, then the loaded ones, and both before the data
        // they were shown with is cleared.
        entities->HideAllLoadingEntities();
        EntityExtension::HideAllLoadedEntitiesNew(*entities);
    }
    player1Blade->Clear();
    player2Blade->Clear();
    if (cutedFruit) cutedFruit->Clear();
    fruitimgPaths.clear();
    unfruitimgPaths.clear();
    ZQGameMgrBase_Russian::StopGame();
    SetHaveStartGame(false);
    CutFruitWoarterEffEntityData_Russian::RemoveAll();
    CutFruitShakeEffEntityData_Russian::RemoveAll();
    CutFruitBombBoomEffectEntityData_Russian::RemoveAll();
}


// Folds the state that decides the match into one number, including the random stream, so two runs
// that differ only in their next draws already hash differently.
std::uint64_t CutFruitGameMgr_Russian::HashState() const {
    const CutFruitFruitEntity_Russian* target = cutedFruit ? cutedFruit->Entity() : nullptr;
    StateHash h;
    h.Add(BlueScore()).Add(RedScore()).Add(HaveStartGame()).Add(matchEnded);
    h.Add(winner ? static_cast<int>(*winner) : 0).Add(target ? target->Changes() : 0);
    // The last index starts at -1 for "none"; adding 1 maps that to 0, the same value as for a
    // missing target, and fruit 0 to 1.
    h.Add(target ? target->LastFruitIndex() + 1 : 0).Add(aiSwings[0]).Add(aiSwings[1]);
    return h.Add(rng).Value();
}

}  // namespace QV::Main
