// The per-frame animation pass: players enlisted on enable advance by the scaled frame delta.
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

AnimationSystem::AnimationSystem(Application& app) : app_(app) {
    app_.RegisterPhase(FramePhase::Animation, this);
}

AnimationSystem::~AnimationSystem() {
    app_.UnregisterSystem(this);
}

void AnimationSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    const float dt = Time::DeltaTime();
    // While this is non-zero, Compact does nothing, so a Withdraw made during the pass only nulls
    // its entries and the indices stay valid.
    ++iterating_;
    // Players enlisted by an event handler during the pass wait for the next frame.
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = players_[i];
        if (!entry.player) continue;
        Component* c = entry.component.Get();
        if (!c) {
            // Marked here and erased by the Compact after the loop.
            entry.player = nullptr;
            continue;
        }
        // A disabled component keeps its place and resumes once enabled.
        if (!c->IsActiveAndEnabled()) continue;
        // The entry reference is not used after this call, since an Enlist during it may
        // reallocate the list.
        entry.player->AdvanceAnimation(dt);
    }
    --iterating_;
    Compact();
}

// Does nothing without a current application. Enlisting the same component and player pair again
// is ignored, so a player is not advanced twice per frame.
void AnimationSystem::Enlist(Component& component, AnimationPlayer& player) {
    Application* app = Application::Current();
    if (!app) return;
    AnimationSystem& system = app->GetSystem<AnimationSystem>();
    for (const Entry& e : system.players_) {
        if (e.player == &player && e.component.Get() == &component) return;
    }
    system.players_.push_back({Handle<Component>(&component), &player});
}

// Matches by component id, so every player enlisted for that component goes at once.
void AnimationSystem::Withdraw(const Component& component) {
    Application* app = Application::Current();
    if (!app) return;
    AnimationSystem* system = app->FindSystem<AnimationSystem>();
    if (!system) return;
    for (Entry& e : system->players_) {
        if (e.component.Id() == component.Id()) e.player = nullptr;
    }
    system->Compact();
}

// Skips nulled entries, which can still be in the list during a pass.
size_t AnimationSystem::PlayerCount() const {
    return static_cast<size_t>(
        std::count_if(players_.begin(), players_.end(), [](const Entry& e) { return e.player != nullptr; }));
}

void AnimationSystem::Compact() {
    if (iterating_ > 0) return;
    // remove_if keeps the remaining players in the order they enlisted.
    players_.erase(std::remove_if(players_.begin(), players_.end(), [](const Entry& e) { return !e.player; }),
                   players_.end());
}

}  // namespace engine
