// Parent constraint: the weighted source pose (a single source of weight 1 in practice) is copied to the object.
#include "engine/scene/ParentConstraint.h"

#include <algorithm>

namespace engine {

ParentConstraint::ParentConstraint(const ParentConstraint& other)
    : Component(other), sources_(other.sources_), constraintActive_(other.constraintActive_) {}

void ParentConstraint::OnEnable() { Application::Current()->GetSystem<ConstraintSystem>().Add(this); }

void ParentConstraint::OnDisable() {
    if (Application* app = Application::Current()) {
        if (auto* system = app->FindSystem<ConstraintSystem>()) system->Remove(this);
    }
}

int ParentConstraint::AddSource(Transform* source, float weight) {
    sources_.push_back({Handle<Transform>(source), weight});
    return static_cast<int>(sources_.size()) - 1;
}

void ParentConstraint::RemoveSource(int index) {
    if (index >= 0 && static_cast<size_t>(index) < sources_.size()) sources_.erase(sources_.begin() + index);
}

void ParentConstraint::Apply() {
    if (!constraintActive_) return;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float total = 0.0f;
    for (const Source& s : sources_) {
        Transform* t = s.transform.Get();
        if (!t || s.weight <= 0.0f) continue;
        total += s.weight;
        position += t->Position() * s.weight;
        rotation = total == s.weight ? t->Rotation() : Quaternion::Slerp(rotation, t->Rotation(), s.weight / total);
    }
    if (total <= 0.0f) return;
    transform().SetPositionAndRotation(position / total, rotation);
}

void ConstraintSystem::RunPhase(FramePhase) {
    for (size_t i = 0; i < constraints_.size(); ++i) constraints_[i]->Apply();
}

void ConstraintSystem::Add(ParentConstraint* c) {
    if (std::find(constraints_.begin(), constraints_.end(), c) == constraints_.end()) constraints_.push_back(c);
}

void ConstraintSystem::Remove(ParentConstraint* c) { std::erase(constraints_, c); }

}  // namespace engine
