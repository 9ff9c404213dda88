// The fruit grab's arena, players and flying items.
#include "game/arcade/fruitrob/FruitrobEntities_Russian.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {

// Shows the fruit grab's state on screen: the arena entity drives the manager's Step on each
// update, and the Follow methods copy the rules' players and items onto transforms. Each entity
// links itself to its data object in OnShow and unlinks in OnHide, so the data's Entity() finds
// the live component only in between. Caught items become children of the player and then stop
// following the rules until they are shown again.
constexpr std::string_view kAtlas = "GameFruitrob";
// Where taken fruit ride: just over the figure's head.
constexpr float kRideHeight = 0.95f;
// Indexed by the item's m_Type together with kTrailColour below, so both arrays need the same
// length and order.
constexpr std::array<std::string_view, 3> kFruitImgPath{"ui_shuiguo_1", "ui_shuiguo_2", "ui_zaw_1"};
// Trails: green for an apple, yellow for a watermelon, black for a rock.
constexpr std::array<engine::Color, 3> kTrailColour{engine::Color{0.0f, 1.0f, 0.0f, 1.0f},
                                                    engine::Color{1.0f, 0.9215686f, 0.0156863f, 1.0f},
                                                    engine::Color{0.0f, 0.0f, 0.0f, 1.0f}};

}  // namespace

// Goes through the object handle each time, so the result is null before the entity is shown and
// after it is hidden. Callers have to check it.
FruitrobPlayerEntity_Russian* FruitrobPlayerEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<FruitrobPlayerEntity_Russian>() : nullptr;
}
FruitrobGroundEntity_Russian* FruitrobGroundEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<FruitrobGroundEntity_Russian>() : nullptr;
}
FruitrobFruitEntity_Russian* FruitrobFruitEntityData_Russian::Entity() const {
    engine::GameObject* o = EntityObject.Get();
    return o != nullptr ? o->GetComponent<FruitrobFruitEntity_Russian>() : nullptr;
}

void FruitrobGroundEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<FruitrobGroundEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
}

// The link is cut before the base class hides the object, so the data no longer leads to a hidden
// entity.
void FruitrobGroundEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void FruitrobGroundEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // The whole match advances from here, so it moves only while the arena is shown with its data,
    // and showing two arenas would step it twice per frame.
    if (data != nullptr) FruitrobGameMgr_Russian::Instance().Step(elapseSeconds);
}

void FruitrobPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    m_StunEff = FindChildObject(transform(), "xy");
    m_Eff = FindChild<engine::ParticleSystem>(transform(), "Eff");
}

// Puts the figure back to a neutral state before looking at the data, since the same object may be
// shown again after a match that ended while stunned or carrying.
void FruitrobPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<FruitrobPlayerEntityData_Russian*>(GetEntityData());
    stunShown = false;
    if (m_StunEff) m_StunEff->SetActive(false);
    AnimHold(false);
    AnimStop();
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    ChangeSelfTeamColor(data->PlayerID);
    ChangeHat(data->PlayerID);
}

void FruitrobPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The fruit has to leave first: it hangs under this transform and would otherwise be hidden
    // along with the figure while its own entity still counts as shown.
    RemoveFruits();
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

// Detaches the carried items and hides them as entities. They are collected first because
// SetParent changes the list of children that the first loop walks.
void FruitrobPlayerEntity_Russian::RemoveFruits() {
    std::vector<FruitrobFruitEntity_Russian*> riding;
    for (engine::Transform* child : transform().Children())
        if (auto* fruit = child->gameObject().GetComponent<FruitrobFruitEntity_Russian>()) riding.push_back(fruit);
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    for (FruitrobFruitEntity_Russian* fruit : riding) {
        // True keeps the place in the world, so the item does not jump when its parent changes.
        fruit->transform().SetParent(transform().Parent(), true);
        if (entities != nullptr && fruit->GetEntityData() != nullptr)
            EntityExtensionBase::ForceHideEntity(*entities, fruit->GetEntityData()->Id());
    }
}

void FruitrobPlayerEntity_Russian::Follow(const FruitrobRules::Player& player, bool playing, float dt) {
    AnimHold(player.held > 0);
    const bool stunned = player.stunLeft > 0.0f;
    if (m_StunEff) {
        // Switched only when the state changes, which is why stunShown has to match the object's
        // real state; OnShow resets both.
        if (stunned != stunShown) m_StunEff->SetActive(stunned);
        // The stars turn a full circle in the stun's time.
        if (stunned) m_StunEff->transform().Rotate({0.0f, 0.0f, -360.0f / FruitrobRules::kStunTime * dt});
    }
    stunShown = stunned;
    // Walking needs a running match, no stun and a moving body; the body is passed on in any case.
    FollowMotion(player.body, playing && !stunned && player.body.moving);
}

void FruitrobPlayerEntity_Russian::PlayCatch() {
    if (m_Eff) m_Eff->Play();
    PlayFrameSound(SoundType::Common_ReceiveAward);
}

void FruitrobFruitEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_FruitSpr = FindChild<engine::SpriteRenderer>(transform(), "FruitSpr");
    m_TrR = gameObject().GetComponent<engine::TrailRenderer>();
    if (m_TrR) m_TrR->SetEndColor({0.0f, 0.0f, 0.0f, 0.0f});
    // Taken in OnInit, before CoughtByPlayer can shrink the item, so OnShow can restore the true
    // size. Only x is read, so the prefab is expected to be scaled evenly.
    dftScal = transform().LocalScale().x;
}

// Undoes what riding left behind: the flag, the reduced scale, the rotation and the stopped trail.
// Clearing the trail keeps it from stretching from the last place to the new one.
void FruitrobFruitEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<FruitrobFruitEntityData_Russian*>(GetEntityData());
    riding = false;
    transform().SetLocalScale({dftScal, dftScal, dftScal});
    transform().SetRotation(engine::Quaternion::Identity());
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    ChangeSpr();
    if (m_TrR) {
        m_TrR->Clear();
        m_TrR->SetEmitting(true);
        m_TrR->SetEnabled(true);
        m_TrR->SetSortingOrder(20);
    }
}

// Needs data to be set. A type outside the table, including a negative one turned into a huge
// size_t, keeps the previous picture and trail.
void FruitrobFruitEntity_Russian::ChangeSpr() {
    const auto kind = static_cast<size_t>(data->m_Type);
    if (kind >= kFruitImgPath.size()) return;
    UIUtils::ReplaceSpriteAtlasInModules(m_FruitSpr.Get(), kAtlas, std::string(kFruitImgPath[kind]), false);
    if (m_TrR) m_TrR->SetStartColor(kTrailColour[kind]);
}

// Once caught, the item moves with its parent, and writing the rules' position would tear it off
// the player's head.
void FruitrobFruitEntity_Russian::Follow(const FruitrobRules::Item& item, float dt) {
    if (riding) return;
    transform().SetPosition({item.pos.x, item.pos.y, 0.0f});
    if (item.IsRock()) {
        transform().Rotate({0.0f, 0.0f, -180.0f * dt});
    } else {
        const engine::Quaternion way = engine::Quaternion::Euler(0.0f, 0.0f, FatBoyMotion::FacingOf(item.heading));
        // Covers 0.3 of the remaining turn per call, regardless of dt: 90 degrees off becomes
        // about 63, then about 44.
        transform().SetRotation(engine::Quaternion::Lerp(transform().Rotation(), way, 0.3f));
    }
}

// Hands the item from the rules' movement to the player's transform: it keeps its world place at
// first, then slides over the head in 0.2 s.
void FruitrobFruitEntity_Russian::CoughtByPlayer(engine::Transform& player) {
    riding = true;
    if (m_TrR) {
        m_TrR->SetEmitting(false);
        m_TrR->Clear();
    }
    transform().SetParent(&player, true);
    transform().SetLocalRotation(engine::Quaternion::Identity());
    m_Twn.Kill();
    // Dividing by the player's scale cancels it: at scale 0.5 the local height is 1.9, which is
    // 0.95 in the world. The absolute value handles a mirrored figure and the 0.01 floor avoids a
    // division by zero. The size below works the same way and ends at 0.6 of the default.
    m_Twn = engine::Tweens::DoLocalMove(&transform(), {0.0f, kRideHeight / std::max(std::fabs(player.LocalScale().y), 0.01f), 0.0f}, 0.2f);
    const float s = 0.6f * dftScal / std::max(std::fabs(player.LocalScale().y), 0.01f);
    transform().SetLocalScale({s, s, s});
}

// The effect is placed from the transform's position, so it comes before the hide. The hide is
// last because OnHide clears data, which must not be used after it.
void FruitrobFruitEntity_Russian::HitGround() {
    PlayFrameSound(SoundType::Game_Boxing_Oof);
    PlayFrameSound(SoundType::Game_TRAFFICJAM_ZhuangChe);
    GameEntry::ShowExpEff(transform().Position());
    if (engine::Camera* camera = GameEntryBase::MainCamera())
        FruitrobGameMgr_Russian::Instance().ShakeCamera(camera->transform());
    if (appfw::EntityComponent* entities = GameEntryBase::Entity(); entities != nullptr && data != nullptr)
        EntityExtensionBase::ForceHideEntity(*entities, data->Id());
}

void FruitrobFruitEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // A slide still running would go on moving the object after it was hidden or shown again as
    // another item.
    m_Twn.Kill();
    if (m_TrR) m_TrR->Clear();
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
