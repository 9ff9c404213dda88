// Position, rotation and scale of an object, and the object hierarchy (parent and ordered children).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Transform() = default;
    Transform(const Transform& other);  // copies the local pose, not the hierarchy
    ~Transform() override;

    // Local pose.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);  // an all-zero quaternion becomes identity
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // World pose (composed from the parents; a zero scale axis is legal).
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const;  // each in [0, 360)
    void SetEulerAngles(const Vector3& degrees);
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    void SetUp(const Vector3& up);  // turns about z so that local up points along up
    void SetRight(const Vector3& right);

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;  // 1/0 → 0 on a zero scale axis
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // worldPositionStays keeps the world pose; false keeps the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    Transform* Root();
    // Relative slash path, exact names per segment (spaces and parentheses included); inactive children found.
    Transform* Find(std::string_view path) const;
    std::string Path() const;  // names from the root, joined by '/'
    // The same path, shared and kept until a rename or reparent anywhere makes it stale (cheap to copy per frame).
    const std::shared_ptr<const std::string>& SharedPath() const;
    // Marks every cached path stale; called by whatever changes a parent link (renames stamp Object's epoch).
    static void InvalidatePaths() { ++pathEpoch_; }

    // Advances whenever the world pose changes (own or a parent's); systems compare it to sync.
    uint64_t Version() const { return version_; }
    // A system that mirrors world poses (physics) watches the transforms it reads: from then on every change
    // of this world pose also advances one process-wide count, so a system that sees the count where it left
    // it knows no watched transform moved. The watch lasts the transform's life.
    void WatchPose() { poseWatched_ = true; }
    bool PoseWatched() const { return poseWatched_; }
    static uint64_t WatchedPoseChanges() { return watchedPoseChanges_; }

protected:
    // Hook for subclasses (rect transforms) when the parent or the pose changes.
    virtual void OnHierarchyChanged() {}
    void MarkDirty();

private:
    friend class GameObject;
    void UpdateWorld() const;
    void DetachFromParent();

    // What a pose write touches comes first, so a write reads and dirties few cache lines.
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
    mutable bool dirty_ = true;
    bool poseWatched_ = false;
    uint64_t version_ = 1;
    static inline uint64_t watchedPoseChanges_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Vector3 worldPosition_{0, 0, 0};
    mutable Quaternion worldRotation_ = Quaternion::Identity();
    mutable Vector3 lossyScale_{1, 1, 1};

    static inline uint64_t pathEpoch_ = 1;
    mutable std::shared_ptr<const std::string> path_;
    mutable uint64_t pathBuiltAt_ = 0;
};

}  // namespace engine
