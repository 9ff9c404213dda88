// A widget's link to a component elsewhere in its tree, kept as a path from the widget's object so that
// instantiated copies link to their own parts rather than the template's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace WidgetPaths {

// The path from one object to another: "" (itself), "A/B" (below), "../C" (up then down); none when the two
// share no root.
std::optional<std::string> Relative(const GameObject& from, const GameObject& to);
// The object at a relative path ("..", names), or null.
GameObject* Resolve(GameObject& from, std::string_view path);
// Logs a link whose path finds nothing from a live object.
void ReportMissing(const GameObject& owner, std::string_view path);

}  // namespace WidgetPaths

template <class T>
class WidgetRef {
public:
    WidgetRef() = default;
    // A copy re-finds its target by path from its own object; the original target is kept for targets the
    // path does not reach from the copy.
    WidgetRef(const WidgetRef& other) : handle_(other.handle_), path_(other.path_), bound_(!other.path_) {}
    WidgetRef& operator=(const WidgetRef& other) {
        handle_ = other.handle_;
        path_ = other.path_;
        bound_ = !other.path_;
        return *this;
    }

    // Links to target (null clears), remembering the way from owner.
    void Set(const GameObject& owner, T* target) {
        handle_ = target;
        path_.reset();
        if (target) path_ = WidgetPaths::Relative(owner, target->gameObject());
        bound_ = true;
    }
    // Links by path; found on first use (the parts may not exist yet while a prefab loads).
    void SetPath(std::string path) {
        handle_.Reset();
        path_ = std::move(path);
        bound_ = false;
    }
    bool IsSet() const { return path_.has_value() || handle_.Get() != nullptr; }

    T* Get(GameObject& owner) const {
        if (!bound_ && path_) {
            GameObject* go = WidgetPaths::Resolve(owner, *path_);
            if (T* found = go ? go->GetComponent<T>() : nullptr) {
                handle_ = found;
                bound_ = true;
            } else if (owner.ActiveInHierarchy() && !reported_) {
                // Live objects have all their parts: the path is wrong (a template is still being built).
                WidgetPaths::ReportMissing(owner, *path_);
                reported_ = true;
            }
        }
        return handle_.Get();
    }

private:
    mutable Handle<T> handle_;
    std::optional<std::string> path_;
    mutable bool bound_ = true;
    mutable bool reported_ = false;
};

}  // namespace engine
