// Base of the framework's modules: each is a component on the framework root, found by type through the registry.
#pragma once

#include "engine/scene/Component.h"

namespace appfw {

class FrameworkComponent : public engine::Behaviour {
public:
    FrameworkComponent() = default;
    FrameworkComponent(const FrameworkComponent& other) : engine::Behaviour(other) {}

    void Awake() override;
    void OnDestroy() override;

    // Modules are driven by the base component in this order, once per frame (lower first).
    virtual int FrameworkUpdateOrder() const { return 100; }
    virtual void FrameworkUpdate(float /*elapse*/, float /*realElapse*/) {}
    // Called when the framework shuts down, newest module first.
    virtual void FrameworkShutdown() {}
};

// Update order of the modules inside one frame: asset completions, events, procedures, entities, forms, sounds.
namespace FrameworkOrder {
inline constexpr int Resource = 10;
inline constexpr int DataTable = 11;
inline constexpr int Localization = 12;
inline constexpr int WebRequest = 13;
inline constexpr int Download = 14;
inline constexpr int Event = 20;
inline constexpr int Procedure = 30;
inline constexpr int Entity = 40;
inline constexpr int UI = 50;
inline constexpr int Sound = 60;
}  // namespace FrameworkOrder

}  // namespace appfw
