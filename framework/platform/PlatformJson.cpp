// JSON helpers of the platform bridge.
#include "framework/platform/PlatformJson.h"

#include "framework/core/QVDebug.h"

namespace QV::PlatformJson {
namespace {

// The pointer leads into the object itself, so it is valid only while that object lives unchanged.
// A value that is not an object has no members and gives null.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> ParseObject(std::string_view text, std::string_view what) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value and
    // is tested below. Valid JSON such as [1] is refused as well, because it is not an object.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        QVDebug::Error(std::string(what) + ": the answer is not a JSON object (" +
                       std::to_string(text.size()) + " characters).");
        return std::nullopt;
    }
    return parsed;
}

void Read(const Json& object, std::string_view key, std::string& field) {
    if (const Json* value = Member(object, key); value != nullptr && value->is_string()) {
        field = value->get<std::string>();
    }
}

// Starting from the field's own value means that an absent member writes the same number back. A
// value of 3000000000 does not fit an int and leaves the field unchanged, rather than being cut
// down. A number written as 5.0 is floating point and is not taken either.
void Read(const Json& object, std::string_view key, int& field) {
    std::int64_t wide = field;
    Read(object, key, wide);
    if (wide >= INT32_MIN && wide <= INT32_MAX) field = static_cast<int>(wide);
}

void Read(const Json& object, std::string_view key, std::int64_t& field) {
    const Json* value = Member(object, key);
    if (value == nullptr) return;
    if (value->is_number_integer()) {
        field = value->get<std::int64_t>();
    } else if (value->is_number_unsigned() && value->get<std::uint64_t>() <= INT64_MAX) {
        field = static_cast<std::int64_t>(value->get<std::uint64_t>());
    }
}

// Only true and false count; 1 or "true" leaves the field as it was.
void Read(const Json& object, std::string_view key, bool& field) {
    if (const Json* value = Member(object, key); value != nullptr && value->is_boolean()) {
        field = value->get<bool>();
    }
}

// Whole numbers are accepted too, so 3 is read as 3.0.
void Read(const Json& object, std::string_view key, double& field) {
    if (const Json* value = Member(object, key); value != nullptr && value->is_number()) {
        field = value->get<double>();
    }
}

// Indent -1 puts everything on one line, and false keeps non-ASCII characters as UTF-8 instead of
// escaping them. Members come out in the order they were added.
std::string Dump(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Same settings as the ordered form, but this type sorts its members by key.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace QV::PlatformJson
