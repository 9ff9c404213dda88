// Component types by the name prefabs use: how to add one to an object and how to read its properties.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/prefab/PropertyReader.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    using AddFn = std::function<Component*(GameObject&)>;
    using ReadFn = std::function<void(Component&, const PropertyReader&)>;
    struct Entry {
        AddFn add;
        ReadFn read;
        bool isTransform = false;
    };

    // A component listed as {"type": name, ...properties}. Registering a name again replaces it.
    // Typical reader, one line per property: c.SetColor(p.Color("color", c.GetColor()));
    template <class T>
    static void Register(std::string name, std::function<void(T&, const PropertyReader&)> read) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
        Add(std::move(name), {[](GameObject& go) -> Component* { return go.AddComponent<T>(); },
                              Wrap(std::move(read)), false});
    }
    // A transform kind under its own object key ("transform" is built in; the UI adds "rect"): the object's
    // transform is replaced by T before the reader runs.
    template <class T>
    static void RegisterTransform(std::string key, std::function<void(T&, const PropertyReader&)> read) {
        static_assert(std::is_base_of_v<Transform, T>);
        Add(std::move(key), {[](GameObject& go) -> Component* { return go.ReplaceTransform<T>(); },
                             Wrap(std::move(read)), true});
    }

    // The entry for a component type or transform key, or null.
    static const Entry* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    // Reads "position", "rotation" (euler degrees) and "scale" into the local pose; for transform-kind
    // readers.
    static void ReadPose(Transform& t, const PropertyReader& p);

private:
    template <class T>
    static ReadFn Wrap(std::function<void(T&, const PropertyReader&)> read) {
        return [read = std::move(read)](Component& c, const PropertyReader& p) {
            if (read) read(static_cast<T&>(c), p);
        };
    }
    static void Add(std::string name, Entry entry);
};

}  // namespace engine
