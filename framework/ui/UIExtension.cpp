// The form opener over the UI component and the UI-form table.
#include "framework/ui/UIExtension.h"

#include <algorithm>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/UIFormEventArgs.h"
#include "appfw/ui/UIGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UGuiForm.h"

#if __has_include("engine/ui/widgets/Slider.h")
#include "engine/ui/widgets/Slider.h"
// Opens, closes and looks up forms by id: the id is resolved to a table row, and the row-based
// functions of UIExtensionBase pass its asset path and group to the UI component. State is static
// and shared by all callers: the "Third" slot, the list of pending requests and the waiters of
// awaited opens. An open in "Third" takes the slot; closing, failure or cancellation gives it back
// by serial id. Awaited opens are completed by the event handlers that InitEvent subscribes. The
// animations at the end run as routines and stop when their target is gone.
#define QV_HAS_SLIDER 1
#endif

namespace QV {

// Pending requests in order; ShowNextForm opens the front one.
std::vector<UIShowData> UIExtension::FormDictionary;
// True from the moment a "Third" open is attempted, so it can be set while s_ThirdSerialId is
// still empty.
bool UIExtension::IsShowForm = false;
std::optional<int> UIExtension::s_ThirdSerialId;
// An entry leaves the map when its open succeeds, fails or is cancelled, or when Init resets the
// opener.
std::map<int, QVTask<appfw::UIForm*>> UIExtension::s_Waiters;

namespace {
// Gives the enum name of a form id for log texts, or its decimal digits when the enum has no such
// value.
std::string IdName(int id) {
    const auto name = EnumNames<Main::UIFormId>::Table();
    for (const auto& [value, text] : name) {
        if (static_cast<int>(value) == id) return std::string(text);
    }
    return std::to_string(id);
}

void FreeThird() {
    UIExtension::IsShowForm = false;
    UIExtension::s_ThirdSerialId.reset();
}

// A holder that neither loads nor is open was dropped some way the opener never saw.
void ReclaimStaleThird(appfw::UIComponent& ui) {
    // A taken slot without a serial id belongs to an open still being requested, so it is left
    // alone.
    if (!UIExtension::IsShowForm || !UIExtension::s_ThirdSerialId) return;
    const int serial = *UIExtension::s_ThirdSerialId;
    if (!ui.IsLoadingUIForm(serial) && !ui.HasUIForm(serial)) FreeThird();
}

template <class Apply>
engine::Routine Tween(float duration, float start, float target, Apply apply) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        // The last frame usually overshoots the duration; the clamp keeps the value from passing
        // the target.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (!apply(start + (target - start) * t)) co_return;
        co_await engine::EndOfFrame();
    }
    apply(target);
}
// A function-local static is built on first use, so the query is callable before the game installs
// one and then reports None.
std::function<Main::PartyProcess()>& PartyPhaseQuery() {
    static std::function<Main::PartyProcess()> query = [] { return Main::PartyProcess::None; };
    return query;
}

}  // namespace

void UIExtension::SetPartyPhaseQuery(std::function<Main::PartyProcess()> query) {
    // An empty function is replaced by one that reports None, since calling an empty std::function
    // throws.
    PartyPhaseQuery() = query ? std::move(query) : [] { return Main::PartyProcess::None; };
}

// Without a group name the whole component is searched; an unknown group counts as not having the
// form.
bool UIExtensionBase::HasUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info, std::string_view group) {
    const std::string path = info.AssetPath();
    if (group.empty()) return ui.HasUIForm(path);
    appfw::UIGroup* g = ui.GetUIGroup(group);
    return g != nullptr && g->HasUIForm(path);
}

bool UIExtensionBase::IsLoadingUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info) {
    return ui.IsLoadingUIForm(info.AssetPath());
}

UGuiFormBase* UIExtensionBase::GetUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info,
                                         std::string_view group) {
    const std::string& path = info.AssetPath();
    appfw::UIForm* form = nullptr;
    if (group.empty()) {
        form = ui.GetUIForm(path);
    } else if (appfw::UIGroup* g = ui.GetUIGroup(group)) {
        form = g->GetUIForm(path);
    }
    // Null covers both no such form and a form whose logic does not derive from UGuiFormBase.
    return form ? dynamic_cast<UGuiFormBase*>(form->Logic()) : nullptr;
}

std::vector<appfw::UIForm*> UIExtensionBase::GetUIForms(appfw::UIComponent& ui, const QVUIFormInfoBase& info) {
    return ui.GetUIForms(info.AssetPath());
}

std::optional<int> UIExtensionBase::OpenUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info,
                                               std::any userData) {
    const std::string path = info.AssetPath();
    // Loading counts as well as open, otherwise two quick requests for a single-instance form
    // would both go through.
    if (!info.AllowMultiInstance && (ui.IsLoadingUIForm(path) || ui.HasUIForm(path))) return std::nullopt;
    return ui.OpenUIForm(path, info.UIGroupName, 0, info.PauseCoveredUIForm, std::move(userData));
}

const Main::QVUIFormInfo* UIExtension::GetUIFormInfo(int uiFormId) {
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    if (tables == nullptr) return nullptr;
    auto* table = tables->GetDataTable<Main::QVUIFormInfo>();
    return table ? table->GetDataRow(uiFormId) : nullptr;
}

std::optional<int> UIExtension::OpenUIForm(appfw::UIComponent& ui, Id uiFormId, std::any userData) {
    int id = static_cast<int>(uiFormId);
    // The swap applies to this overload only; an id passed as int is opened as given.
    if (uiFormId == Id::GameEndForm &&
        PartyPhaseQuery()() == Main::PartyProcess::MiniMatch) {
        id = static_cast<int>(Id::PartyGameEndForm);
    }
    return OpenUIForm(ui, id, std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(appfw::UIComponent& ui, int uiFormId, std::any userData) {
    const Main::QVUIFormInfo* info = GetUIFormInfo(uiFormId);
    if (info == nullptr) {
        QVDebug::LogWarning("Can not load UI form '" + std::to_string(uiFormId) + "' from data table.");
        return std::nullopt;
    }
    const bool third = info->UIGroupName == ThirdGroup;
    if (third) {
        // Must come before the slot check, or a holder that has vanished would block every later
        // "Third" open.
        ReclaimStaleThird(ui);
        if (IsShowForm) return std::nullopt;
        // Taken before the open call, so another "Third" request made while that call runs is
        // refused.
        IsShowForm = true;
    }
    std::optional<int> serial = UIExtensionBase::OpenUIForm(ui, *info, std::move(userData));
    if (third) {
        if (serial) s_ThirdSerialId = serial;
        else FreeThird();  // refused: the slot was never used
    }
    return serial;
}

std::optional<int> UIExtension::OpenUIFormWithEvent(appfw::UIComponent& ui, int uiFormId, std::any userData,
                                                    std::function<void()>) {
    return OpenUIForm(ui, uiFormId, std::move(userData));
}

// Turns the result of an open request into a task. A refused open yields a task that has already
// failed and is not stored; otherwise the task is filed under the serial id for the result
// handlers to find.
QVTask<appfw::UIForm*> UIExtension::Await(appfw::UIComponent& ui, std::optional<int> serialId) {
    InitEvent(ui);
    QVTask<appfw::UIForm*> task;
    if (!serialId) {
        task.SetError("The UI form was not opened.");
        return task;
    }
    s_Waiters[*serialId] = task;
    return task;
}

QVTask<appfw::UIForm*> UIExtension::AwaitOpenUIForm(appfw::UIComponent& ui, Id uiFormId, std::any userData) {
    return Await(ui, OpenUIForm(ui, uiFormId, std::move(userData)));
}

QVTask<appfw::UIForm*> UIExtension::AwaitOpenUIForm(appfw::UIComponent& ui, int uiFormId, std::any userData) {
    return Await(ui, OpenUIForm(ui, uiFormId, std::move(userData)));
}

// Completes the waiter, if there is one. The "Third" slot stays taken, since the form is now open.
void UIExtension::OnOpenUIFormSuccess(const void*, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::OpenUIFormSuccessEventArgs&>(e);
    if (args.uiForm == nullptr) return;
    auto it = s_Waiters.find(args.uiForm->SerialId());
    if (it == s_Waiters.end()) return;
    it->second.SetResult(args.uiForm);
    s_Waiters.erase(it);
}

void UIExtension::OnOpenUIFormFailure(const void*, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::OpenUIFormFailureEventArgs&>(e);
    // The serial ids are compared so that a failed form of another group does not free a slot it
    // never held.
    if (s_ThirdSerialId && *s_ThirdSerialId == args.serialId) FreeThird();
    auto it = s_Waiters.find(args.serialId);
    if (it == s_Waiters.end()) return;
    it->second.SetError(args.errorMessage);
    s_Waiters.erase(it);
}

// Counterpart of the failure handler for a load closed early; the UI component reaches it through
// the hook set in InitEvent.
void UIExtension::OnOpenUIFormCancelled(int serialId) {
    if (s_ThirdSerialId && *s_ThirdSerialId == serialId) FreeThird();
    auto it = s_Waiters.find(serialId);
    if (it == s_Waiters.end()) return;
    it->second.SetError("The UI form was closed before it opened.");
    s_Waiters.erase(it);
}

// Awaited opens call this on each request, but plain opens do not. Until it has run, failed loads
// do not reach the handlers here, and a "Third" slot they held is recovered by ReclaimStaleThird
// on the next "Third" open.
void UIExtension::InitEvent(appfw::UIComponent& ui) {
    ui.SetLoadCancelledHook(&UIExtension::OnOpenUIFormCancelled);
    QVNotification::AddNotification(appfw::OpenUIFormSuccessEventArgs::EventId,
                                    appfw::EventHandler::Free<&UIExtension::OnOpenUIFormSuccess>());
    QVNotification::AddNotification(appfw::OpenUIFormFailureEventArgs::EventId,
                                    appfw::EventHandler::Free<&UIExtension::OnOpenUIFormFailure>());
}

void UIExtension::CloseUIForm(appfw::UIComponent& ui, appfw::UIFormLogic& form) {
    if (appfw::UIForm* record = form.GetUIForm()) CloseUIForm(ui, *record);
}

void UIExtension::CloseUIForm(appfw::UIComponent& ui, appfw::UIForm& form) {
    // Group and object name are read before the close, because ShowNextForm needs them afterwards,
    // when the form may no longer have them.
    appfw::UIGroup* group = form.GetUIGroup();
    const bool third = group != nullptr && group->Name() == ThirdGroup;
    engine::GameObject* object = form.Object();
    const std::string name = object ? object->Name() : std::string();
    ui.CloseUIForm(&form);
    if (third) ShowNextForm(ui, name);
}

// Closes the form found for this id. With no table row, no open form or no form record it logs a
// warning and changes nothing.
void UIExtension::CloseUIForm(appfw::UIComponent& ui, int uiFormId) {
    const Main::QVUIFormInfo* info = GetUIFormInfo(uiFormId);
    UGuiFormBase* form = info ? UIExtensionBase::GetUIForm(ui, *info) : nullptr;
    if (form == nullptr || form->GetUIForm() == nullptr) {
        engine::Log::Warning("Can not close UI form '" + IdName(uiFormId) + "'");
        return;
    }
    CloseUIForm(ui, *form->GetUIForm());
}

void UIExtension::OnFormClosed(const appfw::UIForm& form) {
    // Only the holder's serial id frees the slot; closing other forms leaves it taken.
    if (s_ThirdSerialId && *s_ThirdSerialId == form.SerialId()) FreeThird();
}

bool UIExtension::HasUIForm(appfw::UIComponent& ui, int uiFormId, std::string_view group) {
    const auto* info = GetUIFormInfo(uiFormId);
    return info != nullptr && UIExtensionBase::HasUIForm(ui, *info, group);
}

bool UIExtension::IsLoadingUIForm(appfw::UIComponent& ui, int uiFormId) {
    const auto* info = GetUIFormInfo(uiFormId);
    return info != nullptr && UIExtensionBase::IsLoadingUIForm(ui, *info);
}

UGuiForm* UIExtension::GetUIForm(appfw::UIComponent& ui, int uiFormId, std::string_view group) {
    const auto* info = GetUIFormInfo(uiFormId);
    // Null also when the form is open but its logic is not a UGuiForm.
    return info ? dynamic_cast<UGuiForm*>(UIExtensionBase::GetUIForm(ui, *info, group)) : nullptr;
}

// No value means the id has no table row; an empty list means the row exists but no form was
// found.
std::optional<std::vector<appfw::UIForm*>> UIExtension::GetUIForms(appfw::UIComponent& ui, int uiFormId) {
    const auto* info = GetUIFormInfo(uiFormId);
    if (info == nullptr) {
        engine::Log::Warning("Can not load UI form '" + IdName(uiFormId) + "' from data table.");
        return std::nullopt;
    }
    return UIExtensionBase::GetUIForms(ui, *info);
}

int UIExtension::GetIUIGroup(appfw::UIComponent& ui) {
    return GetIUIGroup(ui, SecondGroup) + GetIUIGroup(ui, ThirdGroup);
}

// An empty or unknown group name counts as zero forms.
int UIExtension::GetIUIGroup(appfw::UIComponent& ui, std::string_view uiGroupName) {
    if (uiGroupName.empty()) return 0;
    appfw::UIGroup* group = ui.GetUIGroup(uiGroupName);
    return group ? group->UIFormCount() : 0;
}

void UIExtension::ShowNextForm(appfw::UIComponent& ui, std::string_view assetName) {
    // The slot has to be free before the next request is opened below, or that open would be
    // refused.
    FreeThird();
    // Instance names carry the " [copy]" suffix of instantiation.
    constexpr std::size_t kSuffix = 7;
    // "Shop [copy]" has 11 characters, so the first 4 remain: "Shop". A name shorter than the
    // suffix gives an empty base.
    const std::string_view base = assetName.size() >= kSuffix ? assetName.substr(0, assetName.size() - kSuffix)
                                                               : std::string_view{};
    auto it = std::find_if(FormDictionary.begin(), FormDictionary.end(),
                           [&](const UIShowData& d) { return d.AssetName == base; });
    // Only the first match goes; further requests for the same asset stay pending.
    if (it != FormDictionary.end()) FormDictionary.erase(it);
    if (!FormDictionary.empty()) {
        // Works on a copy, as the request stays in the list while its form is open and is erased
        // when that form closes. With A and B listed, closing A erases A and opens B.
        UIShowData next = FormDictionary.front();
        OpenUIForm(ui, next.Id, next.UserData);
    }
}

void UIExtension::Init() {
    FormDictionary.clear();
    FreeThird();
    // Waiters are failed before they are dropped, so no awaiting caller is left without an answer.
    // Open forms are not closed here.
    for (auto& [serial, task] : s_Waiters) task.SetError("The UI opener was reset.");
    s_Waiters.clear();
}

engine::Routine UIExtension::FadeToAlpha(engine::Handle<engine::CanvasGroup> canvasGroup, float alpha,
                                         float duration) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) co_return;
    // The lambda holds the handle, not the pointer, and resolves it on every step, because the
    // group can be destroyed between frames.
    co_await Tween(duration, group->Alpha(), alpha, [canvasGroup](float v) {
        engine::CanvasGroup* live = canvasGroup.Get();
        if (live) live->SetAlpha(v);
        return live != nullptr;
    });
}

engine::Routine UIExtension::SclaeTo(engine::Handle<engine::CanvasGroup> canvasGroup, float value, float duration) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) co_return;
    // Starts from the x scale and writes one value to all three axes, so a non-uniform scale
    // becomes uniform at the first step.
    co_await Tween(duration, group->transform().LocalScale().x, value, [canvasGroup](float v) {
        engine::CanvasGroup* live = canvasGroup.Get();
        if (live) live->transform().SetLocalScale({v, v, v});
        return live != nullptr;
    });
}

engine::Routine UIExtension::SmoothValue(engine::Handle<engine::Slider> slider, float value, float duration) {
#ifdef QV_HAS_SLIDER
    // Starts from the slider's current value; a handle that is already dead ends the routine
    // without a change.
    engine::Slider* live = slider.Get();
    if (live == nullptr) co_return;
    co_await Tween(duration, live->Value(), value, [slider](float v) {
        engine::Slider* s = slider.Get();
        if (s) s->SetValue(v);
        return s != nullptr;
    });
#else
    (void)slider, (void)value, (void)duration;
    // Without the slider widget header the routine ends at once, so callers can start it in either
    // build.
    co_return;
#endif
}

}  // namespace QV
