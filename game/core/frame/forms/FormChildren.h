// Finding a form's children by path: the child's component, or null (logged when the layout requires it).
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/QVDebug.h"

namespace QV::Main {

template <class T>
T* FindChild(engine::Transform& root, std::string_view path, bool required = true) {
    engine::Transform* t = path.empty() ? &root : root.Find(path);
    T* component = t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
    if (component == nullptr && required) {
        QVDebug::LogError(std::string(root.gameObject().Name()) + ": no " + std::string(typeid(T).name()) +
                          " at \"" + std::string(path) + "\"");
    }
    return component;
}

inline engine::GameObject* FindChildObject(engine::Transform& root, std::string_view path,
                                           bool required = true) {
    engine::Transform* t = root.Find(path);
    if (t == nullptr && required) {
        QVDebug::LogError(std::string(root.gameObject().Name()) + ": no child \"" + std::string(path) + "\"");
    }
    return t != nullptr ? &t->gameObject() : nullptr;
}

// The child's transform at the path, or null (logged when the layout requires it).
inline engine::Transform* FindChildTransform(engine::Transform& root, std::string_view path,
                                             bool required = true) {
    engine::GameObject* child = FindChildObject(root, path, required);
    return child != nullptr ? &child->transform() : nullptr;
}

}  // namespace QV::Main
