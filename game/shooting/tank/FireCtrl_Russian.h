// The cannon on the turret: the firing clip's "Fire" event launches one shell from the fire point, in the
// seat's colour.
#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace QV::Main {

class FireCtrl_Russian : public engine::Behaviour, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(FireCtrl_Russian)
public:
    FireCtrl_Russian() = default;
    FireCtrl_Russian(const FireCtrl_Russian& other) : engine::Behaviour(other) {}

    // One shell, only while a game is being played.
    void Fire();
    void OnAnimationEvent(std::string_view function, const engine::AnimationEvent& event) override;

    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int id = -1;
    // Shells fired since the tank was shown.
    int fired = 0;

protected:
    void Awake() override;

private:
    engine::Handle<engine::Transform> firePoint;
};

}  // namespace QV::Main
