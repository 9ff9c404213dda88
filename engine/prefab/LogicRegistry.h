// Logic classes (behaviours a form or an entity runs) created by the class name a prefab gives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

class LogicRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    // Registering a name again replaces it.
    static void Register(std::string className, Factory factory);
    template <class T>
    static void Register(std::string className) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        Register(std::move(className), [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); });
    }
    static bool Has(std::string_view className);
    // A new instance, or null (logged) for an unknown class.
    static std::unique_ptr<Behaviour> Create(std::string_view className);
};

}  // namespace engine
