// A fruit duel blade: its seat's side, skin and physics layer, the swing and the knock-back clips, and the
// score changes its cuts make.
#pragma once

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Entity.h"
#include "game/arcade/fruitduel/CutFruitEntityData_Russian.h"

namespace QV::Main {

class CutFruitBladeEntity_Russian : public Entity {
    ENGINE_COMPONENT(CutFruitBladeEntity_Russian)
public:
    static constexpr float kSideX = 6.5f;

    CutFruitBladeEntity_Russian() = default;
    CutFruitBladeEntity_Russian(const CutFruitBladeEntity_Russian& other) : Entity(other) {}

    // A swing; refused while any clip plays.
    void Cut();
    // The knock-back off the bowling ball.
    void Shake();
    // Reports to the manager, which scores: this blade cut the fruit, or the bomb.
    void ReportFruitCut();
    void ReportBombCut();
    void ChangeRender();

    CutFruitBladeEntityData_Russian* Data() const { return data; }
    bool IsPlayingClip() const;
    const std::string& SwingClipName() const { return m_AnimationName; }
    engine::SpriteRenderer* KnifeDown() const { return spr_knifeDown.Get(); }
    engine::GameObject* BladeLight() const { return m_DaoGuang.Get(); }
    engine::Transform* Spr() const { return m_Spr.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    CutFruitBladeEntityData_Russian* data = nullptr;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::GameObject> m_DaoGuang;
    engine::Handle<engine::Transform> m_Spr;
    engine::Handle<engine::SpriteRenderer> spr_knifeDown;
    std::string m_AnimationName;
    const QVShopInfo* ShopInfo = nullptr;
};

}  // namespace QV::Main
