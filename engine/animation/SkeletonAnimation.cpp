// Skeleton player lifecycle: initial skin and animation on wake, advance on the scaled frame delta.
#include "engine/animation/SkeletonAnimation.h"

namespace engine {

// Ties one data asset to a skeleton, which holds the skin, and a track state, which plays the
// animations. New data goes to both together and has to be in place before the component wakes,
// because waking without data applies neither the initial skin nor the initial animation. Enabling
// enlists the player with the animation system; disabling and destroying withdraw it.
SkeletonPlayer::SkeletonPlayer() : state_(std::make_unique<AnimationState>()) {}

SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other)
    : Component(other),
      AnimationPlayer(other),
      initialSkin(other.initialSkin),
      initialAnimation(other.initialAnimation),
      initialLoop(other.initialLoop),
      data_(other.data_),
      state_(std::make_unique<AnimationState>(other.data_)),
      timeScale_(other.timeScale_) {
    // Puts the copy on the data's default skin; the skin the original wears at this moment is not
    // carried over.
    skeleton_.SetData(data_);
    state_->SetTimeScale(other.state_->TimeScale());
}

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    state_->SetData(data_);
    skeleton_.SetData(data_);
}

bool SkeletonPlayer::SetSkeletonDataAsset(std::string_view assetPath) {
    auto data = SkeletonData::Load(assetPath);
    if (!data) return false;
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonPlayer::Awake() {
    if (!data_) return;
    if (!initialSkin.empty()) skeleton_.SetSkin(initialSkin);
    if (!initialAnimation.empty()) state_->SetAnimation(0, initialAnimation, initialLoop);
}

void SkeletonPlayer::OnEnable() {
    AnimationSystem::Enlist(*this, *this);
}

void SkeletonPlayer::OnDisable() {
    AnimationSystem::Withdraw(*this);
}

void SkeletonPlayer::OnDestroy() {
    AnimationSystem::Withdraw(*this);
}

void SkeletonPlayer::AdvanceAnimation(float deltaTime) {
    // With a time scale of 0.5, a delta of 0.02 s reaches the tracks as 0.01 s.
    state_->Update(deltaTime * timeScale_);
}

}  // namespace engine
