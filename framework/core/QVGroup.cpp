// Typed value slots of a configuration group entry.
#include "framework/core/QVGroup.h"

#include "framework/core/QVDebug.h"

namespace QV {

// Builds a slot by resetting it for its type and then storing the one alternative of the variant
// that matches. The getters don't look at the type, so a caller reads the field that Type() names.
QVGroup::QVGroup(DataType type, std::string name, const Value& value, std::string tooltip) {
    SetType(type);
    m_Tooltip = std::move(tooltip);
    // Stored before the switch because refuse puts the name in its message.
    m_Name = std::move(name);
    const auto refuse = [this] {
        QVDebug::Error("QVGroup '" + m_Name + "': the value does not fit its type.");
    };
    switch (type) {
        case DataType::String:
            if (const auto* text = std::get_if<std::string>(&value))
                mStrValue = *text;
            else
                refuse();
            break;
        case DataType::Bool:
            if (const auto* flag = std::get_if<bool>(&value))
                mBoolValue = *flag;
            else
                refuse();
            break;
        case DataType::Int:
            if (const auto* number = std::get_if<int>(&value))
                mIntValue = *number;
            else
                refuse();
            break;
        case DataType::Vector3:
            if (const auto* vector = std::get_if<engine::Vector3>(&value))
                mVec3Value = *vector;
            else
                refuse();
            break;
        case DataType::Float:
            // The match is exact, with no number conversion: the int 1 given for a Float slot is
            // refused and the slot stays 0.0.
            if (const auto* number = std::get_if<float>(&value))
                mFloatValue = *number;
            else
                refuse();
            break;
        case DataType::GamObject:
            // An empty variant is accepted as no object, like a null pointer, so only a value of
            // another kind is logged.
            if (const auto* object = std::get_if<engine::GameObject*>(&value)) {
                mGameObjcet = *object;
            } else if (!std::holds_alternative<std::monostate>(value)) {
                refuse();
            }
            break;
        case DataType::Font:
            if (const auto* font = std::get_if<const engine::Font*>(&value)) mFontValue = *font;
            break;
        case DataType::Sprite:
            if (const auto* sprite = std::get_if<const engine::Sprite*>(&value)) mSpriteValue = *sprite;
            break;
    }
}

// Clears the values even when the type is unchanged, so call it before setting a value, not after.
void QVGroup::SetType(DataType type) {
    m_Type = type;
    mFontValue = nullptr;
    mSpriteValue = nullptr;
    mIntValue = 0;
    mBoolValue = false;
    mVec3Value = {};
    mFloatValue = 0.0f;
    mGameObjcet.Reset();
}

}  // namespace QV
