// Objects made by class name from a fixed registry, and records filled from JSON text.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>
#include "engine/io/JsonText.h"

namespace QV {

// Names resolve only to classes the code registered under "QV.{name}", never to anything outside input names.
class ClassFactory {
public:
    // Registers T under "QV.{name}", made as a Base with the constructor taking Args.
    template <class T, class Base = T, class... Args>
    static void Register(std::string_view name) {
        static_assert(std::is_base_of_v<Base, T>);
        Factories()[FullName(name)] = Factory<Base, Args...>(
            [](Args... args) { return std::unique_ptr<Base>(new T(std::forward<Args>(args)...)); });
    }
    static bool IsRegistered(std::string_view name);

    // A new object of the class registered as "QV.{name}" for this Base and these argument types; null
    // (logged) for a name nobody registered or a registration of another shape.
    template <class Base, class... Args>
    static std::unique_ptr<Base> GetClassByName(std::string_view name, Args... args) {
        const auto it = Factories().find(FullName(name));
        const auto* factory =
            it == Factories().end() ? nullptr : std::any_cast<Factory<Base, Args...>>(&it->second);
        if (factory == nullptr) {
            ReportUnknown(name);
            return nullptr;
        }
        return (*factory)(std::forward<Args>(args)...);
    }

    // A new T from these arguments, or null when T cannot be built from them.
    template <class T, class... Args>
    static std::unique_ptr<T> GetClass(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Args&&...>) {
            return std::make_unique<T>(std::forward<Args>(args)...);
        } else {
            return nullptr;
        }
    }

    // T filled from JSON text by its from_json; members the text lacks keep T's defaults where its
    // from_json allows. Malformed text is logged and yields a default T.
    template <class T>
    static T FromJson(std::string_view json) {
        const nlohmann::json parsed = engine::JsonText::Parse(json, "ClassFactory");
        if (parsed.is_discarded()) {
            ReportJson(json, "is not valid JSON");
            return T{};
        }
        try {
            return parsed.get<T>();
        } catch (const nlohmann::json::exception& error) {
            ReportJson(json, error.what());
            return T{};
        }
    }
    // The mapper form; the same reader here (records declare their members once, for both).
    template <class T>
    static T GetClassByJsonMapper(std::string_view json) {
        return FromJson<T>(json);
    }

private:
    template <class Base, class... Args>
    using Factory = std::function<std::unique_ptr<Base>(Args...)>;

    static std::string FullName(std::string_view name) { return "QV." + std::string(name); }
    static std::map<std::string, std::any, std::less<>>& Factories();
    static void ReportUnknown(std::string_view name);
    static void ReportJson(std::string_view json, std::string_view problem);
};

}  // namespace QV
