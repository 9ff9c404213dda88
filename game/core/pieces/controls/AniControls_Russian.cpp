// Animated and event widgets.
#include "game/core/pieces/controls/AniControls_Russian.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"

namespace QV::Main {

// Answers pointer input on buttons, toggles and sliders with scale tweens, a click sound and
// optional callbacks, and hands cross-direction drags to a parent object. The button and the
// toggle read their resting scale once in Awake; later tweens aim at absolute sizes derived from
// it, so repeated presses do not add up. A callback that is not set is skipped. In the drag pass,
// OnBeginDrag fixes the direction by which the drag and end events that follow are judged.
void AniButton_Russian::Awake() {
    engine::Button::Awake();
    initScale = transform().LocalScale();
}

void AniButton_Russian::OnPointerDown(engine::PointerEventData& data) {
    engine::Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    if (OnPointDown) OnPointDown();
    if (UseDefaultAni) AniHandle_Russian::Scaling(&transform(), 0.2f, initScale * 1.1f, true);
}

void AniButton_Russian::OnPointerUp(engine::PointerEventData& data) {
    engine::Selectable::OnPointerUp(data);
    // Runs even if the button became non-interactable while held, so a swollen button still
    // shrinks back; only the callback depends on the state.
    if (UseDefaultAni) AniHandle_Russian::Scaling(&transform(), 0.2f, initScale, true);
    if (IsInteractable() && OnPointUp) OnPointUp();
}

void AniButton_Russian::OnPointerClick(engine::PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable() && UseSound) PlayFrameSound(SoundType::Custom_Button);
    engine::Button::OnPointerClick(data);
}

void AniToggle_Russian::Awake() {
    engine::Toggle::Awake();
    initScale = transform().LocalScale();
    bigScale = initScale * 1.12f;
    // The flag is read once, here. Without it listener_ stays 0, which OnDestroy takes as nothing
    // to remove, and the toggle neither swells nor clicks.
    if (UseDefaultAni) listener_ = onValueChanged.Add([this](bool on) { OnValueChanged(on); });
}

void AniToggle_Russian::OnValueChanged(bool on) {
    if (on) {
        PlayFrameSound(SoundType::Custom_Button);
        AniHandle_Russian::Scaling(&transform(), 0.2f, bigScale, true);
    } else {
        AniHandle_Russian::Scaling(&transform(), 0.2f, initScale, true);
    }
}

void AniToggle_Russian::OnDestroy() {
    if (listener_ != 0) onValueChanged.Remove(listener_);
    listener_ = 0;
    engine::Toggle::OnDestroy();
}

void AniSlider_Russian::OnPointerDown(engine::PointerEventData& data) {
    PressWithoutJump(data);
    if (onPointDown) onPointDown();
}

void AniSlider_Russian::OnPointerUp(engine::PointerEventData& data) {
    engine::Selectable::OnPointerUp(data);
    if (onPointUp) onPointUp();
}

void EventSlider_Russian::OnPointerDown(engine::PointerEventData& data) {
    PressWithoutJump(data);
    if (DownCallback) DownCallback();
}

void EventButton_Russian::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    if (IsInteractable() && onPointDown) onPointDown(data);
}

void EventButton_Russian::OnPointerUp(engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    if (IsInteractable() && onPointUp) onPointUp(data);
}

void EventButton_Russian::OnDrag(engine::PointerEventData& data) {
    if (IsInteractable() && onDrag) onDrag(data);
}

template <class H>
bool UIDragEventPass_Russian::Pass(engine::PointerEventData& data,
                                   void (H::*method)(engine::PointerEventData&)) {
    if (!Parent || m_BeginDragDirection == m_direction) return false;
    engine::GameObject* target = engine::UiEvents::GetEventHandler<H>(Parent.Get());
    // The handle narrows to the object that was found, so later events start their search there.
    // If none handles H, it becomes null and later passes stop at the first test.
    Parent = target;
    if (target == nullptr) return false;
    for (H* handler : engine::UiEvents::HandlersOn<H>(*target)) (handler->*method)(data);
    return true;
}

void UIDragEventPass_Russian::OnBeginDrag(engine::PointerEventData& data) {
    if (!Parent) return;
    // A tie counts as vertical: a delta of (-6, 2) gives Horizontal, (5, -5) gives Vertical.
    m_BeginDragDirection =
        std::abs(data.delta.x) > std::abs(data.delta.y) ? Direction::Horizontal : Direction::Vertical;
    Pass<engine::IBeginDragHandler>(data, &engine::IBeginDragHandler::OnBeginDrag);
}

void UIDragEventPass_Russian::OnDrag(engine::PointerEventData& data) {
    if (Pass<engine::IDragHandler>(data, &engine::IDragHandler::OnDrag) && scrollRect)
        scrollRect->SetEnabled(false);
}

void UIDragEventPass_Russian::OnEndDrag(engine::PointerEventData& data) {
    Pass<engine::IEndDragHandler>(data, &engine::IEndDragHandler::OnEndDrag);
    // Enabled again whether or not the pass succeeded, so the view cannot stay off after a drag.
    if (scrollRect) scrollRect->SetEnabled(true);
}

}  // namespace QV::Main
