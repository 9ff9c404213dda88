// Null-safe conversions of one loose value with the caller's default, the deep merge of loose trees, and
// invocation of methods by name through a fixed registry of named callables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "framework/core/QVObject.h"

namespace QV {

class ObjectConvert {
public:
    // Numbers convert across kinds (a floating value rounds to the nearest integer, ties to even; non-zero is
    // true); texts parse in the invariant format. A value that does not convert gives the default and a
    // logged error.
    static int toInt(const QVObject& o, int defaultValue = 0);
    static std::int64_t toLong(const QVObject& o, std::int64_t defaultValue = 0);
    static double toDouble(const QVObject& o, double defaultValue = 0.0);
    static float toFloat(const QVObject& o, float defaultValue = 0.0f);
    static bool toBool(const QVObject& o, bool defaultValue = false);
    // The value's text form ("True", "12", "1.5", JSON for maps and lists).
    static std::string toString(const QVObject& o, const std::string& defaultValue = {});
    // The map (list) itself; null for a value of another kind; the default only for null.
    static ObjectMapPtr toDictionary(const QVObject& o, ObjectMapPtr defaultValue = nullptr);
    static ObjectListPtr toList(const QVObject& o, ObjectListPtr defaultValue = nullptr);
    // The list itself, or a new one-element list holding the value.
    static ObjectListPtr toObjectList(const QVObject& o, ObjectListPtr defaultValue = nullptr);
    // The engine value; another kind gives the default and a logged error.
    static engine::Vector2 toVector2(const QVObject& o, engine::Vector2 defaultValue = {});
    static engine::Vector3 toVector3(const QVObject& o, engine::Vector3 defaultValue = {});
    static engine::Vector4 toVector4(const QVObject& o, engine::Vector4 defaultValue = {});
    static engine::Rect toRect(const QVObject& o, engine::Rect defaultValue = {});
    static bool isNull(const QVObject& o) { return o.IsNull(); }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    // Deep merge of b into a: maps key by key, lists index by index (null items of b change nothing), any
    // other a becomes b. Maps and lists of a change in place; the merged value is returned.
    static QVObject replaceValue(QVObject a, const QVObject& b);

    // Methods callable by name are only those registered here by code, never names from outside input.
    template <class T>
    using Method = std::function<QVObject(T& self, const ObjectList& args)>;
    using StaticMethod = std::function<QVObject()>;

    template <class T>
    static void RegisterMethod(const std::string& name, Method<T> method) {
        Methods()[{std::type_index(typeid(T)), name}] = [method](void* self, const ObjectList& args) {
            return method(*static_cast<T*>(self), args);
        };
    }
    static void RegisterStaticMethod(const std::string& typeName, const std::string& name, StaticMethod method);
    static void RegisterStaticProperty(const std::string& typeName, const std::string& name, StaticMethod getter);

    template <class T>
    static bool getMethodInfo(const T&, const std::string& name) {
        return Methods().count({std::type_index(typeid(T)), name}) > 0;
    }
    // The result of the registered method, or nothing when none is registered under the name.
    template <class T>
    static std::optional<QVObject> invokeMethod(T& self, const std::string& name, const ObjectList& args = {}) {
        const auto it = Methods().find({std::type_index(typeid(T)), name});
        if (it == Methods().end()) return std::nullopt;
        return it->second(&self, args);
    }
    template <class T>
    static std::function<void()> getDelegate(T& self, const std::string& name) {
        if (!getMethodInfo(self, name)) return {};
        return [&self, name] { invokeMethod(self, name); };
    }
    static std::optional<QVObject> invokeStaticMethod(std::string_view typeName, std::string_view name);
    static std::optional<QVObject> getStaticProperty(std::string_view typeName, std::string_view name);

private:
    using Erased = std::function<QVObject(void*, const ObjectList&)>;
    static std::map<std::pair<std::type_index, std::string>, Erased>& Methods();
};

}  // namespace QV
