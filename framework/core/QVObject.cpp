// Loose values to and from JSON.
#include "framework/core/QVObject.h"

namespace QV {

// Converts between loose values and JSON trees, recursing through maps and lists in both
// directions. FromJson chooses the stored alternative from the JSON type and ToJson from the
// variant's active one. The round trip is not symmetric for engine values: a vector or rect is
// written as an object of named numbers and reads back as a map.
QVObject QVObject::FromJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean: return QVObject(json.get<bool>());
        case nlohmann::json::value_t::number_integer: return QVObject(json.get<std::int64_t>());
        // The JSON parser stores non-negative integers as unsigned, so a plain 5 arrives here and
        // becomes an int64. Only values above INT64_MAX turn into a double: 9223372036854775808 no
        // longer fits and may lose exactness in its low digits.
        case nlohmann::json::value_t::number_unsigned: {
            const auto u = json.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(INT64_MAX) ? QVObject(static_cast<double>(u))
                                                             : QVObject(static_cast<std::int64_t>(u));
        }
        case nlohmann::json::value_t::number_float: return QVObject(json.get<double>());
        case nlohmann::json::value_t::string: return QVObject(json.get<std::string>());
        case nlohmann::json::value_t::object: {
            auto map = std::make_shared<ObjectMap>();
            for (const auto& [key, item] : json.items()) (*map)[key] = FromJson(item);
            return QVObject(map);
        }
        case nlohmann::json::value_t::array: {
            auto list = std::make_shared<ObjectList>();
            for (const auto& item : json) list->push_back(FromJson(item));
            return QVObject(list);
        }
        // JSON null ends up here, as do binary and discarded values; all give the null value.
        default: return {};
    }
}

nlohmann::json QVObject::ToJson() const {
    struct Visitor {
        nlohmann::json operator()(std::monostate) const { return nullptr; }
        nlohmann::json operator()(bool v) const { return v; }
        nlohmann::json operator()(std::int64_t v) const { return v; }
        nlohmann::json operator()(double v) const { return v; }
        nlohmann::json operator()(const std::string& v) const { return v; }
        // The library reads a brace list made only of pairs that start with a string as an object,
        // so (1, 2) becomes {"x": 1.0, "y": 2.0} and not nested arrays.
        nlohmann::json operator()(engine::Vector2 v) const { return {{"x", v.x}, {"y", v.y}}; }
        nlohmann::json operator()(engine::Vector3 v) const { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
        nlohmann::json operator()(engine::Vector4 v) const { return {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
        nlohmann::json operator()(engine::Rect v) const {
            return {{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}};
        }
        nlohmann::json operator()(const ObjectMapPtr& v) const {
            // Starting from an explicit object keeps an empty map as {}; a default json would be
            // written as null.
            nlohmann::json j = nlohmann::json::object();
            // The dereference relies on a non-null pointer, which the constructors keep by storing
            // a null map pointer as the null value.
            for (const auto& [key, item] : *v) j[key] = item.ToJson();
            return j;
        }
        nlohmann::json operator()(const ObjectListPtr& v) const {
            nlohmann::json j = nlohmann::json::array();
            for (const auto& item : *v) j.push_back(item.ToJson());
            return j;
        }
    };
    // A Storage alternative that no Visitor overload accepts fails to compile here.
    return std::visit(Visitor{}, value);
}

ObjectMapPtr QVObject::AsMap() const {
    const auto* map = std::get_if<ObjectMapPtr>(&value);
    return map ? *map : nullptr;
}

ObjectListPtr QVObject::AsList() const {
    const auto* list = std::get_if<ObjectListPtr>(&value);
    return list ? *list : nullptr;
}

}  // namespace QV
