// JSON forms of the value records: missing or mistyped members keep their defaults; a number that does not fit
// its member throws json::out_of_range (the readers log the record as unreadable).
#include "framework/core/QVValue.h"

#include "engine/io/JsonText.h"

namespace QV {
namespace {

template <class T>
void ReadMember(const nlohmann::json& j, const char* key, T& out) {
    if (!j.is_object()) return;
    const auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else {
        if (it->is_number() && !engine::JsonText::ToNumber(*it, out)) {
            throw nlohmann::json::out_of_range::create(406, std::string("member ") + key + " is out of range", &*it);
        }
    }
}

}  // namespace

void to_json(nlohmann::json& j, const QVIntValue& v) { j = {{"mError", v.mError}, {"mValue", v.mValue}}; }
void from_json(const nlohmann::json& j, QVIntValue& v) {
    ReadMember(j, "mError", v.mError);
    ReadMember(j, "mValue", v.mValue);
}

void to_json(nlohmann::json& j, const QVFloatValue& v) { j = {{"mError", v.mError}, {"mValue", v.mValue}}; }
void from_json(const nlohmann::json& j, QVFloatValue& v) {
    ReadMember(j, "mError", v.mError);
    ReadMember(j, "mValue", v.mValue);
}

void to_json(nlohmann::json& j, const QVStringValue& v) { j = {{"mError", v.mError}, {"mValue", v.mValue}}; }
void from_json(const nlohmann::json& j, QVStringValue& v) {
    ReadMember(j, "mError", v.mError);
    ReadMember(j, "mValue", v.mValue);
}

}  // namespace QV
