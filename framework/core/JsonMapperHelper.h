// The JSON reader and writer of setting objects and built-in records: compact text out, typed records in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"

namespace QV::Main {

class JsonMapperHelper {
public:
    // Compact JSON of a value with a to_json; values that can not be written give "" and a logged error.
    template <class T>
    static std::string ToJson(const T& value) {
        try {
            return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Error(std::string("JsonMapperHelper.ToJson: ") + error.what());
            return {};
        }
    }
    // A T read from the text (JSON integers may fill floating-point fields); nothing, with a logged error,
    // for text that is not JSON or does not fit T.
    template <class T>
    static std::optional<T> ToObject(std::string_view json) {
        const nlohmann::json parsed = engine::JsonText::Parse(json, "JsonMapperHelper");
        if (parsed.is_discarded()) {
            engine::Log::Error("JsonMapperHelper.ToObject: the text is not JSON");
            return std::nullopt;
        }
        try {
            return parsed.get<T>();
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Error(std::string("JsonMapperHelper.ToObject: ") + error.what());
            return std::nullopt;
        }
    }
    // Reading by a run-time type name is not supported: always nothing, with the logged error
    // "ToObject(Type objectType, string json)".
    static std::optional<nlohmann::json> ToObject(std::string_view typeName, std::string_view json);
};

}  // namespace QV::Main
