// Lenient readers and a compact writer for the JSON texts exchanged with the platform side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace QV::PlatformJson {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The JSON object in the text, or nothing with a logged error naming what was read and the text's length (the
// text itself may hold identities, so it is never logged).
std::optional<Json> ParseObject(std::string_view text, std::string_view what);

// A member that is absent, null or of another JSON type leaves the field unchanged.
void Read(const Json& object, std::string_view key, std::string& field);
void Read(const Json& object, std::string_view key, int& field);
void Read(const Json& object, std::string_view key, std::int64_t& field);
void Read(const Json& object, std::string_view key, bool& field);
void Read(const Json& object, std::string_view key, double& field);

// Compact text; invalid UTF-8 is replaced rather than thrown on.
std::string Dump(const OrderedJson& value);
std::string Dump(const Json& value);

}  // namespace QV::PlatformJson
