// Blade set-up by seat, swings, knock-backs and the score changes of its cuts.
#include "game/arcade/fruitduel/CutFruitBladeEntity_Russian.h"

#include "engine/scene/Layers.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {
// Dresses and places one blade from its entity data, plays its clips and passes its cuts on to the
// manager. OnShow ties data and object to each other and applies the look of the seat; OnHide
// undoes both links. The one Animation component arbitrates between clips: Cut gives way to
// whatever is playing, while Shake does not ask.
constexpr std::string_view kAtlas = "GameCutFruit";
}  // namespace

// Resolved through the handle on each call. OnShow sets that handle and OnHide clears it, so a
// hidden blade yields null.
CutFruitBladeEntity_Russian* CutFruitBladeEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<CutFruitBladeEntity_Russian>() : nullptr;
}

void CutFruitBladeEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    if (engine::GameObject* spr = FindChildObject(transform(), "spr")) m_Spr = &spr->transform();
    spr_knifeDown = FindChild<engine::SpriteRenderer>(transform(), "spr/knifeDown");
    anim = gameObject().GetComponent<engine::Animation>();
    // Child order and name both matter: the second child is the blade light, and its object name
    // doubles as the name of the swing clip that Cut plays.
    if (engine::Transform* light = transform().GetChild(1)) {
        m_DaoGuang = &light->gameObject();
        m_AnimationName = std::string(light->gameObject().Name());
    }
}

void CutFruitBladeEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CutFruitBladeEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    ShopInfo = data != nullptr ? data->ShopInfo : nullptr;
    if (engine::Animation* a = anim.Get()) a->Play("de");
    ChangeRender();
}

void CutFruitBladeEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The data can outlive this show, so its handle is cleared before the pointer to it is
    // dropped.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void CutFruitBladeEntity_Russian::ChangeRender() {
    if (data == nullptr) return;
    const bool blue = data->m_PlayerId == PlayerId::Player1;
    if (!blue && data->m_PlayerId != PlayerId::Player2) return;
    std::string sprite = blue ? "knifeDown_B" : "knifeDown_R";
    // A shop item replaces the default sprite and has a separate path for each side.
    if (ShopInfo != nullptr) sprite = blue ? ShopInfo->AssetPath : ShopInfo->Player2AssetPath;
    if (spr_knifeDown) UIUtils::ReplaceSpriteAtlasInModules(spr_knifeDown.Get(), kAtlas, sprite, false);
    if (engine::Transform* spr = m_Spr.Get()) {
        // The target tells the two cutters apart by these layer names, so they must match the ones
        // its overlap test uses. A negative result leaves the layer as it is.
        const int layer = engine::Layers::NameToLayer(blue ? "blade1" : "blade2");
        if (layer >= 0) spr->gameObject().SetLayer(layer);
    }
    // The sides mirror each other: Player1 stands at x = 6.5 turned by 90 degrees, Player2 at x =
    // -6.5 turned by -90.
    transform().SetPosition({blue ? kSideX : -kSideX, 0.0f, 0.0f});
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, blue ? 90.0f : -90.0f));
}

bool CutFruitBladeEntity_Russian::IsPlayingClip() const {
    const engine::Animation* a = anim.Get();
    return a != nullptr && a->IsPlaying();
}

void CutFruitBladeEntity_Russian::Cut() {
    engine::Animation* a = anim.Get();
    if (a == nullptr || a->IsPlaying()) return;
    PlayFrameSound(SoundType::Game_CutFruit_Cut);
    a->Play(m_AnimationName);
}

void CutFruitBladeEntity_Russian::Shake() {
    // A knock-back can break into a swing, so the light is put out here rather than left to the
    // swing clip.
    if (engine::GameObject* light = m_DaoGuang.Get()) light->SetActive(false);
    if (engine::Animation* a = anim.Get()) a->Play("BladeShake");
}

void CutFruitBladeEntity_Russian::ReportFruitCut() {
    if (data != nullptr) CutFruitGameMgr_Russian::Instance().OnFruitCut(data->m_PlayerId);
}

void CutFruitBladeEntity_Russian::ReportBombCut() {
    if (data != nullptr) CutFruitGameMgr_Russian::Instance().OnBombCut(data->m_PlayerId);
}

}  // namespace QV::Main
