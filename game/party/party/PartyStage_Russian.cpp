// The party's host in the running game, its clock, the board and card flights it draws and the pawn
// entities it shows.
#include "game/party/party/PartyStage_Russian.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEnums.h"
#include "framework/core/QVNotification.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UIExtension.h"
#include "game/core/data/QVSoundInfo.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/SoundExtension.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/ChessPlayerEntity_Russian.h"
#include "game/party/party/PartyCamera.h"

namespace QV::Main {

namespace {

// Holds the one stage. Current returns what the handle resolves to, and Ensure builds a new stage
// when that is null.
engine::Handle<PartyStage_Russian>& StageHandle() {
    static engine::Handle<PartyStage_Russian> stage;
    return stage;
}

// Card flights draw over every pawn.
constexpr int kFlightOrder = 20000;

// Reads a whole asset as text, from the resource component's root or, when that is absent or
// empty, the engine's. A file that cannot be opened gives an empty string, which LoadBoard reports
// as missing.
std::string ReadAsset(const std::string& rel) {
    std::string root;
    if (appfw::ResourceComponent* resources = GameEntryBase::Resource()) root = resources->AssetRoot();
    if (root.empty()) root = engine::Paths::AssetRoot();
    std::ifstream in(root + "/" + rel, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing file and a refused one both log an error and give nullopt, so that mode's slot is
// handed to the manager empty while the other board can still load.
std::optional<PartyBoard> LoadBoard(const char* rel, ChassGameMode mode) {
    const std::string text = ReadAsset(rel);
    if (text.empty()) {
        engine::Log::Error(std::string("party: board asset ") + rel + " is missing");
        return std::nullopt;
    }
    std::string error;
    auto board = PartyBoard::FromPrefabJson(text, mode, &error);
    if (!board) engine::Log::Error(std::string("party: board ") + rel + " refused: " + error);
    return board;
}

// The switch has no default label, which lets a compiler warn when a new square type has no case.
// A value without its own sprite is drawn as a normal square.
const char* SquareSprite(MapPointType type) {
    switch (type) {
        case MapPointType::TP:
            return "party_sq_tp";
        case MapPointType::Back:
            return "party_sq_back";
        case MapPointType::Again:
            return "party_sq_again";
        case MapPointType::Win:
            return "party_sq_win";
        case MapPointType::Trap:
            return "party_sq_trap";
        case MapPointType::RandomItem:
            return "party_sq_random";
        case MapPointType::ItemShop:
            return "party_sq_shop";
        case MapPointType::Gate:
            return "party_sq_gate";
        case MapPointType::PCWin:
            return "party_sq_pcwin";
        case MapPointType::Normal:
            break;
    }
    return "party_sq_normal";
}

// Seconds a square's flash lasts. SyncBoardLights divides by both of these times, so neither may
// be zero.
constexpr float kShineTime = 0.5f;
constexpr float kPrizeOpenTime = 0.6f;

void SetAlpha(const engine::Handle<engine::GameObject>& o, float alpha) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::SpriteRenderer>()) {
        engine::Color c = r->GetColor();
        c.a = alpha;
        r->SetColor(c);
    }
}

// Rule positions are relative to the board; drawing in world space needs the board's origin added.
// Pieces parented to the board root use rule positions directly and must not go through this.
engine::Vector3 World(engine::Vector3 rule) {
    return ChessPartyGameMgr_Russian::Instance().ChessPartyGamePos + rule;
}

}  // namespace

PartyStage_Russian* PartyStage_Russian::Current() {
    return StageHandle().Get();
}

void PartyStage_Russian::SetAutoplay(bool on) {
    ChessPartyGameMgr_Russian::SetAutoplay(on);
}

bool PartyStage_Russian::Autoplay() {
    return ChessPartyGameMgr_Russian::Autoplay();
}

// Returns the existing stage untouched if there is one: the boards are not loaded again and the
// rules' random stream is not reseeded.
PartyStage_Russian* PartyStage_Russian::Ensure() {
    if (PartyStage_Russian* stage = Current()) return stage;
    engine::GameObject* holder = engine::GameObject::Create("ChessParty");
    auto* stage = holder->AddComponent<PartyStage_Russian>();
    StageHandle() = engine::Handle<PartyStage_Russian>(stage);
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    mgr.SetBoards(LoadBoard("Entities/ChessParty/RaceBoard.prefab", ChassGameMode::EndPoint),
                  LoadBoard("Entities/ChessParty/PrizeCupBoard.prefab", ChassGameMode::PrizeCup));
    mgr.SetItemCardRows(
        ChessPartyGameMgr_Russian::ParseItemCardRows(ReadAsset("DataTables/Txt/ChessItemCardInfo.txt")));
    // The party's rules draw from their own stream, seeded from the run's seed.
    mgr.Seed(static_cast<std::uint32_t>(engine::Random::Range(1, 1 << 30)));
    // The stage becomes the host last, after the boards, the card rows and the seed are in place.
    mgr.SetHost(stage);
    return stage;
}

void PartyStage_Russian::OnDestroy() {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    // The host is cleared only if it is still this stage, so a host installed later stays in
    // place.
    if (&mgr.Host() == this) mgr.SetHost(nullptr);
}

// ---- host

bool PartyStage_Russian::HasForm(int formId) const {
    const QVUIFormInfo* info = UIExtension::GetUIFormInfo(formId);
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (info == nullptr || resources == nullptr) return false;
    return resources->HasAsset(info->AssetPath()) != appfw::HasAssetResult::NotExist;
}

void PartyStage_Russian::Push(const PartyMessage& message) {
    if (message.Name == PartyMessages::StartRound) {
        ++turnsStarted_;
        // A card's camera hold lasts until the next round starts; from then on the camera follows
        // the pawn again.
        camHold_.reset();
    }
    // Rolling for the order marks a new party. The winner must go back to -1 here, since the
    // launcher takes a seat of 0 or more as the result.
    if (message.Name == PartyMessages::SetOrder) {
        turnsStarted_ = 0;
        winnerSeat_ = -1;
    }
    // The payload is the star change if there is one, else the plain value, else an empty
    // std::any. Listeners have to cast to the matching type.
    std::any value;
    if (message.HasStars) {
        value = message.Stars;
    } else if (message.HasValue) {
        value = message.Value;
    }
    QVNotification::Push(this, kChannel, message.Name, std::move(value));
    if (pilot_) pilot_->OnMessage(message);
}

void PartyStage_Russian::OpenForm(int formId, int intArg, const std::string& textArg) {
    // The argument counts seats from 1, so 3 means seat 2. It is stored before the early returns
    // below, so the winner is known even when the result form cannot be opened.
    if (formId == PartyForms::FinalResult) winnerSeat_ = intArg - 1;
    const bool hud = formId == PartyForms::RaceHud || formId == PartyForms::PrizeCupHud;
    if (hud) {
        // The HUD plays the seats (its computer seats, every seat under autoplay); where it is not in the
        // package the stand-in does.
        const bool standIn = !HasForm(formId);
        if (standIn && !pilot_) {
            pilot_ = std::make_unique<PartyAutoPilot>(ChessPartyGameMgr_Russian::Instance());
        } else if (!standIn) {
            pilot_.reset();
        }
    }
    if (pilot_ && (hud || formId == PartyForms::CardShop)) pilot_->OnFormOpened(formId, intArg, textArg);
    if (pilot_ && formId == PartyForms::CardShop) return;
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr || !HasForm(formId)) {
        if (formId != PartyForms::RaceHud && formId != PartyForms::PrizeCupHud)
            engine::Log::Warning("party: form " + std::to_string(formId) + " is not in this build");
        return;
    }
    // The type stored here is what the form must cast to: a string when there is text, an int for
    // the final result and the shop, an empty string for a bare banner, and nothing for other
    // forms.
    std::any arg;
    if (!textArg.empty()) {
        arg = textArg;
    } else if (formId == PartyForms::FinalResult || formId == PartyForms::CardShop) {
        arg = intArg;
    } else if (formId == PartyForms::Banner) {
        arg = std::string();
    }
    // A banner already open is left as it is rather than opened a second time.
    if (formId == PartyForms::Banner && UIExtension::HasUIForm(*ui, formId)) return;
    UIExtension::OpenUIForm(*ui, formId, std::move(arg));
}

void PartyStage_Russian::CloseForm(int formId) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, formId);
}

void PartyStage_Russian::PlaySound(int soundId) {
    // A sound whose file is missing from the package is warned about once and stays silent.
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    auto* table = tables != nullptr ? tables->GetDataTable<QVSoundInfo>() : nullptr;
    const QVSoundInfo* row = table != nullptr ? table->GetDataRow(soundId) : nullptr;
    if (row != nullptr && resources != nullptr &&
        resources->HasAsset(SoundExtension::SoundAsset(row->AssetName)) == appfw::HasAssetResult::NotExist) {
        // The insert succeeds just the first time for a given id, which limits the warning to one
        // for each sound.
        if (silentSounds_.insert(soundId).second)
            engine::Log::Warning("party: sound " + std::to_string(soundId) +
                                 " has no file yet; it stays silent");
        return;
    }
    PlayFrameSound(soundId);
}

void PartyStage_Russian::StopMusic() {
    StopFrameMusic();
}

// Returns the id of the drawn game, or 0 when the bag is empty or the draw gives no row.
int PartyStage_Russian::DrawPartyGame() {
    // The bag holds only the built games that join the party, so a draw never lands on a missing game.
    auto& state = GameRuningTimeData_Russian::Instance();
    if (state.RecentPartyGames().empty()) return 0;
    const QVGameInfo* row = state.GetPartyRandomGame();
    return row != nullptr ? row->Id() : 0;
}

void PartyStage_Russian::SwitchToMiniGame(int gameId) {
    // SyncCamera leaves the camera alone during a mini-match, so the default position has to be
    // restored here, before the board's framing would carry over into the game.
    if (engine::Camera* camera = GameEntryBase::MainCamera())
        camera->transform().SetPosition(Constant::DftCamPos);
    // What the player-mode screen stores before a game starts.
    auto& state = GameRuningTimeData_Russian::Instance();
    auto row = state.GameInfoDic.find(gameId);
    // An unknown id stores null instead of keeping the previous game's row.
    state.SetCurrentGameInfo(row != state.GameInfoDic.end() ? row->second : nullptr);
    state.CurrentPlayerType =
        static_cast<QVPlayerType>(std::max(1, ChessPartyGameMgr_Russian::Instance().HumanPlayerNum));
    // Sent last, because whoever starts the game on this notification may read the game row and
    // player type stored above.
    QVNotification::Push(this, Constant::Notification::EID_PRO_MENU, Constant::Notification::STARTGAME,
                         static_cast<QVGameType>(gameId));
}

// Passes null for a game without a row, and raises the player mode to at least 1 before it becomes
// a QVPlayerType.
void PartyStage_Russian::StartMiniGame(int gameId, int playerMode) {
    auto& state = GameRuningTimeData_Russian::Instance();
    const auto row = state.GameInfoDic.find(gameId);
    // As from the game list: the first play of a guided game shows its guide, which starts it on close.
    GameGuide_Russian::StartOrShowGuide(this, row != state.GameInfoDic.end() ? row->second : nullptr,
                                        static_cast<QVPlayerType>(std::max(1, playerMode)));
}

void PartyStage_Russian::Analytics(const std::string& event, const std::map<std::string, std::string>& params,
                                   bool firstOnly) {
    AnalyticsBase* analytics = GameEntry::Analytics();
    if (analytics == nullptr) return;
    // A first-time event sends just the value of "qv_name", or an empty name when it is not given;
    // the other parameters are left out.
    if (firstOnly) {
        const auto name = params.find("qv_name");
        AnalyticsExtension::SendFirstDimensionName(*analytics, event,
                                                   name != params.end() ? name->second : std::string());
        return;
    }
    AnalyticsExtension::ParamMap map;
    // Copied entry by entry because the extension takes its own map type. The map lives on this
    // stack frame, so the pointer below is good for the call itself.
    for (const auto& [key, value] : params) map[key] = value;
    AnalyticsExtension::SendGameEvent(*analytics, event, &map);
}

void PartyStage_Russian::BottomBanner(const std::string& place, bool show) {
    if (show) {
        // Through the game side, which keeps "ba_001" to the games whose row allows banners.
        if (PlatformComponent* platform = GameEntry::Platform())
            platform->ShowADs(AdsType::AT_Banner_Bottom, place, {});
    } else if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, place);
    }
}

void PartyStage_Russian::CloseNativeBanner(const std::string& place) {
    if (PlatformComponentBase* platform = GameEntryBase::Platform())
        platform->CloseConfigAd(AdsType::AT_NativeBanner, place);
}

// Draws the card's flight and nothing more: the card's effect does not happen here. It is skipped
// when either pawn is missing or no board is up. Both ends are raised 0.4 above the pawns'
// positions.
void PartyStage_Russian::CardFlight(ItemCardType type, int user, int target, float seconds) {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    PartyPawn* u = mgr.GetPawn(user);
    PartyPawn* t = mgr.GetPawn(target);
    if (u == nullptr || t == nullptr || !board_) return;
    Flight f;
    f.type = type;
    f.from = World(u->Position) + engine::Vector3{0.0f, 0.4f, 0.0f};
    f.to = World(t->Position) + engine::Vector3{0.0f, 0.4f, 0.0f};
    if (type == ItemCardType::Hurricane) {
        // The hurricane runs on along the line at its own speed for its whole time.
        const engine::Vector3 d = f.to - f.from;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // When user and target stand on the same spot there is no direction to normalise, so the
        // hurricane runs to the right.
        const engine::Vector3 dir = len > 1e-4f ? d / len : engine::Vector3{1.0f, 0.0f, 0.0f};
        f.to = f.from + dir * (ChessPartyGameMgr_Russian::HurricaneSpeed * seconds * 0.25f);
    }
    // SyncFlights divides by this time, so it is kept above zero.
    f.time = std::max(seconds, 0.01f);
    const char* sprite = type == ItemCardType::Missile ? "party_missile"
                         : type == ItemCardType::Hook  ? "party_hook"
                                                       : "party_hurricane";
    engine::GameObject* o = SpriteObject("Flight", nullptr, kAtlas, sprite, f.from, 0.9f, kFlightOrder);
    const engine::Vector3 d = f.to - f.from;
    const float offset = type == ItemCardType::Missile ? -45.0f : 0.0f;
    // The missile and the hook are turned along their line once, here. The hurricane is left out
    // because SyncFlights sets its rotation every frame.
    if (type != ItemCardType::Hurricane) o->transform().SetRotation(PartyCamera::GetRotaDir(d, offset));
    f.object = engine::Handle<engine::GameObject>(o);
    flights_.push_back(f);
}

void PartyStage_Russian::MoveCamWithHights(engine::Vector3 point, std::function<void()> done) {
    // Pulled back so every seat of the card shows.
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    // Collects every seat's rule position, skipping seats without a pawn, to find how far back the
    // camera must stand.
    std::vector<engine::Vector3> seats;
    for (int s = 0; s < mgr.PlayerNum; ++s) {
        if (PartyPawn* pawn = mgr.GetPawn(s)) seats.push_back(pawn->Position);
    }
    // The smaller z is the farther one. If the caller asks for -8 and the seats need -11, the
    // camera goes to -11.
    point.z = std::min(point.z, PartyCamera::GetPlayersCamZPos(seats));
    // Stored as a board-local point; SyncCamera adds the board's origin when it uses it. The hold
    // outlives the callback below.
    camHold_ = point;
    // The glide takes the camera's move time on the party's (game-time) timers.
    ChessPartyGameMgr_Russian::Instance().Timers().After(ChessPartyGameMgr_Russian::CamFrameTime,
                                                         [done = std::move(done)] {
                                                             if (done) done();
                                                         });
}

void PartyStage_Russian::CamShake() {
    // Set rather than added, so a second hit during a shake restarts it at full strength instead
    // of making it longer.
    shake_ = 0.2f;
}

// Puts the camera over the goal at once. While camShowing_ is set SyncCamera does not move the
// camera, so the view stays until CamStartShow finishes or StopCamShow is called.
void PartyStage_Russian::CamShowGoal(engine::Vector3 goal) {
    camShow_.Kill();
    engine::Camera* camera = GameEntryBase::MainCamera();
    camShowing_ = camera != nullptr;
    if (camera == nullptr) return;
    camera->transform().SetPosition({goal.x, goal.y, PartyCamera::BaseCamZ});
    camera->SetFieldOfView(PartyCamera::GoalFov);
}

void PartyStage_Russian::CamStartShow(float wideFov, engine::Vector3 centre, engine::Vector3 startHolder,
                                      std::function<void()> done) {
    camShow_.Kill();
    engine::Camera* camera = GameEntryBase::MainCamera();
    if (camera == nullptr) {
        camShowing_ = false;
        // Without a camera there is nothing to show, but the callback must still run, because the
        // caller continues the party from it.
        if (done) done();
        return;
    }
    camShowing_ = true;
    engine::Transform* cam = &camera->transform();
    // The show ends over the start holder as the board's view frames it, where the opening roll is watched.
    const engine::Vector3 framed = BoardView(startHolder);
    const float leg = PartyCamera::ShowLegTime;
    const engine::Ease ease = PartyCamera::ShowEase;
    // On scaled time, so a pause holds it; linked to the stage, so it ends with the party's objects.
    camShow_ = engine::Sequence::Create();
    // Append starts a new leg and Join runs beside it. From 0 to 1.5 s the view widens while
    // moving to the centre; from 1.5 to 3 s it narrows to 60 degrees while moving to the start
    // holder.
    camShow_.Append(engine::Tweens::DoFieldOfView(camera, wideFov, leg).SetEase(ease))
        .Join(engine::Tweens::DoMove(cam, {centre.x, centre.y, PartyCamera::BaseCamZ}, leg).SetEase(ease))
        .Append(engine::Tweens::DoMove(cam, {framed.x, framed.y, PartyCamera::BaseCamZ}, leg)
                    .SetEase(ease))
        .Join(engine::Tweens::DoFieldOfView(camera, PartyCamera::GoalFov, leg).SetEase(ease))
        .SetLink(&gameObject())
        .OnComplete([this, done = std::move(done)] {
            // Cleared before the callback, so SyncCamera can follow again even if the callback
            // does not touch the camera.
            camShowing_ = false;
            if (done) done();
        });
}

void PartyStage_Russian::StopCamShow() {
    camShow_.Kill();
    camShowing_ = false;
    // A show stopped halfway leaves the field of view somewhere between its two values, and
    // SyncCamera never sets it, so it is put back here.
    if (engine::Camera* camera = GameEntryBase::MainCamera()) camera->SetFieldOfView(PartyCamera::GoalFov);
}

bool PartyStage_Russian::HasHudGuide() const {
    const bool cup = ChessPartyGameMgr_Russian::Instance().CurMode == ChassGameMode::PrizeCup;
    return HasForm(cup ? PartyForms::PrizeCupHud : PartyForms::RaceHud);
}

int PartyStage_Russian::FlightsShown() const {
    return static_cast<int>(flights_.size());
}

// ---- view

std::shared_ptr<engine::Sprite> PartyStage_Russian::Sprite(const char* atlas, const std::string& name) const {
    // A missing atlas gives a null sprite rather than a failure; the object is still created.
    std::shared_ptr<engine::SpriteAtlas> a = engine::SpriteAtlasLibrary::Current().Load(atlas);
    return a ? a->GetSprite(name) : nullptr;
}

engine::GameObject* PartyStage_Russian::SpriteObject(const std::string& name, engine::Transform* parent,
                                                     const char* atlas, const std::string& sprite,
                                                     engine::Vector3 local, float scale, int order) {
    engine::GameObject* o = engine::GameObject::Create(name, parent != nullptr ? parent : &transform());
    // With a parent the position is local to it; without one the object hangs under the stage and
    // the position is a world one. Board pieces use the first form, card flights the second.
    if (parent != nullptr) {
        o->transform().SetLocalPosition(local);
    } else {
        o->transform().SetPosition(local);
    }
    o->transform().SetLocalScale({scale, scale, 1.0f});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(Sprite(atlas, sprite), true);
    r->SetSortingOrder(order);
    return o;
}

void PartyStage_Russian::ShowPlayer(ChessPlayerEntityData_Russian& data) {
    const int seat = data.PlayerID;
    if (seat < 0 || seat > 3) return;
    // The seat's earlier pawn goes first; its id is overwritten below and could not be hidden
    // afterwards.
    HidePawn(seat);
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities == nullptr) return;
    // NowPosition is board-local, while the entity is placed in the world.
    data.SetPosition(World(data.NowPosition));
    EntityExtension::ShowChessPartyPlayerEntity(*entities, &data);
    // Update compares this id with the seat's current data to find pawns left from an earlier
    // party.
    pawnIds_[static_cast<std::size_t>(seat)] = data.Id();
}

void PartyStage_Russian::HidePawn(int seat) {
    // The seat is not checked here, so callers must pass 0 to 3. An id of 0 means no pawn is
    // shown, which makes a repeated call harmless.
    int& id = pawnIds_[static_cast<std::size_t>(seat)];
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (id != 0 && entities != nullptr) EntityExtensionBase::ForceHideEntity(*entities, id);
    id = 0;
}

void PartyStage_Russian::ShineSquare(int index) {
    // Indexes outside the board are ignored, including -1, which stands for a start spot. Shining
    // a square that already glows restarts its flash.
    if (index < 0 || index >= static_cast<int>(squares_.size())) return;
    squares_[static_cast<std::size_t>(index)].shine = kShineTime;
}

void PartyStage_Russian::PrizeBox(bool open) {
    // The opening time restarts only on the change from closed to open, so repeating the call does
    // not replay the animation.
    if (open && !prizeOpen_) prizeTime_ = 0.0f;
    prizeOpen_ = open;
}

float PartyStage_Russian::SquareShineLeft(int index) const {
    return index >= 0 && index < static_cast<int>(squares_.size()) ? squares_[static_cast<std::size_t>(index)].shine
                                                                    : 0.0f;
}

bool PartyStage_Russian::RoadMarkerShown(int index) const {
    if (index < 0 || index >= static_cast<int>(squares_.size())) return false;
    const auto& road = squares_[static_cast<std::size_t>(index)].road;
    return road && road->ActiveSelf();
}

// Advances the square flashes, road markers and prize box by dt. The road state is read from the
// manager each frame, so the markers follow it without being told of changes.
void PartyStage_Russian::SyncBoardLights(float dt) {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    lightClock_ += dt;
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        SquareView& view = squares_[i];
        if (view.shine > 0.0f) {
            view.shine = std::max(0.0f, view.shine - dt);
            // A swell and back: the square grows a little while its glow flares and fades.
            const float k = std::sin(3.14159265f * (1.0f - view.shine / kShineTime));
            // k rises from 0 to 1 and falls back to 0. With 0.25 s of the 0.5 s left it is 1 and
            // the square is 1.16 times its size; at the end it returns to its own scale.
            if (view.square) view.square->transform().SetLocalScale({view.scale * (1.0f + 0.16f * k),
                                                                     view.scale * (1.0f + 0.16f * k), 1.0f});
            if (view.glow) {
                // On the frame where the flash reaches zero this switches the glow off. It has to
                // happen here, because the block is not entered again until the next flash.
                view.glow->SetActive(view.shine > 0.0f);
                SetAlpha(view.glow, 0.9f * k);
            }
        }
        if (view.road) {
            const bool on = mgr.RoadOn(static_cast<int>(i));
            // The active state is written only when it differs, so a marker that keeps its state
            // is not switched again each frame.
            if (view.road->ActiveSelf() != on) view.road->SetActive(on);
            // The lights run toward the prize: each marker pulses a little after the one before it.
            if (on) SetAlpha(view.road, 0.75f + 0.25f * std::sin(lightClock_ * 6.0f - static_cast<float>(i) * 0.7f));
        }
    }
    if (prizeBox_) {
        if (prizeOpen_) {
            prizeTime_ += dt;
            // k grows to 1 over 0.6 s and then stays. At 0.3 s it is 0.5, so the box stands 0.175
            // higher at a scale of about 1.15 before the beat is added.
            const float k = std::min(1.0f, prizeTime_ / kPrizeOpenTime);
            // It pops up and swells, then keeps a slow glowing beat.
            const float s = 0.9f + 0.5f * k + 0.05f * std::sin(lightClock_ * 4.0f) * k;
            prizeBox_->transform().SetLocalScale({s, s, 1.0f});
            prizeBox_->transform().SetLocalPosition(prizeBoxAt_ + engine::Vector3{0.0f, 0.35f * k, 0.0f});
            prizeBox_->transform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f * std::sin(lightClock_ * 5.0f) * k});
            if (prizeGlow_) {
                prizeGlow_->SetActive(true);
                // The glow is a sibling of the box, not its child, so its position has to be
                // copied after the box has moved.
                prizeGlow_->transform().SetLocalPosition(prizeBox_->transform().LocalPosition());
                SetAlpha(prizeGlow_, k * (0.75f + 0.25f * std::sin(lightClock_ * 3.0f)));
            }
        } else {
            // "Standby": a gentle bob.
            prizeBox_->transform().SetLocalScale({0.9f, 0.9f, 1.0f});
            prizeBox_->transform().SetLocalEulerAngles({});
            prizeBox_->transform().SetLocalPosition(
                prizeBoxAt_ + engine::Vector3{0.0f, 0.06f * std::sin(lightClock_ * 2.5f), 0.0f});
            if (prizeGlow_ && prizeGlow_->ActiveSelf()) prizeGlow_->SetActive(false);
        }
    }
}

int PartyStage_Russian::PawnEntityId(int seat) const {
    return seat >= 0 && seat < 4 ? pawnIds_[static_cast<std::size_t>(seat)] : 0;
}

// Removes what was drawn and forgets the handles. Pawns are optional because a board rebuild keeps
// them, while leaving the party removes them as well.
void PartyStage_Russian::ClearBoard(bool pawns) {
    if (board_) engine::GameObject::Destroy(board_.Get());
    board_ = {};
    if (pawns)
        for (int s = 0; s < 4; ++s) HidePawn(s);
    // Flights hang under the stage, not the board root, so destroying the board does not take them
    // along.
    for (auto& f : flights_) {
        if (f.object) engine::GameObject::Destroy(f.object.Get());
    }
    flights_.clear();
    squares_.clear();
    prizeBox_ = {};
    prizeGlow_ = {};
    boardMode_ = 0;
    boardSquares_ = 0;
}

// Draws the whole board from the manager's squares under one root: ground, roads, squares with
// their hidden lights, prize box and decoration. It also sets the camera limits that BoardView
// uses, so it must run before the camera is placed for a new board.
void PartyStage_Russian::BuildBoard() {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    ClearBoard(false);
    const bool cup = mgr.CurMode == ChassGameMode::PrizeCup;
    engine::GameObject* root = engine::GameObject::Create("Board", &transform());
    root->transform().SetPosition(mgr.ChessPartyGamePos);
    board_ = engine::Handle<engine::GameObject>(root);
    boardMode_ = static_cast<int>(mgr.CurMode);
    // Mode and square count identify the board that is drawn; Update rebuilds when either no
    // longer matches the manager.
    boardSquares_ = mgr.MapPointsCount;
    engine::Transform* t = &root->transform();
    const auto& sq = mgr.m_MapPoints;
    // The camera keeps the whole loop in view where it fits and follows the pawn inside that range.
    engine::Vector3 lo = mgr.m_StartTran - engine::Vector3{0.8f, 0.8f, 0.0f};
    engine::Vector3 hi = mgr.m_StartTran + engine::Vector3{0.8f, 0.8f, 0.0f};
    for (const auto& p : sq) {
        // Grows the box around every square with a margin of 0.7, and 1.2 on the upper side.
        lo = {std::min(lo.x, p.Pos.x - 0.7f), std::min(lo.y, p.Pos.y - 0.7f), 0.0f};
        hi = {std::max(hi.x, p.Pos.x + 0.7f), std::max(hi.y, p.Pos.y + 1.2f), 0.0f};
    }
    // Half of the view at the base camera: 8 * tan(30 degrees) is about 4.6 high, and 8.2 is the
    // matching width on a screen of about 16:9.
    constexpr float kHalfW = 8.2f;
    constexpr float kHalfH = 4.6f;
    // Along an axis where the loop fits in the view the camera stays on its middle; where it does not, the
    // camera moves between the two ends' views.
    auto range = [](float a, float b, float half, float& outLo, float& outHi) {
        outLo = a + half;
        outHi = b - half;
        // With a half view of 8.2, a loop from -10 to 10 lets the camera move from -1.8 to 1.8.
        // One from -6 to 6 would give 2.2 and -2.2, which cross, so both become 0.
        if (outLo > outHi) outLo = outHi = (a + b) * 0.5f;
    };
    // These limits are board-local; BoardView adds the board's origin to them.
    range(lo.x, hi.x, kHalfW, camMin_.x, camMax_.x);
    range(lo.y, hi.y, kHalfH, camMin_.y, camMax_.y);
    // Sky and meadow behind the loop, covering every view the camera can take at field of view 60.
    const float groundW = (camMax_.x - camMin_.x) + 2.0f * kHalfW + 1.0f;
    // The camera's travel plus one full view, with 1 unit to spare.
    const float groundH = (camMax_.y - camMin_.y) + 2.0f * kHalfH + 1.0f;
    // Laid as small tiles in a soft vertical gradient: one huge quad crosses the screen edges far enough
    // for the software rasteriser to drop part of it.
    const engine::Vector3 gc{(camMin_.x + camMax_.x) * 0.5f, (camMin_.y + camMax_.y) * 0.5f, 0.0f};
    const engine::Color top = cup ? engine::Color(0.78f, 0.65f, 1.0f) : engine::Color(0.5f, 0.84f, 1.0f);
    const engine::Color bottom = cup ? engine::Color(0.5f, 0.84f, 1.0f) : engine::Color(0.61f, 0.89f, 0.48f);
    const float groundLo = gc.y - groundH * 0.5f;
    auto shade = [&](float y) {
        // The clamp keeps the colour constant above and below the inner ground, which is why the
        // outer rows can be taller there without a visible step.
        const float k = std::clamp((y - groundLo) / groundH, 0.0f, 1.0f);
        return engine::Color(bottom.r + (top.r - bottom.r) * k, bottom.g + (top.g - bottom.g) * k,
                             bottom.b + (top.b - bottom.b) * k, 1.0f);
    };
    engine::GameObject* ground = engine::GameObject::Create("Ground", t);
    // Places one ground tile by its centre. Sliced drawing lets SetSize give the size directly,
    // and the tile takes a single colour, the shade at its centre height.
    auto tile = [&](engine::Vector3 at, engine::Vector2 size, int order) {
        engine::GameObject* o =
            SpriteObject("Tile", &ground->transform(), kCommonAtlas, "white", at, 1.0f, order);
        auto* sr = o->GetComponent<engine::SpriteRenderer>();
        sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
        sr->SetSize(size);
        sr->SetColor(shade(at.y));
    };
    // Rounded up, so a ground 21 units wide gets 6 columns of 4 and the last one reaches past the
    // right edge instead of leaving a gap.
    const int cols = static_cast<int>(std::ceil(groundW / 4.0f));
    const int rows = static_cast<int>(std::ceil(groundH / 0.75f));
    for (int r = 0; r < rows; ++r) {
        for (int q = 0; q < cols; ++q) {
            // Tiles sit on a grid of 4 by 0.75 but are drawn 0.02 larger, so neighbours overlap
            // slightly and no seam shows between them.
            tile({gc.x - groundW * 0.5f + 2.0f + 4.0f * static_cast<float>(q),
                  groundLo + 0.375f + 0.75f * static_cast<float>(r), 0.0f},
                 {4.02f, 0.77f}, -20);
        }
    }
    // The show's widest view, over the board's centre, sees far beyond: coarser tiles behind the others
    // fill it, small on screen at that field of view.
    const float wideFov = cup ? PartyCamera::CupShowFov : PartyCamera::RaceShowFov;
    // Half the height seen from 8 units at the show's field of view, plus 0.5. For the race's 115
    // degrees that is about 12.6 + 0.5 = 13.1; for the cup's 95 degrees, about 9.2.
    const float wideH = -PartyCamera::BaseCamZ * std::tan(wideFov * 0.5f * 3.14159265f / 180.0f) + 0.5f;
    const float wideW = wideH * kHalfW / kHalfH + 0.5f;
    const float outW = 6.0f;
    // The area to fill is the larger of the show's view, centred on the board's origin, and the
    // inner ground, taken side by side.
    const float x0 = std::min(-wideW, gc.x - groundW * 0.5f);
    const float x1 = std::max(wideW, gc.x + groundW * 0.5f);
    const float y0 = std::min(-wideH, groundLo);
    const float y1 = std::max(wideH, groundLo + groundH);
    // Beside the small tiles the rows keep their grid and shade; above and below, where the shade is
    // constant, they are twice as tall.
    auto outerRow = [&](float y, float h, bool besideOnly) {
        for (float x = x0 + outW * 0.5f; x - outW * 0.5f < x1; x += outW) {
            // Skips a tile hidden wholly behind the inner ground. With a ground 20 wide, a tile
            // centred 6 away ends at 9 and is skipped; one centred 8 away ends at 11 and is drawn,
            // partly behind the small tiles.
            if (besideOnly && std::fabs(x - gc.x) + outW * 0.5f <= groundW * 0.5f) continue;
            tile({x, y, 0.0f}, {outW + 0.03f, h + 0.03f}, -21);
        }
    };
    for (int r = 0; r < rows; ++r) outerRow(groundLo + 0.375f + 0.75f * static_cast<float>(r), 0.75f, true);
    // These rows are centred half their height of 1.5 beyond the inner rows, so they start where
    // the small tiles end. The loop below mirrors this under the ground.
    for (float y = groundLo + 0.75f * static_cast<float>(rows) + 0.75f; y - 0.75f < y1; y += 1.5f)
        outerRow(y, 1.5f, false);
    for (float y = groundLo - 0.75f; y + 0.75f > y0; y -= 1.5f) outerRow(y, 1.5f, false);
    // The road between squares in play order (the prize cup's loop closes back to its first square).
    auto road = [&](engine::Vector3 a, engine::Vector3 b) {
        const engine::Vector3 d = b - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // One dot for about each 0.32 units, leaving out both ends where the squares are. A road
        // of 1.5 units gives 4 parts and so 3 dots; one shorter than 0.64 gets none.
        const int dots = std::max(1, static_cast<int>(len / 0.32f));
        for (int k = 1; k < dots; ++k) {
            const float s = static_cast<float>(k) / static_cast<float>(dots);
            SpriteObject("Road", t, kAtlas, "party_road_dot", a + d * s, 0.7f, -5);
        }
    };
    for (std::size_t i = 0; i + 1 < sq.size(); ++i) {
        // In the cup the square after LoopPointIdx in the list belongs to the prize branch and
        // does not follow it in play. That road is skipped and the closing road to square 0 is
        // drawn below.
        if (cup && static_cast<int>(i) == mgr.LoopPointIdx) continue;
        road(sq[i].Pos, sq[i + 1].Pos);
    }
    if (cup && !sq.empty()) {
        road(sq[static_cast<std::size_t>(mgr.LoopPointIdx)].Pos, sq[0].Pos);
        // The branch leaves the loop at the gate, so it gets its own road, provided that both ends
        // exist on this board.
        if (mgr.GateIdx >= 0 && mgr.PCPointIdx() < static_cast<int>(sq.size()))
            road(sq[static_cast<std::size_t>(mgr.GateIdx)].Pos,
                 sq[static_cast<std::size_t>(mgr.PCPointIdx())].Pos);
    }
    if (!mgr.m_StartTrans.empty() && !sq.empty()) road(mgr.m_StartTran, sq[0].Pos);
    SpriteObject("StartPad", t, kAtlas, "party_start_pad", mgr.m_StartTran, 1.0f, -4);
    // Kept in the same order and length as the manager's squares, so the index given to
    // ShineSquare or RoadOn picks the same square in both lists.
    squares_.assign(sq.size(), SquareView{});
    for (std::size_t i = 0; i < sq.size(); ++i) {
        const auto& p = sq[i];
        const bool big = p.Type == MapPointType::Win || p.Type == MapPointType::PCWin;
        SquareView& view = squares_[i];
        view.scale = big ? 1.0f : 0.95f;
        view.square = engine::Handle<engine::GameObject>(SpriteObject(
            "Square" + std::to_string(p.MapIdx), t, kAtlas, SquareSprite(p.Type), p.Pos, view.scale, 0));
        // Order -1 puts the glow behind its square at 0 but over the roads and their markers. It
        // stays inactive until the square is shone.
        engine::GameObject* glow = SpriteObject("Shine", t, kAtlas, "party_halo", p.Pos, 1.45f * view.scale, -1);
        glow->SetActive(false);
        view.glow = engine::Handle<engine::GameObject>(glow);
        // The prize cup's road lights: a marker on the road toward the square that follows in play order.
        if (!cup || p.Type == MapPointType::PCWin) continue;
        // Follows the way a pawn able to buy the prize would walk. With loop end 20, gate 15 and
        // branch start 21, square 20 points to 0 and square 15 points to 21 rather than 16.
        int next = static_cast<int>(i) + 1;
        if (static_cast<int>(i) == mgr.LoopPointIdx) next = 0;
        if (static_cast<int>(i) == mgr.GateIdx) next = mgr.PCPointIdx();
        if (next < 0 || next >= static_cast<int>(sq.size())) continue;
        const engine::Vector3 d = sq[static_cast<std::size_t>(next)].Pos - p.Pos;
        // The direction in degrees, counted from the right: a next square straight above gives 90,
        // one to the left gives 180.
        const float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
        engine::GameObject* road = SpriteObject("RoadLight", t, kAtlas, "party_road_on", p.Pos + d * 0.5f, 1.15f, -3);
        road->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
        // The arrow is a child of the marker, so it takes over its rotation and is shown and
        // hidden with it.
        engine::GameObject* arrow =
            SpriteObject("Arrow", &road->transform(), kCommonAtlas, "icon_next", {}, 0.5f, -2);
        arrow->GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color(1.0f, 0.82f, 0.25f, 1.0f));
        road->SetActive(false);
        view.road = engine::Handle<engine::GameObject>(road);
    }
    // The prize box stands beside the prize square, clear of the road that leads in.
    if (cup && !sq.empty() && sq.back().Type == MapPointType::PCWin) {
        // Remembered as the resting place: SyncBoardLights computes each frame's bob or lift from
        // it, so the movement does not add up over time.
        prizeBoxAt_ = sq.back().Pos + engine::Vector3{1.0f, 0.15f, -0.1f};
        engine::GameObject* glow = SpriteObject("PrizeGlow", t, kAtlas, "party_halo", prizeBoxAt_, 1.6f, 2);
        glow->SetActive(false);
        prizeGlow_ = engine::Handle<engine::GameObject>(glow);
        prizeBox_ = engine::Handle<engine::GameObject>(
            SpriteObject("PrizeBox", t, kCommonAtlas, "gift", prizeBoxAt_, 0.9f, 3));
    }
    // A few trees and flowers inside and around the loop.
    const float deco[][3] = {{-3.2f, 1.35f, 1.0f},  {1.2f, 1.3f, 0.9f},  {4.6f, -1.3f, 1.0f},
                             {-1.6f, -1.35f, 0.9f}, {-6.9f, 1.6f, 1.0f}, {6.0f, -3.9f, 0.9f},
                             {-5.2f, -3.9f, 0.6f},  {2.4f, -3.8f, 0.6f}, {3.3f, 1.4f, 0.6f},
                             {-0.4f, -1.2f, 0.6f}};
    for (const auto& d : deco) {
        // Only on open meadow: clear of every square and of the start pad.
        bool clear = std::hypot(d[0] - mgr.m_StartTran.x, d[1] - mgr.m_StartTran.y) > 1.4f;
        // One square that is too near is enough to drop the spot, so the same list serves boards
        // of different shapes.
        for (const auto& p : sq) clear = clear && std::hypot(d[0] - p.Pos.x, d[1] - p.Pos.y) > 1.0f;
        if (!clear) continue;
        // The third number is the scale and also picks the sprite: above 0.75 it is a tree,
        // otherwise a flower. Order -8 lies over the ground and under the road dots.
        SpriteObject("Tree", t, kAtlas, d[2] > 0.75f ? "party_tree" : "party_flower", {d[0], d[1], 0.2f},
                     d[2], -8);
    }
}

// Prefers the entity's own position, which glides between squares, over the rule position, which
// jumps ahead at the start of a step. Following the latter would make the camera run before the
// pawn.
engine::Vector3 PartyStage_Russian::PawnViewPos(int seat) const {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    const ChessPlayerEntityData_Russian* data = mgr.GetPlayerData(seat);
    if (data == nullptr) return {};
    if (data->Entity != nullptr) return data->Entity->transform().Position();
    const PartyPawn* pawn = mgr.GetPawn(seat);
    return World(pawn != nullptr ? pawn->Position : data->NowPosition);
}

void PartyStage_Russian::SyncFlights(float dt) {
    for (auto& f : flights_) {
        f.elapsed += dt;
        // Capped at 1, so a long frame leaves the flight at its end point instead of beyond it.
        const float k = std::min(1.0f, f.elapsed / f.time);
        // The missile's height follows half a sine wave: 1.2 units up at the middle and back to 0
        // at both ends, so it still lands on the target.
        const float arc = f.type == ItemCardType::Missile ? std::sin(k * 3.14159265f) * 1.2f : 0.0f;
        if (f.object) {
            f.object->transform().SetPosition(f.from + (f.to - f.from) * k +
                                              engine::Vector3{0.0f, arc, 0.0f});
            // Two full turns a second, taken from the elapsed time.
            if (f.type == ItemCardType::Hurricane)
                f.object->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, f.elapsed * 720.0f));
        }
    }
    // The object is destroyed inside the test, which remove_if applies once to each flight; the
    // erase below then drops the finished entries. A flight is moved to its end before it is
    // removed.
    auto done = std::remove_if(flights_.begin(), flights_.end(), [](const Flight& f) {
        if (f.elapsed < f.time) return false;
        if (f.object) engine::GameObject::Destroy(f.object.Get());
        return true;
    });
    flights_.erase(done, flights_.end());
}

engine::Vector3 PartyStage_Russian::BoardView(engine::Vector3 target) const {
    // Without a board the limits do not belong to anything drawn, so the target is returned
    // unchanged.
    if (!board_) return target;
    const engine::Vector3 origin = ChessPartyGameMgr_Russian::Instance().ChessPartyGamePos;
    // Only x and y are limited; z passes through, and SyncCamera works out the distance
    // separately.
    target.x = std::clamp(target.x, origin.x + camMin_.x, origin.x + camMax_.x);
    target.y = std::clamp(target.y, origin.y + camMin_.y, origin.y + camMax_.y);
    return target;
}

void PartyStage_Russian::SyncCamera(float dt) {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    engine::Camera* camera = GameEntryBase::MainCamera();
    // During a mini-match the camera is left to the game being played.
    if (camera == nullptr || mgr.NowGameProcess == PartyProcess::MiniMatch) return;
    if (camShowing_) {
        // The opening show moves the camera; the follow takes over at its end.
        camera->SetBackgroundColor(engine::Color(0.0f, 0.475f, 0.843f, 1.0f));
        return;
    }
    const int seat = mgr.GetNowPlayerID();
    // The opening roll is watched where the show ended, over the start holder.
    engine::Vector3 target = World(mgr.m_StartTran);
    // No seat is followed while the order is being rolled or before the first round is counted.
    const bool opening = mgr.NowGameProcess == PartyProcess::SetOrder || mgr.RoundCount == 0;
    if (mgr.NowGameProcess == PartyProcess::GameWin) {
        // The whole board at the end.
        target = mgr.ChessPartyGamePos;
    } else if (!opening && mgr.GetPlayerData(seat) != nullptr) {
        target = PawnViewPos(seat);
    }
    float z = PartyCamera::BaseCamZ;
    // A card's hold replaces the followed pawn, except during the opening roll. Its z may move the
    // camera back but not closer than -8.
    if (camHold_ && mgr.NowGameProcess != PartyProcess::SetOrder) {
        target = World(*camHold_);
        z = std::min(camHold_->z, PartyCamera::BaseCamZ);
    }
    // Applied after the target is chosen, so pawn, hold and end view all stay within the board's
    // limits.
    target = BoardView(target);
    camera->SetBackgroundColor(engine::Color(0.0f, 0.475f, 0.843f, 1.0f));
    const engine::Vector3 now = camera->transform().Position();
    // Back from a mini-game (or at the start) the camera is far off: it jumps to the board.
    const bool far = std::fabs(now.x - target.x) + std::fabs(now.y - target.y) > 30.0f;
    // The jump sets x and y directly; z is replaced below in both cases and eases toward its goal.
    engine::Vector3 at = far ? engine::Vector3{target.x, target.y, PartyCamera::BaseCamZ}
                             : PartyCamera::FollowStep(now, target, dt);
    // Pulled back for a card's seats, and back to -8 after it, at the follow rate.
    at.z = now.z + (z - now.z) * std::clamp(dt * PartyCamera::FollowRate, 0.0f, 1.0f);
    if (shake_ > 0.0f) {
        shake_ = std::max(0.0f, shake_ - dt);
        // Cosmetic only: its own small stream, never the rules' one.
        shakeSeed_ = shakeSeed_ * 1103515245u + 12345u;
        // An angle from 0 to 6.282 radians, so the push can go in nearly any direction around the
        // circle.
        const float a = static_cast<float>(shakeSeed_ % 6283u) / 1000.0f;
        // The push fades with the remaining time: 0.3 units at full strength, 0.15 when 0.1 s is
        // left.
        const float strength = 0.3f * (shake_ / 0.2f);
        at = at + engine::Vector3{std::cos(a) * strength, std::sin(a) * strength, 0.0f};
    }
    camera->transform().SetPosition(at);
}

void PartyStage_Russian::Update() {
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    // Game (scaled) time: with the time scale at 0 (any pause form) every party timer, bot wait and
    // card or camera move stands still and resumes where it stood.
    const float dt = engine::Time::DeltaTime();
    // Timers run before anything is drawn, because their callbacks can move pawns, change the
    // phase or switch the board, and the rest of the frame should show the result.
    mgr.Timers().Advance(dt);
    const bool inParty =
        mgr.NowGameProcess != PartyProcess::None && mgr.MapPointsCount > 0 && !mgr.m_ChessPlayers.empty();
    if (!inParty) {
        // Checked first so that the clearing runs once on leaving the party and not on every frame
        // outside it.
        if (board_ || pawnIds_ != std::array<int, 4>{}) ClearBoard(true);
        pilot_.reset();
        return;
    }
    // Pawns of seats no longer in the party, or of an earlier party, go.
    for (int s = 0; s < 4; ++s) {
        const ChessPlayerEntityData_Russian* data = mgr.GetPlayerData(s);
        // An id that differs from the seat's current data means the entity was shown for other
        // data, so it is hidden even though the seat is in use.
        if (pawnIds_[static_cast<std::size_t>(s)] != 0 &&
            (data == nullptr || data->Id() != pawnIds_[static_cast<std::size_t>(s)]))
            HidePawn(s);
    }
    // Comes before the camera step below, which needs the limits that BuildBoard computes.
    if (!board_ || boardMode_ != static_cast<int>(mgr.CurMode) || boardSquares_ != mgr.MapPointsCount) {
        BuildBoard();
    }
    SyncFlights(dt);
    SyncBoardLights(dt);
    SyncCamera(dt);
}

void RegisterPartyStageTypes() {}

}  // namespace QV::Main
