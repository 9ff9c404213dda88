// A loosely typed value: null, boolean, integer, floating, text, an engine value, or a shared map or list of
// such values (the shape of JSON trees, remote-configuration answers and saved maps).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace QV {

class QVObject;
using ObjectMap = std::map<std::string, QVObject>;
using ObjectList = std::vector<QVObject>;
// Maps and lists are shared: a value holding one refers to it, so merges change it in place.
using ObjectMapPtr = std::shared_ptr<ObjectMap>;
using ObjectListPtr = std::shared_ptr<ObjectList>;

class QVObject {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, engine::Vector2,
                                 engine::Vector3, engine::Vector4, engine::Rect, ObjectMapPtr, ObjectListPtr>;

    QVObject() = default;
    QVObject(std::nullptr_t) {}
    QVObject(bool v) : value(v) {}
    QVObject(int v) : value(static_cast<std::int64_t>(v)) {}
    QVObject(std::int64_t v) : value(v) {}
    QVObject(float v) : value(static_cast<double>(v)) {}
    QVObject(double v) : value(v) {}
    QVObject(const char* v) : value(v == nullptr ? Storage() : Storage(std::string(v))) {}
    QVObject(std::string v) : value(std::move(v)) {}
    QVObject(engine::Vector2 v) : value(v) {}
    QVObject(engine::Vector3 v) : value(v) {}
    QVObject(engine::Vector4 v) : value(v) {}
    QVObject(engine::Rect v) : value(v) {}
    QVObject(ObjectMapPtr v) : value(v ? Storage(std::move(v)) : Storage()) {}
    QVObject(ObjectListPtr v) : value(v ? Storage(std::move(v)) : Storage()) {}

    static QVObject Map(ObjectMap entries = {}) { return QVObject(std::make_shared<ObjectMap>(std::move(entries))); }
    static QVObject List(ObjectList items = {}) { return QVObject(std::make_shared<ObjectList>(std::move(items))); }
    // JSON integers become integers, other numbers floating values.
    static QVObject FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    // Null when the value is not a map (or list).
    ObjectMapPtr AsMap() const;
    ObjectListPtr AsList() const;
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&value);
    }

    Storage value;
};

}  // namespace QV
