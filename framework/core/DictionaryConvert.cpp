// Keyed reads of loose maps.
#include "framework/core/DictionaryConvert.h"

#include "engine/core/Log.h"
#include "framework/core/TextConvert.h"

namespace QV {
namespace {

// Reads typed values out of loosely typed maps, with one lookup rule shared by the getters: Find
// returns null for a null map, an absent key or a null value, and the caller's default then
// applies. The pointer it returns refers into the map, so it must be used before the entry is
// erased. The list and integer-keyed getters first fetch the stored container through listValue or
// dictionaryValue, then build a new container by running a converter over each element. The last
// two functions change the map they are given.
const QVObject* Find(const ObjectMapPtr& map, const std::string& key) {
    if (!map) return nullptr;
    const auto it = map->find(key);
    return it == map->end() || it->second.IsNull() ? nullptr : &it->second;
}

// T is named by the caller because it can't be deduced from the arguments. Null items are
// converted, not skipped, so the result has the same length and order as the source and indexes
// still match.
template <class T, class Convert>
std::vector<T> ConvertList(const ObjectListPtr& list, Convert convert) {
    std::vector<T> out;
    if (!list) return out;
    for (const auto& item : *list) out.push_back(convert(item));
    return out;
}

// Keeps a null item apart from an empty text: null becomes nullopt, while an empty string stays a
// string.
std::optional<std::string> ToOptionalText(const QVObject& o) {
    if (o.IsNull()) return std::nullopt;
    return ObjectConvert::toString(o);
}

// An item for which AsList gives null becomes an empty inner vector, so the outer indexes stay
// aligned with the stored list.
template <class T, class Convert>
std::vector<std::vector<T>> ConvertListList(const ObjectListPtr& list, Convert convert) {
    std::vector<std::vector<T>> out;
    if (!list) return out;
    for (const auto& item : *list) out.push_back(ConvertList<T>(item.AsList(), convert));
    return out;
}

// Values are converted even when null, but an entry whose key is no integer is dropped: keys "1",
// "x" and "3" give entries 1 and 3. If two key texts parse to the same integer, the one visited
// later wins.
template <class V, class Convert>
std::map<int, V> IntKeyed(const ObjectMapPtr& map, Convert convert) {
    std::map<int, V> out;
    if (!map) return out;
    for (const auto& [key, value] : *map) {
        const auto id = TextConvert::Parse<int>(key);
        if (!id) {
            engine::Log::Error("DictionaryConvert: the key '" + key + "' is not an integer");
            continue;
        }
        out[*id] = convert(value);
    }
    return out;
}

// These wrappers fix the fallback at zero and take a single argument, which is how the templates
// above call their converter.
int ToInt(const QVObject& o) { return ObjectConvert::toInt(o, 0); }
float ToFloat(const QVObject& o) { return ObjectConvert::toFloat(o, 0.0f); }
double ToDouble(const QVObject& o) { return ObjectConvert::toDouble(o, 0.0); }

}  // namespace

QVObject DictionaryConvert::objectValue(const Map& map, const std::string& key, QVObject defaultValue) {
    const QVObject* v = Find(map, key);
    return v ? *v : defaultValue;
}

// The default is used twice: directly when Find gives null, and as the fallback handed to the
// ObjectConvert function when a value exists. The parameters are the getter's name, its value type
// and the ObjectConvert function; each signature must match the header's declaration.
#define QV_KEYED(Name, Type, Convert)                                                  \
    Type DictionaryConvert::Name(const Map& map, const std::string& key, Type defaultValue) { \
        const QVObject* v = Find(map, key);                                             \
        return v ? ObjectConvert::Convert(*v, defaultValue) : defaultValue;             \
    }
QV_KEYED(intValue, int, toInt)
QV_KEYED(longValue, std::int64_t, toLong)
QV_KEYED(floatValue, float, toFloat)
QV_KEYED(doubleValue, double, toDouble)
QV_KEYED(boolValue, bool, toBool)
QV_KEYED(vector2Value, engine::Vector2, toVector2)
QV_KEYED(vector3Value, engine::Vector3, toVector3)
QV_KEYED(vector4Value, engine::Vector4, toVector4)
QV_KEYED(rectValue, engine::Rect, toRect)
QV_KEYED(dictionaryValue, ObjectMapPtr, toDictionary)
QV_KEYED(listValue, ObjectListPtr, toList)
#undef QV_KEYED

std::string DictionaryConvert::stringValue(const Map& map, const std::string& key, const std::string& defaultValue) {
    // Written out because the header takes this default by const reference, whereas the macro
    // generates a by-value parameter.
    const QVObject* v = Find(map, key);
    return v ? ObjectConvert::toString(*v, defaultValue) : defaultValue;
}

// The default applies only when there is no list to read. A short list does not fall back to it:
// with default (9, 9), a stored list holding just 5 gives (5, 0), and an empty list gives (0, 0).
engine::Vector2 DictionaryConvert::vector2ListValue(const Map& map, const std::string& key, engine::Vector2 defaultValue) {
    const QVObject* v = Find(map, key);
    const auto list = v ? v->AsList() : nullptr;
    if (!list) return defaultValue;
    const float x = list->size() > 0 ? ObjectConvert::toFloat((*list)[0]) : 0.0f;
    const float y = list->size() > 1 ? ObjectConvert::toFloat((*list)[1]) : 0.0f;
    return {x, y};
}

// With no default passed, listValue gives null for a missing key, which ConvertList turns into an
// empty vector; callers can't tell a missing list from an empty one.
std::vector<int> DictionaryConvert::intListValue(const Map& map, const std::string& key) {
    return ConvertList<int>(listValue(map, key), ToInt);
}
std::vector<float> DictionaryConvert::floatListValue(const Map& map, const std::string& key) {
    return ConvertList<float>(listValue(map, key), ToFloat);
}
std::vector<double> DictionaryConvert::doubleListValue(const Map& map, const std::string& key) {
    return ConvertList<double>(listValue(map, key), ToDouble);
}
std::vector<std::optional<std::string>> DictionaryConvert::stringListValue(const Map& map, const std::string& key) {
    return ConvertList<std::optional<std::string>>(listValue(map, key), ToOptionalText);
}
std::vector<std::vector<int>> DictionaryConvert::intListListValue(const Map& map, const std::string& key) {
    return ConvertListList<int>(listValue(map, key), ToInt);
}
std::vector<std::vector<float>> DictionaryConvert::floatListListValue(const Map& map, const std::string& key) {
    return ConvertListList<float>(listValue(map, key), ToFloat);
}
std::vector<std::vector<double>> DictionaryConvert::doubleListListValue(const Map& map, const std::string& key) {
    return ConvertListList<double>(listValue(map, key), ToDouble);
}
std::vector<std::vector<std::optional<std::string>>> DictionaryConvert::stringListListValue(const Map& map,
                                                                                          const std::string& key) {
    return ConvertListList<std::optional<std::string>>(listValue(map, key), ToOptionalText);
}

std::map<int, int> DictionaryConvert::intDictValue(const Map& map, const std::string& key) {
    return IntKeyed<int>(dictionaryValue(map, key), ToInt);
}
std::map<int, float> DictionaryConvert::intFloatDictValue(const Map& map, const std::string& key) {
    return IntKeyed<float>(dictionaryValue(map, key), ToFloat);
}

// Returns the flag itself, not whether the key was found: an absent key and a stored false both
// give false.
bool DictionaryConvert::tryGetBoolValue(const Map& map, const std::string& key) {
    const QVObject* v = Find(map, key);
    return v != nullptr && ObjectConvert::toBool(*v, false);
}

// Entries already in the map are overwritten on equal keys. The map is changed in place, so every
// holder of the same pointer sees the additions.
void DictionaryConvert::addEntriesFromDictionary(const Map& map, const Map& entries) {
    if (!map || !entries || map == entries) return;
    for (const auto& [key, value] : *entries) (*map)[key] = value;
}

// Only the keys of filter matter, not its values: a map with a, b, c filtered by b, d keeps a and
// c. The same shared map is returned, not a copy, so the caller's own map loses the entries.
DictionaryConvert::Map DictionaryConvert::filterBy(const Map& map, const Map& filter) {
    if (!map || !filter) return map;
    // Keys are taken first: filter may be map itself.
    for (const auto& key : getKeys(*filter)) map->erase(key);
    return map;
}

}  // namespace QV
