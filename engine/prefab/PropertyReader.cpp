// Property reads over nlohmann::json with a per-object record of the keys asked for.
#include "engine/prefab/PropertyReader.h"

#include <cmath>
#include <deque>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Invariant.h"
#include "engine/prefab/PrefabErrors.h"

namespace engine {

// Reads typed values out of a JSON object and reports what does not fit. Readers for nested
// objects share one Session and differ only in the Scope they point at, so the errors' file and
// path and the record of keys read are kept together. The getters go through Lookup, which marks a
// key as read; a missing key quietly gives the fallback or an empty result, and a badly typed one
// gives the same with an error. ReportUnread belongs at the end, since a key not asked for by then
// counts as unknown.
struct PropertyReader::Session {
    struct Scope {
        // Not owned: points into the caller's parsed JSON, which must outlive the readers of this
        // session.
        const nlohmann::json* object;
        std::string label;
        // Holds keys that were both asked for and present; Lookup does not record a missing one.
        std::set<std::string, std::less<>> read;
    };
    PrefabErrors* errors = nullptr;
    std::string file;
    std::string path;
    std::deque<Scope> scopes;  // stable addresses while nested readers are added
};

PropertyReader::PropertyReader(const nlohmann::json& object, PrefabErrors& errors, std::string file,
                               std::string path, std::string label)
    : session_(std::make_shared<Session>()) {
    session_->errors = &errors;
    session_->file = std::move(file);
    session_->path = std::move(path);
    // The outermost object is scope 0; Object and Objects append the nested ones.
    session_->scopes.push_back({&object, std::move(label), {}});
}

// Used for nested readers. Sharing the session keeps it alive even if the outer reader goes first.
PropertyReader::PropertyReader(std::shared_ptr<Session> session, size_t scope)
    : session_(std::move(session)), scope_(scope) {}

// Does not mark the key as read, so a key that is only tested here is still reported by
// ReportUnread.
bool PropertyReader::Has(std::string_view key) const {
    const nlohmann::json& object = *session_->scopes[scope_].object;
    return object.is_object() && object.find(key) != object.end();
}

const nlohmann::json* PropertyReader::Lookup(std::string_view key) const {
    auto& scope = session_->scopes[scope_];
    if (!scope.object->is_object()) return nullptr;
    auto it = scope.object->find(key);
    if (it == scope.object->end()) return nullptr;
    // Marked before the type is checked, so a value of the wrong type gives one error and not an
    // unknown property as well.
    scope.read.emplace(key);
    return &*it;
}

const nlohmann::json* PropertyReader::Raw(std::string_view key) const {
    return Lookup(key);
}

void PropertyReader::Error(std::string_view key, std::string_view message) const {
    const auto& scope = session_->scopes[scope_];
    std::string text = scope.label;
    // An empty key puts the message on the object itself; otherwise "SpriteRenderer" and "colour"
    // become "SpriteRenderer.colour".
    if (!key.empty()) {
        if (!text.empty()) text += '.';
        text += key;
    }
    text += ": ";
    text += message;
    session_->errors->Add(session_->file, session_->path, std::move(text));
}

void PropertyReader::WrongType(std::string_view key, std::string_view expected) const {
    Error(key, std::string("expected ") + std::string(expected));
}

namespace {

// A JSON number as a finite float.
bool ToFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The range is checked while the value is still a double, because converting one that float
    // cannot hold is undefined. 1e39 is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

float PropertyReader::Float(std::string_view key, float fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    float out = fallback;
    if (!ToFloat(*v, out)) {
        WrongType(key, "a number");
        return fallback;
    }
    return out;
}

int PropertyReader::Int(std::string_view key, int fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    // The JSON library stores non-negative whole numbers as unsigned and negative ones as signed,
    // so each kind has its own range check. 2147483648 is one too many for int and falls through
    // to the error, as does 3.0, which is stored as a float.
    if (v->is_number_unsigned()) {
        if (v->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(v->get<std::uint64_t>());
        }
    } else if (v->is_number_integer()) {
        const std::int64_t i = v->get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    }
    WrongType(key, "a whole number");
    return fallback;
}

bool PropertyReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string PropertyReader::String(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return std::string(fallback);
    if (!v->is_string()) {
        WrongType(key, "a string");
        return std::string(fallback);
    }
    return v->get<std::string>();
}

bool PropertyReader::ReadFloats(std::string_view key, size_t minCount, size_t maxCount, float* out) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return false;
    // The size test also protects values below: maxCount must not exceed 4, and a longer array
    // stops the loop before it starts.
    bool ok = v->is_array() && v->size() >= minCount && v->size() <= maxCount;
    float values[4] = {};
    for (size_t i = 0; ok && i < v->size(); ++i) ok = ToFloat((*v)[i], values[i]);
    if (!ok) {
        std::string expected = "an array of ";
        expected += minCount == maxCount ? FormatInt(static_cast<std::int64_t>(minCount))
                                         : FormatInt(static_cast<std::int64_t>(minCount)) + " to " +
                                               FormatInt(static_cast<std::int64_t>(maxCount));
        expected += " numbers";
        WrongType(key, expected);
        return false;
    }
    // Written only after all elements passed. Places beyond the array's length are left as the
    // caller filled them.
    for (size_t i = 0; i < v->size(); ++i) out[i] = values[i];
    return true;
}

Vector2 PropertyReader::Vector2(std::string_view key, engine::Vector2 fallback) const {
    float v[2] = {fallback.x, fallback.y};
    if (!ReadFloats(key, 2, 2, v)) return fallback;
    return {v[0], v[1]};
}

Vector3 PropertyReader::Vector3(std::string_view key, engine::Vector3 fallback) const {
    float v[3] = {fallback.x, fallback.y, fallback.z};
    // Two numbers are enough: [1, 2] with a fallback of (0, 0, 5) gives (1, 2, 5), since v starts
    // out as the fallback.
    if (!ReadFloats(key, 2, 3, v)) return fallback;
    return {v[0], v[1], v[2]};
}

// The parameter type is written engine::Vector4 because plain Vector4 names this method inside the
// class. As with Vector3, missing trailing numbers come from the fallback.
Vector4 PropertyReader::Vector4(std::string_view key, engine::Vector4 fallback) const {
    float v[4] = {fallback.x, fallback.y, fallback.z, fallback.w};
    if (!ReadFloats(key, 2, 4, v)) return fallback;
    return {v[0], v[1], v[2], v[3]};
}

Color PropertyReader::Color(std::string_view key, engine::Color fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    if (v->is_string()) {
        engine::Color parsed;
        // A string that does not parse falls through to the same error as a value of the wrong
        // type.
        if (engine::Color::TryParseHtmlString(v->get<std::string>(), parsed)) return parsed;
    } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // With three numbers alpha is 1, not the fallback's alpha.
        float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        bool ok = true;
        for (size_t i = 0; ok && i < v->size(); ++i) ok = ToFloat((*v)[i], c[i]);
        if (ok) return {c[0], c[1], c[2], c[3]};
    }
    WrongType(key, "a colour (\"#RRGGBBAA\" or [r, g, b, a])");
    return fallback;
}

// Returns the position in names, so the caller's order of names must match the values it maps them
// to: with "Left", "Right" the text "Right" gives 1. The comparison is exact, including case.
int PropertyReader::Choice(std::string_view key, std::initializer_list<std::string_view> names,
                           int fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    if (!v->is_string()) {
        WrongType(key, "one of: " + list);
        return fallback;
    }
    const std::string& text = v->get_ref<const std::string&>();
    int index = 0;
    for (std::string_view name : names) {
        if (name == text) return index;
        ++index;
    }
    Error(key, "unknown value \"" + text + "\" (one of: " + list + ")");
    return fallback;
}

// All or nothing: one element of another type drops the whole list for the fallback. An empty
// array is a valid value and gives an empty list.
std::vector<std::string> PropertyReader::Strings(std::string_view key,
                                                 std::vector<std::string> fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    std::vector<std::string> out;
    bool ok = v->is_array();
    for (size_t i = 0; ok && i < v->size(); ++i) {
        ok = (*v)[i].is_string();
        if (ok) out.push_back((*v)[i].get<std::string>());
    }
    if (!ok) {
        WrongType(key, "an array of strings");
        return fallback;
    }
    return out;
}

std::vector<float> PropertyReader::Floats(std::string_view key, std::vector<float> fallback) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return fallback;
    std::vector<float> out;
    bool ok = v->is_array();
    for (size_t i = 0; ok && i < v->size(); ++i) {
        float f = 0.0f;
        ok = ToFloat((*v)[i], f);
        // A failed element is pushed as 0, but ok is false then and the list is discarded below.
        out.push_back(f);
    }
    if (!ok) {
        WrongType(key, "an array of numbers");
        return fallback;
    }
    return out;
}

std::optional<PropertyReader> PropertyReader::Object(std::string_view key) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return std::nullopt;
    if (!v->is_object()) {
        WrongType(key, "an object");
        return std::nullopt;
    }
    const std::string& label = session_->scopes[scope_].label;
    // The label grows with the nesting, so an error inside "b" of "A" starts with "A.b". Each call
    // opens a new scope with its own record of read keys, so a second reader for the same key has
    // to read the properties again.
    session_->scopes.push_back({v, label.empty() ? std::string(key) : label + "." + std::string(key), {}});
    return PropertyReader(session_, session_->scopes.size() - 1);
}

std::vector<PropertyReader> PropertyReader::Objects(std::string_view key) const {
    const nlohmann::json* v = Lookup(key);
    if (!v) return {};
    bool ok = v->is_array();
    // Checks all elements before a scope is opened, so a bad array leaves nothing behind for
    // ReportUnread to walk.
    for (size_t i = 0; ok && i < v->size(); ++i) ok = (*v)[i].is_object();
    if (!ok) {
        WrongType(key, "an array of objects");
        return {};
    }
    std::vector<PropertyReader> out;
    const std::string base = session_->scopes[scope_].label.empty()
                                 ? std::string(key)
                                 : session_->scopes[scope_].label + "." + std::string(key);
    for (size_t i = 0; i < v->size(); ++i) {
        // Elements are labelled by index, such as "A.items[0]", and each keeps its own record of
        // read keys.
        session_->scopes.push_back(
            {&(*v)[i], base + "[" + FormatInt(static_cast<std::int64_t>(i)) + "]", {}});
        out.push_back(PropertyReader(session_, session_->scopes.size() - 1));
    }
    return out;
}

// Covers the nested scopes too, so one call on any reader of the session is enough. It marks
// nothing as read, and a second call would report the same keys again.
size_t PropertyReader::ReportUnread() const {
    size_t count = 0;
    // Index loop: a report never adds scopes, but keep it safe against that anyway.
    for (size_t i = 0; i < session_->scopes.size(); ++i) {
        const auto& scope = session_->scopes[i];
        if (!scope.object->is_object()) continue;
        for (auto it = scope.object->begin(); it != scope.object->end(); ++it) {
            if (scope.read.contains(it.key())) continue;
            // A temporary reader on scope i makes Error use that scope's label. A nested object
            // nobody asked for is reported once by its own key, since no scope was opened for its
            // contents.
            PropertyReader(session_, i).Error(it.key(), "unknown property");
            ++count;
        }
    }
    return count;
}

}  // namespace engine
