// One typed value of the configuration's custom and ad-config groups, and the dictionary that holds them.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "framework/core/QVSerializableDictionary.h"

namespace engine {
class Font;
class Sprite;
}  // namespace engine

namespace QV {

class QVGroup {
public:
    enum class DataType {
        String = 0,
        Font = 1,
        Sprite = 2,
        Int = 3,
        Bool = 4,
        Vector3 = 5,
        Float = 6,
        GamObject = 7
    };
    // What the constructor may be given; it must match the type (a scene object may be null).
    using Value = std::variant<std::monostate, std::string, int, bool, engine::Vector3, float,
                               engine::GameObject*, const engine::Font*, const engine::Sprite*>;

    QVGroup() = default;
    // A value of another kind than the type is logged and leaves the slot at its reset value.
    QVGroup(DataType type, std::string name, const Value& value, std::string tooltip = {});

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tooltip() const { return m_Tooltip; }
    void SetTooltip(std::string tooltip) { m_Tooltip = std::move(tooltip); }
    DataType Type() const { return m_Type; }
    // Resets every value but the text and the data status.
    void SetType(DataType type);
    const engine::Font* Font() const { return mFontValue; }
    void SetFont(const engine::Font* font) { mFontValue = font; }
    const engine::Sprite* Sprite() const { return mSpriteValue; }
    void SetSprite(const engine::Sprite* sprite) { mSpriteValue = sprite; }
    const std::string& StrValue() const { return mStrValue; }
    void SetStrValue(std::string value) { mStrValue = std::move(value); }
    int Int() const { return mIntValue; }
    void SetInt(int value) { mIntValue = value; }
    bool Bool() const { return mBoolValue; }
    void SetBool(bool value) { mBoolValue = value; }
    engine::Vector3 Vector3() const { return mVec3Value; }
    void SetVector3(engine::Vector3 value) { mVec3Value = value; }
    float Float() const { return mFloatValue; }
    void SetFloat(float value) { mFloatValue = value; }
    int DataStatus() const { return mDataStatus; }
    void SetDataStatus(int status) { mDataStatus = status; }
    // Null once the object is gone.
    engine::GameObject* GamObject() const { return mGameObjcet.Get(); }
    void SetGamObject(engine::GameObject* object) { mGameObjcet = object; }

private:
    std::string m_Name;
    DataType m_Type = DataType::String;
    std::string m_Tooltip;
    const engine::Font* mFontValue = nullptr;
    const engine::Sprite* mSpriteValue = nullptr;
    std::string mStrValue;
    int mIntValue = 0;
    bool mBoolValue = false;
    engine::Vector3 mVec3Value;
    float mFloatValue = 0.0f;
    engine::Handle<engine::GameObject> mGameObjcet;
    int mDataStatus = 0;
};

// Text to QVGroup (the custom flags and the advertisement settings).
class QVGroupDictionary : public QVSerializableDictionary<std::string, QVGroup> {
public:
    using QVSerializableDictionary::QVSerializableDictionary;
};

}  // namespace QV
