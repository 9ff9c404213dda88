// Skeleton players: the world object (SkeletonAnimation) and the UI variant (SkeletonGraphic), one model.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the data, skeleton and track state; advanced by the animation system while enabled and active.
class SkeletonPlayer : public Component, public AnimationPlayer {
public:
    SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer& other);  // data and settings; tracks start empty (the initial
                                                  // animation is set again when the copy wakes)

    // Set when the component wakes, if the data has it: skin, then animation on track 0.
    std::string initialSkin;
    std::string initialAnimation;
    bool initialLoop = false;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    bool SetSkeletonDataAsset(std::string_view assetPath);  // false (logged) when it cannot be loaded
    const SkeletonData* Data() const { return data_.get(); }

    AnimationState& State() { return *state_; }
    Skeleton& GetSkeleton() { return skeleton_; }
    // Multiplies the scaled frame delta.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AdvanceAnimation(float deltaTime) override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<AnimationState> state_;
    Skeleton skeleton_;
    float timeScale_ = 1.0f;
};

class SkeletonAnimation : public SkeletonPlayer {
    ENGINE_COMPONENT(SkeletonAnimation)
};

class SkeletonGraphic : public SkeletonPlayer {
    ENGINE_COMPONENT(SkeletonGraphic)
};

}  // namespace engine
