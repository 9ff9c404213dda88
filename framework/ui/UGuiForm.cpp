// Depth re-sorting of a form's tree, and its timed closes.
#include "framework/ui/UGuiForm.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIExtension.h"

namespace QV {

namespace {
// The parameters are held by value because the routine outlives the call that made it. The form is
// looked up through its handle only after the wait and the action, since either may have seen it
// destroyed.
engine::Routine WaitThenClose(engine::Handle<UGuiForm> form, float waitTime, std::function<void()> action) {
    co_await engine::WaitSeconds(waitTime);
    if (action) action();
    if (UGuiForm* live = form.Get()) {
        if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, *live);
    }
}

engine::Routine WaitThenCall(float waitTime, std::function<void()> action) {
    co_await engine::WaitSeconds(waitTime);
    if (action) action();
}
}  // namespace

void UGuiForm::OnInit(const std::any& userData) {
    UGuiFormBase::OnInit(userData);
    InitForm();
}

void UGuiForm::OnOpen(const std::any& userData) {
    UGuiFormBase::OnOpen(userData);
    engine::Vector3 local = transform().LocalPosition();
    local.z = 0.0f;
    transform().SetLocalPosition(local);
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(1.0f);
    IsLeave = false;
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int current = Depth();
    UGuiFormBase::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Adding a difference, not a fixed order, keeps the spacing between nested items. With
    // OriginalDepth and current both 5, group depth 2 and depth 0 in the group, delta is 20000,
    // and a child canvas at 8 moves to 20008.
    const int delta = OriginalDepth + uiGroupDepth * 10000 + depthInUIGroup * DepthFactor - current;
    for (engine::Canvas* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->SetSortingOrder(canvas->SortingOrder() + delta);
    }
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSortingOrder(renderer->SortingOrder() + delta);
    }
}

void UGuiForm::Close(bool ignoreFade) {
    IsLeave = true;
    StopAllRoutines();
    if (ignoreFade) {
        if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, *this);
        return;
    }
    // WaitClose stops every routine of the form, so the fade has to start after it or it would be
    // cancelled at once. The close does not depend on the fade: without a canvas group the form
    // still closes after the wait.
    WaitClose(1.0f);
    if (m_CanvasGroup) StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 0.0f, FadeTime));
}

void UGuiForm::WaitClose(float waitTime, std::function<void()> action) {
    // A later call replaces an earlier pending close, whose action then never runs.
    StopAllRoutines();
    if (waitTime <= 0.0f) {
        if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, *this);
        return;
    }
    StartRoutine(WaitThenClose(engine::Handle<UGuiForm>(this), waitTime, std::move(action)));
}

engine::Routine UGuiForm::OpenWait(float waitTime, std::function<void()> action) {
    return WaitThenCall(waitTime, std::move(action));
}

}  // namespace QV
