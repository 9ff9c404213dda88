// Advances every enabled animation player once per frame, at the animation phase, on scaled time.
#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;

// What the system drives: clip players, animators and skeleton players.
class AnimationPlayer {
public:
    virtual ~AnimationPlayer() = default;
    virtual void AdvanceAnimation(float deltaTime) = 0;
};

class AnimationSystem final : public EngineSystem {
public:
    explicit AnimationSystem(Application& app);
    ~AnimationSystem() override;
    void RunPhase(FramePhase phase) override;

    // Players join when enabled and leave when disabled; they advance in the order they joined.
    static void Enlist(Component& component, AnimationPlayer& player);
    static void Withdraw(const Component& component);
    size_t PlayerCount() const;

private:
    struct Entry {
        Handle<Component> component;
        AnimationPlayer* player = nullptr;
    };
    void Compact();
    Application& app_;
    std::vector<Entry> players_;
    int iterating_ = 0;
};

}  // namespace engine
