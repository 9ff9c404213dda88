// A cell's marks: the seat skins from the shop atlas, the pop and the shrink.
#include "game/party/tictactoe/TictacPieceEntity_Russian.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"

namespace QV::Main {

// Draws one cell's mark by switching between two child sprites, circle for blue and cross for red,
// and scaling the whole cell. OnInit remembers the sprites the children came with, and OnShow
// dresses them in the skins the match manager has stored, so those names must be set before the
// cells are shown. ShowMark and ClearMark share one tween, and starting either kills the other's.
// Both tweens go to the match scope, so a pause holds them too.
TictacPieceEntity_Russian* TictacPieceEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<TictacPieceEntity_Russian>() : nullptr;
}

namespace {
constexpr std::string_view kShopItemAtlas = "UI/ShopItem/Atlas/ShopItem.spriteatlas";

// An empty name, an atlas that does not load and a sprite missing from it all end in the fallback,
// so a cell keeps its default look when a skin can't be found.
std::shared_ptr<engine::Sprite> SkinOr(const std::string& name,
                                       const std::shared_ptr<engine::Sprite>& fallback) {
    if (name.empty()) return fallback;
    std::shared_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlasLibrary::Current().Load(kShopItemAtlas);
    std::shared_ptr<engine::Sprite> skin = atlas ? atlas->GetSprite(name) : nullptr;
    return skin ? skin : fallback;
}
}  // namespace

void TictacPieceEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    cross = FindChild<engine::SpriteRenderer>(transform(), "Cross");
    circle = FindChild<engine::SpriteRenderer>(transform(), "Circle");
    // Taken once here, before OnShow puts a skin over it; read later, it could return the skin of
    // an earlier match as the default.
    if (cross) defaultCrossSprite = cross->GetSprite();
    if (circle) defaultCircleSprite = circle->GetSprite();
}

void TictacPieceEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TictacPieceEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    const auto& skins = TictactoeGameMgr_Russian::Instance().m_Pieces;
    if (circle) {
        // Index 0 is the blue seat and index 1 the red one, matching ShowMark, where red turns on
        // the cross.
        circle->SetSprite(SkinOr(skins[0], defaultCircleSprite));
        circle->gameObject().SetActive(false);
    }
    if (cross) {
        cross->SetSprite(SkinOr(skins[1], defaultCrossSprite));
        cross->gameObject().SetActive(false);
    }
    // An earlier pop or shrink may have left the cell at another scale.
    transform().SetLocalScale({1, 1, 1});
}

void TictacPieceEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void TictacPieceEntity_Russian::ShowMark(bool red) {
    if (cross) cross->gameObject().SetActive(red);
    if (circle) circle->gameObject().SetActive(!red);
    // Without this, a shrink still running could complete later and switch off the mark just
    // shown.
    scaleTween.Kill();
    transform().SetLocalScale({0, 0, 1});
    scaleTween = TictactoeGameMgr_Russian::Instance().Scope().Keep(
        engine::Tweens::DoScale(&transform(), 1.0f, kPopTime).SetLink(&gameObject()));
}

void TictacPieceEntity_Russian::ClearMark(float duration) {
    scaleTween.Kill();
    scaleTween = TictactoeGameMgr_Russian::Instance().Scope().Keep(
        engine::Tweens::DoScale(&transform(), 0.0f, duration).SetLink(&gameObject()).OnComplete([this] {
            if (cross) cross->gameObject().SetActive(false);
            if (circle) circle->gameObject().SetActive(false);
            transform().SetLocalScale({1, 1, 1});
        }));
}

bool TictacPieceEntity_Russian::ShowsCross() const {
    return cross && cross->gameObject().ActiveSelf();
}

bool TictacPieceEntity_Russian::ShowsCircle() const {
    return circle && circle->gameObject().ActiveSelf();
}

}  // namespace QV::Main
