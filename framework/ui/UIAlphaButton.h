// Makes its object's image ignore touches on pixels with alpha below one half.
#pragma once

#include "engine/scene/Component.h"

namespace QV {

class UIAlphaButton final : public engine::Behaviour {
    ENGINE_COMPONENT(UIAlphaButton)
public:
    static constexpr float kAlphaThreshold = 0.5f;

    UIAlphaButton() = default;
    UIAlphaButton(const UIAlphaButton& other) = default;

    void Start() override;
};

// Registers the prefab name "UIAlphaButton" (no properties); safe to call more than once.
void RegisterUIAlphaButtonPrefabTypes();

}  // namespace QV
