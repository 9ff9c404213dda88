// Finding a typed component on a child found by path.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/QVDebug.h"

namespace QV {

class QVUIComponent {
public:
    // The T on the child at the path, or null; a missing child is logged behind the debug gate.
    template <class T>
    static T* FindComponent(const engine::Transform& transform, std::string_view path) {
        engine::Transform* child = transform.Find(path);
        if (child == nullptr) {
            QVDebug::LogDR("FindComponent: no child at '{0}'", std::string(path));
            return nullptr;
        }
        return child->gameObject().GetComponent<T>();
    }
};

}  // namespace QV
