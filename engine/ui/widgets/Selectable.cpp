// Pointer state and colour tint of pressable widgets.
#include "engine/ui/widgets/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Each finger is listed at most once, so a repeated event does not need a second removal.
void AddOnce(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void Drop(std::vector<int>& ids, int id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

// Pointer state belongs to the original's fingers, not the copy's.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    // A widget without an owner has no groups to ask, so its own switch decides.
    return interactable_ && (!HasOwner() || CanvasGroup::Resolve(gameObject()).interactable);
}

void Selectable::SetTransition(Transition transition) {
    if (transition_ == transition) return;
    // The plain colour must return before the switch, because RefreshState ignores other
    // transitions and the tint would stay on the graphic.
    if (transition != Transition::ColorTint && tinted_) {
        if (Graphic* g = TargetGraphic()) g->SetColor(baseColor_);
        tinted_ = false;
    }
    transition_ = transition;
    RefreshState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshState();
}

Graphic* Selectable::TargetGraphic() const {
    if (!HasOwner()) return nullptr;
    if (targetGraphic_.IsSet()) return targetGraphic_.Get(gameObject());
    return gameObject().GetComponent<Graphic>();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order matters: disabled hides any pointer state, and a pressing finger is also over the
    // widget, so pressed has to be tested before highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const {
    // The same finger must be in both lists. If finger 1 pressed and slid off while finger 2
    // hovers, the widget is highlighted, not pressed; when finger 1 slides back, it is pressed
    // again.
    return std::any_of(down_.begin(), down_.end(), [this](int id) {
        return std::find(inside_.begin(), inside_.end(), id) != inside_.end();
    });
}

void Selectable::OnPointerDown(PointerEventData& data) {
    AddOnce(down_, data.pointerId);
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    Drop(down_, data.pointerId);
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    AddOnce(inside_, data.pointerId);
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& data) {
    Drop(inside_, data.pointerId);
    RefreshState();
}

void Selectable::OnEnable() {
    EventSystem::Current();  // pointers need a running dispatch
    RefreshState();
}

void Selectable::OnDisable() {
    // Fingers held now are forgotten; otherwise a release missed while disabled would leave the
    // widget pressed when it returns.
    down_.clear();
    inside_.clear();
    if (tinted_) {
        // Restoring the plain colour lets the next enable read it as the base again.
        if (Graphic* g = TargetGraphic()) g->SetColor(baseColor_);
        tinted_ = false;
    }
}

void Selectable::RefreshState() {
    // Pointer lists and settings may change while the widget is inactive; OnEnable calls this
    // again to show the result.
    if (transition_ != Transition::ColorTint || !HasOwner() || !Enabled() ||
        !gameObject().ActiveInHierarchy())
        return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    // The base is read only while no tint is applied. Reading a tinted colour would stack the
    // tints: 0.78 over 0.78 leaves about 0.61.
    if (!tinted_) baseColor_ = g->GetColor();
    Color tint = colors_.normal;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlighted;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressed;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabled;
            break;
    }
    // Multiplying by the stored base, not the current colour, keeps repeated calls stable: a base
    // channel of 0.5 pressed at 0.78 is 0.39 every time.
    g->SetColor(baseColor_ * tint);
    // Back to an untinted normal: later colour changes by code become the new base.
    tinted_ = !(tint == Color::white());
}

}  // namespace engine
