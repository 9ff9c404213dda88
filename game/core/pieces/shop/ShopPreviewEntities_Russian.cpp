// Shop preview entities.
#include "game/core/pieces/shop/ShopPreviewEntities_Russian.h"

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/UIUtils.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/ShopPreviewEntityData.h"

namespace QV::Main {

namespace {

// Dresses shop preview entities with the sprites of the item and seat on show, and keeps their
// animations running. OnInit looks up child nodes by path and keeps them; OnShow reads the
// entity's data object, stores the entity in it, picks sprites and reports to the shop manager.
// Lookups may come back null, so the kept parts are tested before use. The car cycles its flames
// in OnUpdate, while the ship chains one tween after another until it is hidden.
// RegisterShopPreviewEntities makes the classes known by name.
template <class T>
T* Find(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
}

// For nodes that are switched on and off or moved as a whole, where no particular component is
// needed. A missing path gives null.
engine::GameObject* FindObject(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

// An empty name means keep the current sprite. Callers rely on this: CueSprite returns an empty
// string for an unknown cue, and a tank path may contain an empty part.
void SetSprite(engine::SpriteRenderer* renderer, std::string_view atlas, const std::string& name) {
    if (renderer != nullptr && !name.empty())
        UIUtils::ReplaceSpriteAtlasInModules(renderer, atlas, name, false);
}

// The OnShow methods call this even when the data object is missing or of another type, so the
// manager hears of the entity in either case.
void Report(Entity* entity) {
    ShopManager_Russian::Instance().OnShopEntityShow(entity);
}

// The car and blade pictures are drawn far smaller than the preview box (a car is under a world unit long):
// their previews are scaled up to fill about half of it, as the other goods do.
constexpr float kCarPreviewFit = 2.8f;
constexpr float kBladePreviewFit = 3.0f;

}  // namespace

// ---- car ----

void ShopRaceCarEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    engine::Transform& root = transform();
    carSprite_ = Find<engine::SpriteRenderer>(root, "CarSprite");
    fireEff_ = FindObject(root, "FireEff");
    // Array index and node name differ by one: effects_[0] is tw_1 and effects_[2] is tw_3.
    for (int i = 0; i < 3; ++i) {
        effects_[static_cast<std::size_t>(i)] =
            Find<engine::ParticleSystem>(root, "FireEff/tw_" + std::to_string(i + 1));
    }
    timer_ = 0.0f;
}

void ShopRaceCarEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Report(this);
    auto* data = dynamic_cast<ShopRaceCarEntityData_Russian*>(GetEntityData());
    // Without matching data the entity has been reported but is neither placed nor drawn, and the
    // flame cycle is not started from here.
    if (data == nullptr) return;
    data->ShopRaceCarEntity = this;
    transform().SetLocalPosition(data->Position());
    Draw(data->ShopInfo, data->PlayerID);
    // The picture's own scale is reset so that the root's scale below alone decides the size: 0.5
    // * 2.8 = 1.4.
    if (engine::SpriteRenderer* car = carSprite_.Get())
        car->transform().SetLocalScale(engine::Vector3::one());
    transform().SetLocalScale(engine::Vector3::one() * (0.5f * kCarPreviewFit));
    transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -45.0f));
    if (engine::GameObject* fire = fireEff_.Get()) {
        fire->transform().SetLocalPosition(engine::Vector3(0.0f, -1.15f, 0.0f));
        fire->SetActive(true);
    }
    for (auto& effect : effects_) {
        if (effect) effect->gameObject().SetActive(true);
    }
    // None differs from First, so the next OnUpdate gets past the early return in Enter and starts
    // the first flame.
    state_ = ParticleState::None;
    cycling_ = true;
}

// Type 2 has a picture for each seat, and a seat out of range changes nothing. Type 1 has one
// picture for all seats, tinted in the seat's theme colour; there a seat out of range still gets
// the picture but keeps the current tint. Other types leave the car as it is.
void ShopRaceCarEntity_Russian::Draw(const QVShopInfo* row, int seat) {
    engine::SpriteRenderer* car = carSprite_.Get();
    if (row == nullptr || car == nullptr) return;
    if (row->AssetType == 2) {
        if (seat < 0 || seat >= ShopManager_Russian::SeatCount) return;
        // White shows the picture in its own colours and clears a seat tint left by an earlier
        // type 1 item.
        car->SetColor(engine::Color::white());
        SetSprite(car, "ShopItem", ShopManager_Russian::GetShopIconPath(row, seat));
    } else if (row->AssetType == 1) {
        SetSprite(car, "ShopItem", row->IconPath);
        if (seat >= 0 && seat < ShopManager_Russian::SeatCount)
            car->SetColor(ShopManager_Russian::PlayerThemeColor[static_cast<std::size_t>(seat)]);
    }
}

void ShopRaceCarEntity_Russian::Enter(ParticleState next) {
    // Entering the current state again does nothing, so a running effect is not restarted.
    if (next == state_) return;
    state_ = next;
    // The state's number less one is the index of the effect to play; the others are stopped in
    // the same pass.
    const int playing = static_cast<int>(next) - 1;
    for (int i = 0; i < 3; ++i) {
        engine::ParticleSystem* effect = effects_[static_cast<std::size_t>(i)].Get();
        if (effect == nullptr) continue;
        if (i == playing) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

void ShopRaceCarEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!cycling_) return;
    // The first update after a show starts a flame at once and adds no time to the timer.
    if (state_ == ParticleState::None) {
        Enter(ParticleState::First);
        return;
    }
    timer_ += elapseSeconds;
    if (timer_ < kFlameSeconds) return;
    // Time beyond kFlameSeconds is dropped, so a long frame advances the cycle by one state and
    // does not skip any.
    timer_ = 0.0f;
    Enter(state_ == ParticleState::First    ? ParticleState::Second
          : state_ == ParticleState::Second ? ParticleState::Third
                                            : ParticleState::First);
}

// ---- tank ----

bool ShopTankEntity::SplitTankPath(const std::string& path, std::array<std::string, 4>& parts) {
    // Splits at each slash and counts empty pieces: "a/b/c/d" gives four parts, "a//c/d" also four
    // with the second empty, "a/b" only two. An empty path gives one empty part and so fails.
    std::vector<std::string> found;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        found.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (found.size() < parts.size()) {
        engine::Log::Error("ShopTankEntity: tank path '" + path + "' has " + std::to_string(found.size()) +
                           " parts, not the 4 of turret/hull/barrel/tracks; sprites kept");
        // The parts array has not been touched yet, so the caller's strings stay as they were.
        return false;
    }
    // Pieces after the fourth are ignored.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = found[i];
    return true;
}

void ShopTankEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    engine::Transform& root = transform();
    // The order must match the parts of the tank path, turret, hull, barrel, tracks, because
    // OnShow pairs parts_[i] with names[i].
    parts_[0] = Find<engine::SpriteRenderer>(root, "tankHead/tankHead");
    parts_[1] = Find<engine::SpriteRenderer>(root, "tankHead/tankBody");
    parts_[2] = Find<engine::SpriteRenderer>(root, "tankHead/tankPao");
    parts_[3] = Find<engine::SpriteRenderer>(root, "tankBody/body");
}

void ShopTankEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Report(this);
    auto* data = dynamic_cast<ShopTankEntityData*>(GetEntityData());
    if (data == nullptr) return;
    data->m_tankEntity = this;
    if (data->ShopInfo != nullptr) {
        std::array<std::string, 4> names;
        // If the path cannot be split, the loop is skipped and the tank keeps all its sprites,
        // rather than mixing old and new ones.
        if (SplitTankPath(ShopManager_Russian::GetShopAssetPath(data->ShopInfo, data->PlayerId), names)) {
            for (std::size_t i = 0; i < names.size(); ++i) SetSprite(parts_[i].Get(), "GameTank", names[i]);
        }
    }
    if (engine::Animation* clip = CachedAnimation(); clip != nullptr && clip->DefaultClip() != nullptr)
        clip->Play();
}

void ShopTankEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Stopped before the base class hides the entity, so the clip does not play on unseen.
    if (engine::Animation* clip = CachedAnimation()) clip->Stop();
    Entity::OnHide(isShutdown, userData);
}

// ---- blade ----

std::string ShopCutFruitBladeEntity_Russian::BladeSprite(const QVShopInfo& row, int seat) {
    // Every seat other than 0 gets the second player's blade, including one out of range.
    return seat == 0 ? row.AssetPath : row.Player2AssetPath;
}

void ShopCutFruitBladeEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    blade_ = Find<engine::SpriteRenderer>(transform(), "spr/knifeDown");
}

void ShopCutFruitBladeEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    auto* data = dynamic_cast<ShopCutFruitBladeEntityData_Russian*>(GetEntityData());
    if (data != nullptr) {
        data->Entity = this;
        // The preview factor multiplies the scale given by the data, and is applied even if there
        // is no shop item.
        transform().SetLocalScale(data->Scale * kBladePreviewFit);
        if (data->ShopInfo != nullptr) {
            SetSprite(blade_.Get(), "GameCutFruit", BladeSprite(*data->ShopInfo, data->PlayerId));
        }
    }
    // The state is looked up first, so a prefab without cut_loop just stays still.
    if (engine::Animation* clip = CachedAnimation(); clip != nullptr && clip->GetState("cut_loop") != nullptr)
        clip->Play("cut_loop");
    Report(this);
}

void ShopCutFruitBladeEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (engine::Animation* clip = CachedAnimation()) clip->Stop();
    Entity::OnHide(isShutdown, userData);
}

// ---- tic-tac-toe piece ----

void ShopTictacPieceEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    circle_ = FindObject(transform(), "Circle");
    cross_ = FindObject(transform(), "Cross");
}

void ShopTictacPieceEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    auto* data = dynamic_cast<ShopTictacPieceEntityData_Russian*>(GetEntityData());
    // Missing data gives seat -1, which matches neither test below, so both the circle and the
    // cross are hidden.
    const int seat = data != nullptr ? data->PlayerID : -1;
    if (data != nullptr) {
        data->Entity = this;
        // Cleared on every show, so a selection does not carry over from an earlier one.
        data->IsSelected = false;
    }
    Report(this);
    if (engine::GameObject* o = circle_.Get()) o->SetActive(seat == 0);
    if (engine::GameObject* x = cross_.Get()) x->SetActive(seat == 1);
}

// ---- cue ----

std::string ShopBallarmEntity_Russian::CueSprite(int entityTypeId, int seat) {
    static constexpr std::array<std::string_view, 4> kBlue{"skin_blue", "skin1_blue", "skin2_blue",
                                                           "skin3_blue"};
    static constexpr std::array<std::string_view, 4> kRed{"skin_red", "skin1_red", "skin2_red", "skin3_red"};
    // Type ids 280003 to 280006 map to indexes 0 to 3: 280004 with seat 1 gives index 1 and
    // "skin1_red". 280007 gives index 4 and so an empty name, with which SetSprite keeps the
    // current picture.
    const int index = entityTypeId - 280003;
    if (index < 0 || index >= 4 || (seat != 0 && seat != 1)) return {};
    return std::string((seat == 0 ? kBlue : kRed)[static_cast<std::size_t>(index)]);
}

void ShopBallarmEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    cue_ = Find<engine::SpriteRenderer>(transform(), "Spr");
}

void ShopBallarmEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    auto* data = dynamic_cast<ShopBallarmEntityData_Russian*>(GetEntityData());
    if (data != nullptr) {
        data->Entity = this;
        SetSprite(cue_.Get(), "GameBilliards", CueSprite(data->TypeId(), data->PlayerID));
    }
    // Tilt and size are fixed and set on every show, with or without data.
    transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -30.0f));
    transform().SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
    Report(this);
}

// ---- hat ----

void ShopHatEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    figure_ = Find<engine::SpriteRenderer>(transform(), "Spr_Player");
    // The hat is a child of the figure, so it follows the figure's position and scale.
    hat_ = Find<engine::SpriteRenderer>(transform(), "Spr_Player/Spr_Hat");
}

void ShopHatEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    auto* data = dynamic_cast<ShopHatEntityData_Russian*>(GetEntityData());
    if (data != nullptr) {
        data->Entity = this;
        const int seat = data->PlayerID;
        if (data->ShopInfo != nullptr && seat >= 0 && seat < ShopManager_Russian::SeatCount) {
            SetSprite(hat_.Get(), "ShopItem", ShopManager_Russian::GetShopIconPath(data->ShopInfo, seat));
            // Picture names count from 1, seats from 0: seat 0 uses ui_Shop_prop_1.
            SetSprite(figure_.Get(), "Common_InGame", "ui_Shop_prop_" + std::to_string(seat + 1));
        }
    }
    Report(this);
}

// ---- ship ----

engine::Transform* ShopStarShipEntity_Russian::Ship() const {
    engine::GameObject* ship = ship_.Get();
    return ship != nullptr ? &ship->transform() : nullptr;
}

void ShopStarShipEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    ship_ = FindObject(transform(), "Ship");
    body_ = Find<engine::SpriteRenderer>(transform(), "Ship/Spr");
    shadow_ = Find<engine::SpriteRenderer>(transform(), "Ship/Shadow");
}

void ShopStarShipEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Report(this);
    auto* data = dynamic_cast<ShopStarShipEntityData_Russian*>(GetEntityData());
    if (data != nullptr) {
        data->Entity = this;
        const std::string icon = ShopManager_Russian::GetShopIconPath(data->ShopInfo, data->PlayerId);
        SetSprite(body_.Get(), "ShopItem", icon);
        // The shadow takes the same picture as the body, so its outline matches the ship.
        SetSprite(shadow_.Get(), "ShopItem", icon);
    }
    // Must be set before Swing, which reads target_ for the leg it starts and then overwrites it.
    target_ = engine::Vector3(0.0f, 0.0f, 360.0f);
    Swing();
}

// Each call turns the ship to target_ over dur, then draws the target for the following leg; on
// completion the leg calls Swing again. After a show the targets could run 360, 20, -31 and so on.
// The link ties the tween to this game object, because the callback uses the entity. Without a
// ship node the chain does not start.
void ShopStarShipEntity_Russian::Swing() {
    engine::Transform* ship = Ship();
    if (ship == nullptr) return;
    if (swing_) swing_.Kill();
    swing_ = engine::Tweens::DoLocalRotate(ship, target_, dur).SetLink(&gameObject()).OnComplete([this] {
        // The finished tween's handle is cleared first, so that Swing does not try to kill the
        // tween whose callback is still running.
        swing_ = engine::Tween();
        Swing();
    });
    // A new random angle in whole degrees, between -45 and 45, kept for the next call.
    target_.z = static_cast<float>(engine::Random::Cosmetic().Range(-45, 45));
}

void ShopStarShipEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // Ends the chain; otherwise each finished leg would start another on a hidden entity.
    if (swing_) swing_.Kill();
    Entity::OnHide(isShutdown, userData);
}

// Has to run before any of these entities is looked up by name. The strings are keys separate from
// the C++ names, so renaming a class does not change its key.
void RegisterShopPreviewEntities() {
    appfw::EntityLogicRegistry::Register<ShopRaceCarEntity_Russian>("QV.Main.ShopRaceCarEntity_Russian");
    appfw::EntityLogicRegistry::Register<ShopTankEntity>("QV.Main.ShopTankEntity");
    appfw::EntityLogicRegistry::Register<ShopCutFruitBladeEntity_Russian>(
        "QV.Main.ShopCutFruitBladeEntity_Russian");
    appfw::EntityLogicRegistry::Register<ShopTictacPieceEntity_Russian>(
        "QV.Main.ShopTictacPieceEntity_Russian");
    appfw::EntityLogicRegistry::Register<ShopBallarmEntity_Russian>("QV.Main.ShopBallarmEntity_Russian");
    appfw::EntityLogicRegistry::Register<ShopHatEntity_Russian>("QV.Main.ShopHatEntity_Russian");
    appfw::EntityLogicRegistry::Register<ShopStarShipEntity_Russian>("QV.Main.ShopStarShipEntity_Russian");
}

}  // namespace QV::Main
