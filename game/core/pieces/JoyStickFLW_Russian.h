// The floating joystick of one seat: the ring jumps to the press, the output grows from 0 to 1 outwards.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace QV::Main {

class JoyStickFLW_Russian : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
    ENGINE_COMPONENT(JoyStickFLW_Russian)
public:
    JoyStickFLW_Russian() = default;
    JoyStickFLW_Russian(const JoyStickFLW_Russian& other);

    // Output of a thumb offset: the offset clamped to the ring (written back), its length over rawRadius.
    static engine::Vector2 ComputeOutput(engine::Vector2& offset, float radius, float rawRadius);

    engine::Vector2 Value() const { return value; }
    void ActiveJoy(bool active);
    bool Interactable() const { return interactable; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    float JoyStickRadius = 0.0f;
    float JoyRawRadius = 0.0f;
    // Fraction of the radius at the rim that adds no further value; set on the object.
    float OuterDeadZone = 0.0f;
    std::function<void()> OnStickDown;
    std::function<void()> OnStickUp;

protected:
    void Awake() override;

private:
    void UpdateOutput(engine::PointerEventData& data);
    void ResetStick();

    bool interactable = true;
    engine::Handle<engine::RectTransform> selfTransform;
    engine::Handle<engine::RectTransform> joyTransform;
    engine::Handle<engine::RectTransform> joyBGTransform;
    engine::Vector2 joyBGOriginPos;
    engine::Vector2 value;
    engine::Vector2 tmpAxis;
    float tmpAxisLong = 0.0f;
};

// A fixed joystick measuring the drag from the press point in screen pixels, up to stickMax.
class JoyStick_Russian : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
    ENGINE_COMPONENT(JoyStick_Russian)
public:
    JoyStick_Russian() = default;
    JoyStick_Russian(const JoyStick_Russian& other);

    engine::Vector2 Value() const { return value; }
    void ActiveJoy(bool active);
    void Show() {}
    void Hide() {}

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    std::function<void()> OnStickUp;
    float stickMax = 90.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 value;
    engine::Handle<engine::RectTransform> stick;
    engine::Vector2 startPos;
    engine::Vector2 movePos;
    bool isDraging = false;
    bool isGaming = false;
};

}  // namespace QV::Main
