// World pose is composed lazily from the parents; edits mark the subtree dirty and advance its version.
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneShape.h"

namespace engine {
namespace {

float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

Vector3 DivideScale(const Vector3& v, const Vector3& s) {
    return Vector3(v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z));
}

}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::MarkDirty() {
    ++version_;
    if (poseWatched_) ++watchedPoseChanges_;
    if (!dirty_) {
        dirty_ = true;
    }
    for (Transform* child : children_) child->MarkDirty();
    OnHierarchyChanged();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
        worldPosition_ = parent_->worldPosition_ +
                         parent_->worldRotation_ * Vector3::Scale(parent_->lossyScale_, localPosition_);
    } else {
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const { return localRotation_.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    if (parent_) {
        SetLocalPosition(parent_->InverseTransformPoint(p));
    } else {
        SetLocalPosition(p);
    }
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    if (parent_) {
        SetLocalRotation(Quaternion::Inverse(parent_->Rotation()) * q.Normalized());
    } else {
        SetLocalRotation(q);
    }
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // The same values as SetPosition then SetRotation (the parent's pose is not touched), marked once.
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = (Quaternion::Inverse(parent_->Rotation()) * q.Normalized()).Normalized();
    } else {
        localPosition_ = p;
        localRotation_ = q.Normalized();
    }
    MarkDirty();
}

Vector3 Transform::Right() const { return Rotation() * Vector3::right(); }
Vector3 Transform::Up() const { return Rotation() * Vector3::up(); }
Vector3 Transform::Forward() const { return Rotation() * Vector3::forward(); }

void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
void Transform::SetRight(const Vector3& right) {
    SetRotation(Quaternion::FromToRotation(Vector3::right(), right));
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::Self) {
        SetPosition(Position() + TransformDirection(delta));
    } else {
        SetPosition(Position() + delta);
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - Position();
    if (dir.SqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Vector3::Scale(lossyScale_, local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    UpdateWorld();
    return DivideScale(Quaternion::Inverse(worldRotation_) * (world - worldPosition_), lossyScale_);
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return Rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(Rotation()) * world;
}
Vector3 Transform::TransformVector(const Vector3& local) const {
    UpdateWorld();
    return worldRotation_ * Vector3::Scale(lossyScale_, local);
}
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    UpdateWorld();
    return DivideScale(Quaternion::Inverse(worldRotation_) * world, lossyScale_);
}

void Transform::DetachFromParent() {
    MarkSceneShapeChanged();
    InvalidatePaths();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else if (HasOwner()) {
        SceneManager::RemoveRoot(&gameObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Transform::SetParent: a transform cannot become a child of its own descendant.");
        return;
    }
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    Scene* scene = gameObject().GetScene();

    DetachFromParent();
    InvalidatePaths();
    MarkSceneShapeChanged();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        SceneManager::AddRoot(&gameObject(), scene);
    }
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = (Quaternion::Inverse(parent_->Rotation()) * worldRot).Normalized();
            localScale_ = DivideScale(worldScale, parent_->LossyScale());
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    dirty_ = false;  // force the propagation below to visit the subtree
    MarkDirty();
    gameObject().RefreshActiveInHierarchy(parent_ ? parent_->gameObject().ActiveInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return SceneManager::RootIndex(&gameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        SceneManager::SetRootIndex(&gameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    OnHierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().Name() == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

std::string Transform::Path() const { return *SharedPath(); }

const std::shared_ptr<const std::string>& Transform::SharedPath() const {
    const uint64_t epoch = pathEpoch_ + Object::NameEpoch();  // both only grow, so the sum changes with either
    if (path_ && pathBuiltAt_ != epoch) {
        // A rename or reparent somewhere else leaves most paths as they were: one that still reads the
        // parent's path and this name is kept (compared, not rebuilt, so nothing is allocated).
        const std::string_view name = HasOwner() ? std::string_view(gameObject().Name()) : std::string_view();
        const std::string& kept = *path_;
        bool same;
        if (parent_) {
            const std::string& above = *parent_->SharedPath();
            same = kept.size() == above.size() + 1 + name.size() && kept.compare(0, above.size(), above) == 0 &&
                   kept[above.size()] == '/' && kept.compare(above.size() + 1, std::string::npos, name) == 0;
        } else {
            same = kept == name;
        }
        if (same) pathBuiltAt_ = epoch;
    }
    if (!path_ || pathBuiltAt_ != epoch) {
        // Sized once, then filled from the end so that each name is copied a single time.
        size_t length = HasOwner() ? gameObject().Name().size() : 0;
        for (const Transform* t = parent_; t; t = t->parent_) length += t->gameObject().Name().size() + 1;
        std::string path(length, '/');
        size_t end = length;
        if (HasOwner()) {
            const std::string& own = gameObject().Name();
            end -= own.size();
            path.replace(end, own.size(), own);
        }
        for (const Transform* t = parent_; t; t = t->parent_) {
            const std::string& name = t->gameObject().Name();
            end -= name.size() + 1;
            path.replace(end, name.size(), name);
        }
        path_ = std::make_shared<const std::string>(std::move(path));
        pathBuiltAt_ = epoch;
    }
    return path_;
}

}  // namespace engine
