// A prefab: an inactive template object tree, kept out of play, that instantiates into independent copies.
//
// File format (JSON, one object per node):
//   {"name": "HomeForm",                  required; child paths bind these names ("Center/BtnPause")
//    "active": true,                      optional, default true
//    "tag": "Untagged",                   optional
//    "layer": 0 | "UI",                   optional; index 0..31 or a layer name
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez] (euler degrees), "scale": [x, y, z]},
//    "rect": {...},                       instead of "transform": a rect transform (registered by the UI)
//    "components": [{"type": "SpriteRenderer", ...properties...},
//                   {"type": "Logic", "class": "HomeForm_Russian"}],
//    "logic": "HomeForm_Russian",         optional shorthand for a Logic component after the others
//    "children": [ ...nodes... ]}
// Vectors may omit trailing components ([x, y] keeps z); colours are "#RRGGBBAA" or [r, g, b, a].
// Every key must be known: unknown keys, component types, properties, logic classes and wrongly typed values
// are errors (see PrefabLoader).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Prefab {
public:
    ~Prefab();  // destroys the template (end of frame)
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    // A template built in code: build adds children and components to the root; nothing awakes while
    // building.
    static std::unique_ptr<Prefab> Build(std::string name, const std::function<void(GameObject& root)>& build,
                                         std::string label = {});

    const std::string& Label() const { return label_; }
    // The template root (never active); null once the application that held it is gone.
    const GameObject* Root() const { return root_.Get(); }
    // A template object by relative path ("" is the root); null when missing.
    const GameObject* Find(std::string_view path) const;

    // A deep copy under parent (a scene root when null), named like GameObject::Instantiate names copies.
    // Active copies run Awake and OnEnable before this returns. Null (logged) when the template is gone.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;

    // The hidden, inactive holder that templates live under (created on first use, survives scene loads).
    static GameObject& Holder();

private:
    friend class PrefabLoader;
    Prefab(GameObject* root, std::string label);

    Handle<GameObject> root_;
    std::string label_;
};

}  // namespace engine
