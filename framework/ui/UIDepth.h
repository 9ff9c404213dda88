// Puts its object above or below others by sorting order: its own sorting canvas for UI, its renderers else.
#pragma once

#include "engine/scene/Component.h"

namespace QV {

class UIDepth final : public engine::Behaviour {
    ENGINE_COMPONENT(UIDepth)
public:
    UIDepth() = default;
    UIDepth(const UIDepth& other) = default;

    int order = 0;
    bool isUI = false;

    // UI: the object's canvas (added when missing) overrides sorting at `order`. Otherwise every renderer in
    // the object's tree, inactive ones included, gets `order`.
    void Start() override;
};

// Registers "UIDepth" ({"order", "isUI"}); safe to call more than once.
void RegisterUIDepthPrefabTypes();

}  // namespace QV
