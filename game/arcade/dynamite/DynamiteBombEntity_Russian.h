// The bomb: follows its holder's bomb point, burns its fuse, glows in the last seconds and blasts once.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ParentConstraint.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "game/arcade/dynamite/DynamiteEntityData_Russian.h"
#include "game/arcade/dynamite/DynamiteRules.h"

namespace QV::Main {

class DynamiteBombEntity_Russian : public Entity {
    ENGINE_COMPONENT(DynamiteBombEntity_Russian)
public:
    DynamiteBombEntity_Russian() = default;
    DynamiteBombEntity_Russian(const DynamiteBombEntity_Russian& other) : Entity(other) {}

    // Follows the point from now on, and the pass cool-down starts again.
    void BindToPlayer(engine::Transform* point);
    void Glowing();
    void SetBombBoom();

    const DynamiteRules::Fuse& Fuse() const { return fuse; }
    bool IsPassOnCDFill() const { return fuse.IsPassOnCDFill(); }
    bool GlowShown() const;
    engine::Transform* Following() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;

private:
    DynamiteBombEntityData_Russian* data = nullptr;
    engine::Handle<engine::ParentConstraint> constraint;
    std::optional<int> environmentSoundID1;
    std::optional<int> environmentSoundID2;
    engine::Handle<engine::SpriteRenderer> spr_glow;
    engine::Tween seq_glowAnim;
    engine::Color dftglowColor = engine::Color::white();
    DynamiteRules::Fuse fuse;
    engine::Handle<engine::Transform> following;
};

}  // namespace QV::Main
