// Entity logic classes by the type name a show asks for ("QV.Main.FooEntity_Russian").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "appfw/entity/EntityLogic.h"

namespace engine {
class GameObject;
}

namespace appfw {

class EntityLogicRegistry {
public:
    using Factory = std::function<std::unique_ptr<EntityLogic>()>;
    // The object's component of the class, or null.
    using Finder = std::function<EntityLogic*(const engine::GameObject&)>;

    // Registering a name again replaces it.
    template <class T>
    static void Register(std::string typeName) {
        static_assert(std::is_base_of_v<EntityLogic, T> && !std::is_abstract_v<T>);
        Register(
            std::move(typeName), typeid(T),
            [] { return std::unique_ptr<EntityLogic>(std::make_unique<T>()); },
            [](const engine::GameObject& object) -> EntityLogic* { return object.GetComponent<T>(); });
    }
    // The name T was registered under; a T never registered is registered under its type's own name first.
    template <class T>
    static std::string NameOf() {
        std::string name = FindName(typeid(T));
        if (name.empty()) {
            name = typeid(T).name();
            Register<T>(name);
        }
        return name;
    }
    static bool Has(std::string_view typeName);
    // A new logic of that class; null (logged) for an unknown name.
    static std::unique_ptr<EntityLogic> Create(std::string_view typeName);
    // The object's logic of that class (one the prefab already carries), or null.
    static EntityLogic* Find(std::string_view typeName, const engine::GameObject& object);
    static void Unregister(std::string_view typeName);

private:
    static void Register(std::string typeName, std::type_index type, Factory factory, Finder finder);
    static std::string FindName(std::type_index type);
};

}  // namespace appfw
