// Indexed reads of loose lists.
#include "framework/core/ListConvert.h"

#include <algorithm>

#include "framework/core/DictionaryConvert.h"

namespace QV {
namespace {

// Bounds checks for the getters sit in this one lookup, which turns a null list or an outside
// index into a null pointer that each getter maps to its default. The pointer aims into the list's
// own storage, so it must be used before the list changes. The merge does its own index checks,
// because its two lists may differ in length.
const QVObject* At(const ObjectListPtr& list, int index) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}

}  // namespace

QVObject ListConvert::objectValue(const List& list, int index) {
    const QVObject* v = At(list, index);
    return v ? *v : QVObject();
}

#define QV_INDEXED(Name, Type, Convert, Default)                         \
    Type ListConvert::Name(const List& list, int index) {                \
        const QVObject* v = At(list, index);                             \
        return v ? ObjectConvert::Convert(*v, Default) : Default;        \
    }
QV_INDEXED(intValue, int, toInt, 0)
QV_INDEXED(floatValue, float, toFloat, 0.0f)
QV_INDEXED(boolValue, bool, toBool, false)
QV_INDEXED(vector2Value, engine::Vector2, toVector2, engine::Vector2{})
QV_INDEXED(vector3Value, engine::Vector3, toVector3, engine::Vector3{})
QV_INDEXED(vector4Value, engine::Vector4, toVector4, engine::Vector4{})
QV_INDEXED(rectValue, engine::Rect, toRect, engine::Rect{})
QV_INDEXED(dictionaryValue, ObjectMapPtr, toDictionary, nullptr)
QV_INDEXED(listValue, ObjectListPtr, toList, nullptr)
#undef QV_INDEXED

std::optional<std::string> ListConvert::stringValue(const List& list, int index) {
    const QVObject* v = At(list, index);
    // A null item counts as missing, so callers can tell it from an empty text.
    if (!v || v->IsNull()) return std::nullopt;
    return ObjectConvert::toString(*v);
}

int ListConvert::indexOfInt(const List& list, int value) {
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (ObjectConvert::toInt((*list)[i], 0) == value) return static_cast<int>(i);
    }
    return -1;
}

ListConvert::List ListConvert::addList(const List& list, const List& other) {
    // The shortcuts hand back one of the arguments itself, not a copy, so a later change to the
    // result also changes that input. When both are null the result is null.
    if (isEmpty(list)) return other;
    if (!other) return list;
    if (other == list) return list;
    if (other->empty()) return list;
    auto merged = std::make_shared<ObjectList>();
    const std::size_t count = std::max(list->size(), other->size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = i < list->size() ? (*list)[i].AsMap() : nullptr;
        const auto second = i < other->size() ? (*other)[i].AsMap() : nullptr;
        // The first list's map goes into the result by pointer and is extended in place. An index
        // with no map on either side adds nothing, so later items move up: [A, 5] with [B, 6, C]
        // gives [A, C], A having taken B's entries.
        if (first) {
            DictionaryConvert::addEntriesFromDictionary(first, second);
            merged->push_back(QVObject(first));
        } else if (second) {
            merged->push_back(QVObject(second));
        }
    }
    return merged;
}

}  // namespace QV
