// Makes an object follow another object's world pose (one source of weight 1, zero offsets), after the late hooks.
#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class ParentConstraint : public Component {
    ENGINE_COMPONENT(ParentConstraint)
public:
    struct Source {
        Handle<Transform> transform;
        float weight = 1.0f;
    };

    ParentConstraint() = default;
    ParentConstraint(const ParentConstraint& other);

    void OnEnable() override;
    void OnDisable() override;

    int AddSource(Transform* source, float weight = 1.0f);
    void RemoveSource(int index);
    void RemoveAllSources() { sources_.clear(); }
    size_t SourceCount() const { return sources_.size(); }
    bool ConstraintActive() const { return constraintActive_; }
    void SetConstraintActive(bool active) { constraintActive_ = active; }

    // Writes the pose now (the constraint system calls this in the late phase).
    void Apply();

private:
    std::vector<Source> sources_;
    bool constraintActive_ = true;
};

// Applies every enabled constraint once per frame in the Late phase.
class ConstraintSystem : public EngineSystem {
public:
    explicit ConstraintSystem(Application& app) { app.RegisterPhase(FramePhase::Late, this); }
    void RunPhase(FramePhase phase) override;
    void Add(ParentConstraint* c);
    void Remove(ParentConstraint* c);

private:
    std::vector<ParentConstraint*> constraints_;
};

}  // namespace engine
