// JSON forms of plain records whose numbers come from outside: a member that does not fit its field (1e300
// into an int, 99999999999 into 32 bits) throws json::out_of_range instead of being converted unchecked, and
// the readers that catch it log the record as unreadable. Missing members keep their defaults.
#pragma once

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/io/JsonText.h"

namespace QV::JsonRecord {

template <class T>
void Member(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a record is not a JSON object", &j);
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        Member(j, key, value);
        out = static_cast<T>(value);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!it->is_number()) it->get_to(out);  // the library's own type error
        if (!engine::JsonText::ToNumber(*it, out)) {
            throw nlohmann::json::out_of_range::create(406, std::string("member ") + key + " is out of range",
                                                       &*it);
        }
    } else {
        it->get_to(out);
    }
}

}  // namespace QV::JsonRecord

#define QV_JSON_RECORD_FROM(v1) ::QV::JsonRecord::Member(nlohmann_json_j, #v1, nlohmann_json_t.v1);

// to_json as nlohmann's macro writes it; from_json range-checked.
#define QV_DEFINE_JSON_RECORD(Type, ...)                                                  \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))          \
    }                                                                                     \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QV_JSON_RECORD_FROM, __VA_ARGS__))       \
    }
