// Loose value conversions.
#include "framework/core/ObjectConvert.h"

#include <cmath>
#include <limits>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "framework/core/TextConvert.h"

namespace QV {
namespace {

using StaticTable = std::map<std::pair<std::string, std::string>, ObjectConvert::StaticMethod, std::less<>>;

// The table is built on first use, so a registration made while other globals are still being
// constructed finds it ready.
StaticTable& StaticMethods() {
    static StaticTable table;
    return table;
}
StaticTable& StaticProperties() {
    static StaticTable table;
    return table;
}

void LogCannotConvert(const char* to) { engine::Log::Error(std::string("ObjectConvert: the value does not convert to ") + to); }

// Any number as a double; texts parse as a double.
std::optional<double> AsNumber(const QVObject& o) {
    if (const auto* b = o.Get<bool>()) return *b ? 1.0 : 0.0;
    // Exact up to 2^53 in magnitude; a larger integer may round, so 9007199254740993 becomes
    // 9007199254740992.
    if (const auto* i = o.Get<std::int64_t>()) return static_cast<double>(*i);
    if (const auto* d = o.Get<double>()) return *d;
    if (const auto* s = o.Get<std::string>()) return TextConvert::Parse<double>(*s);
    return std::nullopt;
}

// Gives nothing, not a clamped or wrapped number, when the value does not fit T. Stored integers
// are range-checked as integers and never pass through double, so large 64-bit values keep their
// digits.
template <class T>
std::optional<T> AsInteger(const QVObject& o) {
    if (const auto* i = o.Get<std::int64_t>()) {
        if (*i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(*i);
    }
    if (const auto* b = o.Get<bool>()) return static_cast<T>(*b ? 1 : 0);
    if (const auto* s = o.Get<std::string>()) return TextConvert::Parse<T>(*s);
    if (const auto* d = o.Get<double>()) {
        const double rounded = std::nearbyint(*d);  // ties to even in the default rounding mode
        // The upper bound is exclusive and written as minus the minimum, because the 64-bit
        // maximum has no exact double and would round up to 2^63. For int, 2147483647.4 rounds to
        // 2147483647 and fits, while 2147483647.5 rounds to 2147483648 and is refused. Casting an
        // out-of-range or NaN value would be undefined behaviour.
        if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
            rounded >= -static_cast<double>(std::numeric_limits<T>::min())) {
            return std::nullopt;
        }
        return static_cast<T>(rounded);
    }
    return std::nullopt;
}

// Nothing means the name is not registered. An entry holding an empty callable gives a null value
// instead, so callers can tell the two apart.
std::optional<QVObject> FindStatic(const StaticTable& table, std::string_view typeName, std::string_view name) {
    const auto it = table.find(std::make_pair(std::string(typeName), std::string(name)));
    if (it == table.end()) return std::nullopt;
    return it->second ? it->second() : QVObject();
}

}  // namespace

int ObjectConvert::toInt(const QVObject& o, int defaultValue) {
    if (o.IsNull()) return defaultValue;
    if (const auto v = AsInteger<int>(o)) return *v;
    LogCannotConvert("int");
    return defaultValue;
}

std::int64_t ObjectConvert::toLong(const QVObject& o, std::int64_t defaultValue) {
    if (o.IsNull()) return defaultValue;
    if (const auto v = AsInteger<std::int64_t>(o)) return *v;
    LogCannotConvert("long");
    return defaultValue;
}

double ObjectConvert::toDouble(const QVObject& o, double defaultValue) {
    if (o.IsNull()) return defaultValue;
    if (const auto v = AsNumber(o)) return *v;
    LogCannotConvert("double");
    return defaultValue;
}

float ObjectConvert::toFloat(const QVObject& o, float defaultValue) {
    return static_cast<float>(toDouble(o, static_cast<double>(defaultValue)));
}

bool ObjectConvert::toBool(const QVObject& o, bool defaultValue) {
    if (o.IsNull()) return defaultValue;
    // Text goes to the bool parser alone, never to the number parser, and drops to the log when it
    // fails. For numbers only zero is false, so 0.3 is true here although toInt rounds it to 0.
    if (const auto* s = o.Get<std::string>()) {
        if (const auto v = TextConvert::Parse<bool>(*s)) return *v;
    } else if (const auto v = AsNumber(o)) {
        return *v != 0.0;
    }
    LogCannotConvert("bool");
    return defaultValue;
}

std::string ObjectConvert::toString(const QVObject& o, const std::string& defaultValue) {
    struct Visitor {
        const std::string& fallback;
        std::string operator()(std::monostate) const { return fallback; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int64_t v) const { return engine::FormatInt(v); }
        std::string operator()(double v) const { return engine::FormatDouble(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(engine::Vector2 v) const {
            return "(" + engine::FormatFloat(v.x) + ", " + engine::FormatFloat(v.y) + ")";
        }
        std::string operator()(engine::Vector3 v) const {
            return "(" + engine::FormatFloat(v.x) + ", " + engine::FormatFloat(v.y) + ", " + engine::FormatFloat(v.z) + ")";
        }
        std::string operator()(engine::Vector4 v) const {
            return "(" + engine::FormatFloat(v.x) + ", " + engine::FormatFloat(v.y) + ", " + engine::FormatFloat(v.z) +
                   ", " + engine::FormatFloat(v.w) + ")";
        }
        std::string operator()(engine::Rect v) const {
            return "(x:" + engine::FormatFloat(v.x) + ", y:" + engine::FormatFloat(v.y) +
                   ", width:" + engine::FormatFloat(v.width) + ", height:" + engine::FormatFloat(v.height) + ")";
        }
        // Reached only when the stored map or list pointer is null; the others are dumped as JSON
        // before the visit.
        std::string operator()(const ObjectMapPtr&) const { return {}; }
        std::string operator()(const ObjectListPtr&) const { return {}; }
    };
    // Compact JSON on one line. The replace handler puts U+FFFD in place of invalid UTF-8, where
    // the library's default handler would throw.
    if (o.AsMap() || o.AsList()) return o.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return std::visit(Visitor{defaultValue}, o.value);
}

ObjectMapPtr ObjectConvert::toDictionary(const QVObject& o, ObjectMapPtr defaultValue) {
    // A value of another kind gives a null pointer with no log, so callers must test the result
    // even when they pass a default.
    return o.IsNull() ? defaultValue : o.AsMap();
}

ObjectListPtr ObjectConvert::toList(const QVObject& o, ObjectListPtr defaultValue) {
    return o.IsNull() ? defaultValue : o.AsList();
}

ObjectListPtr ObjectConvert::toObjectList(const QVObject& o, ObjectListPtr defaultValue) {
    if (o.IsNull()) return defaultValue;
    if (auto list = o.AsList()) return list;
    return std::make_shared<ObjectList>(ObjectList{o});
}

// Only an exact match of kind converts: a Vector3 asked for as a Vector2 gives the default and an
// error naming engine::Vector2.
#define QV_ENGINE_VALUE(Name, Type)                                      \
    Type ObjectConvert::Name(const QVObject& o, Type defaultValue) {     \
        if (o.IsNull()) return defaultValue;                             \
        if (const auto* v = o.Get<Type>()) return *v;                    \
        LogCannotConvert(#Type);                                         \
        return defaultValue;                                             \
    }
QV_ENGINE_VALUE(toVector2, engine::Vector2)
QV_ENGINE_VALUE(toVector3, engine::Vector3)
QV_ENGINE_VALUE(toVector4, engine::Vector4)
QV_ENGINE_VALUE(toRect, engine::Rect)
#undef QV_ENGINE_VALUE

QVObject ObjectConvert::replaceValue(QVObject a, const QVObject& b) {
    if (auto map = a.AsMap()) {
        const auto other = b.AsMap();
        // A map in a survives when b is of another kind, null included. Merging a map with itself
        // changes nothing, so it ends here.
        if (!other || other == map) return a;
        for (const auto& [key, value] : *other) {
            const auto it = map->find(key);
            if (it != map->end()) {
                // Nested containers merge in place, while a plain value is overwritten even by
                // null. Merging {n: null, p: {y: 2}} into {n: 1, p: {x: 1}} gives {n: null, p: {x:
                // 1, y: 2}}.
                it->second = replaceValue(it->second, value);
            } else {
                (*map)[key] = value;
            }
        }
        return a;
    }
    if (auto list = a.AsList()) {
        const auto other = b.AsList();
        if (!other || other == list) return a;
        const std::size_t count = std::max(list->size(), other->size());
        for (std::size_t i = 0; i < count; ++i) {
            // Positions past the end of b keep the items of a: {1, 2, 3} merged with {null, 5}
            // gives {1, 5, 3}.
            if (i >= other->size() || (*other)[i].IsNull()) continue;
            if (i < list->size()) {
                (*list)[i] = (*list)[i].IsNull() ? (*other)[i] : replaceValue((*list)[i], (*other)[i]);
            } else {
                list->push_back((*other)[i]);
            }
        }
        return a;
    }
    return b;
}

void ObjectConvert::RegisterStaticMethod(const std::string& typeName, const std::string& name, StaticMethod method) {
    // Registering the same type and name again replaces the earlier callable.
    StaticMethods()[{typeName, name}] = std::move(method);
}

void ObjectConvert::RegisterStaticProperty(const std::string& typeName, const std::string& name, StaticMethod getter) {
    StaticProperties()[{typeName, name}] = std::move(getter);
}

std::optional<QVObject> ObjectConvert::invokeStaticMethod(std::string_view typeName, std::string_view name) {
    return FindStatic(StaticMethods(), typeName, name);
}

std::optional<QVObject> ObjectConvert::getStaticProperty(std::string_view typeName, std::string_view name) {
    return FindStatic(StaticProperties(), typeName, name);
}

std::map<std::pair<std::type_index, std::string>, ObjectConvert::Erased>& ObjectConvert::Methods() {
    // Keyed by the static type T of the registration, which is what lets the stored callable cast
    // its void* back to T. An object passed through a base reference is looked up under the base,
    // so methods registered for its derived class are not found that way.
    static std::map<std::pair<std::type_index, std::string>, Erased> methods;
    return methods;
}

}  // namespace QV
