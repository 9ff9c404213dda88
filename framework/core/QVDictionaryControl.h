// Editor-set dictionaries of scene parts: text to transform lists on a scene object, and the widget
// dictionaries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/core/QVSerializableDictionary.h"

namespace engine {
// Gives scene parts lookups by text key, to widget pointers or to lists of transforms.
// QVDictionaryControl is the component that holds a transform dictionary and passes its queries on
// to it; the widget dictionaries are separate types that it does not use. Forward declarations are
// enough for the widgets because only pointers to them are named here.
class Button;
class Image;
class Text;
}  // namespace engine

namespace QV {

class QVButtonDictionary : public QVSerializableDictionary<std::string, engine::Button*> {
public:
    using QVSerializableDictionary::QVSerializableDictionary;
};
class QVImageDictionary : public QVSerializableDictionary<std::string, engine::Image*> {
public:
    using QVSerializableDictionary::QVSerializableDictionary;
};
class QVTextDictionary : public QVSerializableDictionary<std::string, engine::Text*> {
public:
    using QVSerializableDictionary::QVSerializableDictionary;
};

class QVDictionaryControl : public engine::Behaviour {
    ENGINE_COMPONENT(QVDictionaryControl)
public:
    using TransformList = std::vector<engine::Handle<engine::Transform>>;
    // Wraps the list in a struct, which the dictionary below takes as its storage type.
    struct TransformStorage {
        TransformList data;
    };
    class StringTransformArrayDictionary
        : public QVSerializableDictionary<std::string, TransformList, TransformStorage> {
    public:
        using QVSerializableDictionary::QVSerializableDictionary;
    };

    // Throws std::out_of_range for a missing key.
    const TransformList& operator[](std::string_view key) const { return m_Value.At(key); }
    std::size_t Count() const { return m_Value.Count(); }
    // 0 for a missing key.
    std::size_t ListCount(std::string_view key) const {
        // Find returns null for a missing key, so this does not throw as operator[] does. A
        // present but empty list also counts 0; ContainsKey tells the two apart.
        const TransformList* list = m_Value.Find(key);
        return list != nullptr ? list->size() : 0;
    }
    bool ContainsKey(std::string_view key) const { return m_Value.ContainsKey(key); }

    StringTransformArrayDictionary m_Value;
};

}  // namespace QV
