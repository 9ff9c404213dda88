// Reads of a loose list by index with defaults, list copies, and the element-wise merge of lists of maps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ObjectConvert.h"

namespace QV {

// Every getter gives its default when the list is null or the index is outside it (a negative index too).
class ListConvert {
public:
    using List = ObjectListPtr;

    static QVObject objectValue(const List& list, int index);
    static int intValue(const List& list, int index);
    static float floatValue(const List& list, int index);
    static bool boolValue(const List& list, int index);
    static std::optional<std::string> stringValue(const List& list, int index);
    static engine::Vector2 vector2Value(const List& list, int index);
    static engine::Vector3 vector3Value(const List& list, int index);
    static engine::Vector4 vector4Value(const List& list, int index);
    static engine::Rect rectValue(const List& list, int index);
    static ObjectMapPtr dictionaryValue(const List& list, int index);
    static ObjectListPtr listValue(const List& list, int index);

    template <class T>
    static std::shared_ptr<std::vector<T>> copy(const std::shared_ptr<std::vector<T>>& list) {
        return list ? std::make_shared<std::vector<T>>(*list) : nullptr;
    }
    // The first index whose item reads (toInt, default 0) as value, or -1.
    static int indexOfInt(const List& list, int value);
    static bool isEmpty(const List& list) { return !list || list->empty(); }
    // Merges two lists of maps index by index into a new list (the first list's maps take the second's
    // entries); see the order of the shortcuts in the source.
    static List addList(const List& list, const List& other);
};

}  // namespace QV
