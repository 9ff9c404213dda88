// Floating and fixed joysticks over the engine's pointer events.
#include "game/core/pieces/JoyStickFLW_Russian.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"

namespace QV::Main {

namespace {
// Two touch sticks that turn pointer events into a vector of length 0 to 1, read through Value.
// The floating one computes it inside the press and drag events: the thumb is put under the
// pointer, read back relative to the ring, then clamped and scaled by ComputeOutput. The fixed one
// only records screen positions in its events and derives the value in Update, resting until
// ActiveJoy(true) has run. Both find their child rects in Awake.
engine::RectTransform* ChildRect(engine::Transform& parent, std::string_view path) {
    engine::Transform* t = parent.Find(path);
    return t != nullptr ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
}
}  // namespace

// Copies the settings only: the callbacks, rect handles and current value start at their defaults,
// so a copy needs its own Awake and its own listeners.
JoyStickFLW_Russian::JoyStickFLW_Russian(const JoyStickFLW_Russian& other)
    : engine::Behaviour(other),
      JoyStickRadius(other.JoyStickRadius),
      JoyRawRadius(other.JoyRawRadius),
      OuterDeadZone(other.OuterDeadZone),
      interactable(other.interactable) {}

engine::Vector2 JoyStickFLW_Russian::ComputeOutput(engine::Vector2& offset, float radius, float rawRadius) {
    if (offset.Magnitude() >= radius) offset = offset.Normalized() * radius;
    // With radius 100 and rawRadius 80, an offset of (0, 40) gives (0, 0.5), and (0, 90) already
    // gives (0, 1) although the thumb has not reached the rim.
    const float length = rawRadius > 0.0f ? engine::Mathf::Clamp01(offset.Magnitude() / rawRadius) : 0.0f;
    return offset.Normalized() * length;
}

void JoyStickFLW_Russian::Awake() {
    selfTransform = dynamic_cast<engine::RectTransform*>(&transform());
    engine::RectTransform* ring = ChildRect(transform(), "joy");
    joyBGTransform = ring;
    joyTransform = ring != nullptr ? ChildRect(*ring, "stick") : nullptr;
    if (ring == nullptr || !joyTransform) {
        QVDebug::LogError("JoyStickFLW needs the children \"joy\" and \"joy/stick\"");
        return;
    }
    joyBGOriginPos = ring->AnchoredPosition();
    JoyStickRadius = ring->SizeDelta().x * 0.5f;
    // A radius of 100 with a dead zone of 0.2 gives 80.01. The added 0.01 keeps the divisor above
    // zero when the dead zone takes up the whole radius.
    JoyRawRadius = JoyStickRadius - OuterDeadZone * JoyStickRadius + 0.01f;
}

void JoyStickFLW_Russian::ResetStick() {
    if (joyBGTransform) joyBGTransform->SetAnchoredPosition(joyBGOriginPos);
    if (joyTransform) joyTransform->SetAnchoredPosition(engine::Vector2::zero());
    value = engine::Vector2::zero();
    tmpAxis = engine::Vector2::zero();
    tmpAxisLong = 0.0f;
}

void JoyStickFLW_Russian::ActiveJoy(bool active) {
    interactable = active;
    if (joyBGTransform) QVZintraExtension::TrySetActive(&joyBGTransform->gameObject(), active);
    // Resetting on both switches drops the output of a finger still held down. OnStickUp does not
    // fire for that finger, because OnPointerUp returns early once interactable is false.
    ResetStick();
}

void JoyStickFLW_Russian::UpdateOutput(engine::PointerEventData& data) {
    if (!joyTransform) return;
    engine::Vector3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*joyTransform, data.position,
                                                                         data.pressEventCamera(), world)) {
        joyTransform->SetPosition(world);
    }
    // If the screen point could not be projected, this reads the thumb's previous place, so the
    // last output is kept.
    tmpAxis = joyTransform->AnchoredPosition();
    const engine::Vector2 before = tmpAxis;
    value = ComputeOutput(tmpAxis, JoyStickRadius, JoyRawRadius);
    if (before != tmpAxis) joyTransform->SetAnchoredPosition(tmpAxis);
    tmpAxisLong = value.Magnitude();
}

void JoyStickFLW_Russian::OnPointerDown(engine::PointerEventData& data) {
    if (!interactable || !selfTransform || !joyBGTransform) return;
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*selfTransform, data.position,
                                                                         data.pressEventCamera(), local)) {
        joyBGTransform->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    }
    QVZintraExtension::TrySetActive(&joyBGTransform->gameObject(), true);
    // Has to follow the ring's move: the thumb's offset is measured from the ring, so with the
    // ring still at its old place the press itself would count as a push.
    UpdateOutput(data);
    if (OnStickDown) OnStickDown();
}

void JoyStickFLW_Russian::OnDrag(engine::PointerEventData& data) {
    if (!interactable) return;
    UpdateOutput(data);
}

void JoyStickFLW_Russian::OnPointerUp(engine::PointerEventData& /*data*/) {
    if (!interactable) return;
    ResetStick();
    // Fires after the reset, so a listener that reads Value here gets zero.
    if (OnStickUp) OnStickUp();
}

JoyStick_Russian::JoyStick_Russian(const JoyStick_Russian& other)
    : engine::Behaviour(other), stickMax(other.stickMax) {}

void JoyStick_Russian::Awake() {
    stick = ChildRect(transform(), "stick");
}

void JoyStick_Russian::ActiveJoy(bool active) {
    isGaming = active;
    if (stick) stick->SetAnchoredPosition(engine::Vector2::zero());
    startPos = movePos = value = engine::Vector2::zero();
    isDraging = false;
    QVZintraExtension::TrySetActive(&gameObject(), active);
}

void JoyStick_Russian::OnPointerDown(engine::PointerEventData& data) {
    // A press alone gives no output; isDraging is set by the first OnDrag, and the distance is
    // then taken from this point.
    startPos = data.position;
}

void JoyStick_Russian::OnDrag(engine::PointerEventData& data) {
    isDraging = true;
    movePos = data.position;
}

void JoyStick_Russian::OnPointerUp(engine::PointerEventData& data) {
    isDraging = false;
    movePos = data.position;
    // Unlike on the floating stick, value still holds the result of the last Update here; the next
    // Update brings it to zero.
    if (OnStickUp) OnStickUp();
}

void JoyStick_Russian::Update() {
    if (!isGaming) {
        if (stick) stick->SetAnchoredPosition(engine::Vector2::zero());
        return;
    }
    engine::Vector2 pos = isDraging ? movePos - startPos : engine::Vector2::zero();
    // With stickMax 90, a drag of (120, 0) is cut to (90, 0) and yields (1, 0), while (45, 0)
    // yields (0.5, 0).
    if (pos.Magnitude() > stickMax) pos = pos.Normalized() * stickMax;
    if (stick) stick->SetAnchoredPosition(pos);
    value = stickMax > 0.0f ? pos / stickMax : engine::Vector2::zero();
}

}  // namespace QV::Main
