// Typed reads of one JSON object's properties with defaults; remembers which keys were read so the rest can
// be reported as unknown.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class PrefabErrors;

// A read of a missing key returns the fallback; a value of the wrong type is reported and returns the
// fallback. Copies share the record of read keys.
class PropertyReader {
public:
    // Problems go to errors as "file: path: label.key: what". The object must outlive the reader.
    PropertyReader(const nlohmann::json& object, PrefabErrors& errors, std::string file, std::string path,
                   std::string label);

    bool Has(std::string_view key) const;  // does not count as a read
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string_view fallback = {}) const;
    // Vectors are arrays of 2 up to N numbers; missing trailing components keep the fallback's.
    engine::Vector2 Vector2(std::string_view key, engine::Vector2 fallback) const;
    engine::Vector3 Vector3(std::string_view key, engine::Vector3 fallback) const;
    engine::Vector4 Vector4(std::string_view key, engine::Vector4 fallback) const;
    // "#RRGGBBAA" (any html form or colour name) or [r, g, b] / [r, g, b, a] in 0..1.
    engine::Color Color(std::string_view key, engine::Color fallback) const;
    // Index of the string value among names (an enum by name).
    int Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) const;
    std::vector<std::string> Strings(std::string_view key, std::vector<std::string> fallback = {}) const;
    std::vector<float> Floats(std::string_view key, std::vector<float> fallback = {}) const;
    // Nested object; its own unread keys are reported as "label.key.inner".
    std::optional<PropertyReader> Object(std::string_view key) const;
    // Array of objects, reported as "label.key[i].inner".
    std::vector<PropertyReader> Objects(std::string_view key) const;
    // The raw value (counts as a read), or null when missing.
    const nlohmann::json* Raw(std::string_view key) const;

    // Reports a bad value found by the caller ("out of range", "no such sprite").
    void Error(std::string_view key, std::string_view message) const;
    // Reports every key nobody read, here and in the nested readers handed out; returns how many.
    size_t ReportUnread() const;

private:
    struct Session;
    PropertyReader(std::shared_ptr<Session> session, size_t scope);
    const nlohmann::json* Lookup(std::string_view key) const;
    void WrongType(std::string_view key, std::string_view expected) const;
    bool ReadFloats(std::string_view key, size_t minCount, size_t maxCount, float* out) const;

    std::shared_ptr<Session> session_;
    size_t scope_ = 0;
};

}  // namespace engine
