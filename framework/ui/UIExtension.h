// Opening and closing screens by form id through the UI-form table, the one-form rule of the group "Third",
// the party swap of the end form, awaited opens, and the forms' timed value animations.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appfw/ui/UIComponent.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVTask.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/QVUIFormInfo.h"

namespace engine {
class Slider;
}
namespace appfw {
class GameEventArgs;
}

namespace QV {

class UGuiForm;
class UGuiFormBase;

struct UIShowData {
    int Id = 0;
    std::string AssetName;
    std::any UserData;
    int Priority = 0;
};

// The row-based operations the opener builds on.
class UIExtensionBase {
public:
    static bool HasUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info, std::string_view uiGroupName = {});
    static bool IsLoadingUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info);
    static UGuiFormBase* GetUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info,
                                   std::string_view uiGroupName = {});
    static std::vector<appfw::UIForm*> GetUIForms(appfw::UIComponent& ui, const QVUIFormInfoBase& info);
    // No serial id when the row forbids a second instance and one is open or loading.
    static std::optional<int> OpenUIForm(appfw::UIComponent& ui, const QVUIFormInfoBase& info, std::any userData);
};

// The "Third" slot is held by one request's serial id; it is freed when that form closes by any path, when its
// open fails or is refused, and when the holder is found neither loading nor open.
class UIExtension {
public:
    static constexpr std::string_view ThirdGroup = "Third";
    static constexpr std::string_view SecondGroup = "Second";
    using Id = Main::UIFormId;

    // The party phase as the game reports it; the game installs the query at start (empty: no party).
    static void SetPartyPhaseQuery(std::function<Main::PartyProcess()> query);
    // With the party swap: the end form becomes the party result form during a party mini-match.
    static std::optional<int> OpenUIForm(appfw::UIComponent& ui, Id uiFormId, std::any userData = {});
    static std::optional<int> OpenUIForm(appfw::UIComponent& ui, int uiFormId, std::any userData = {});
    static std::optional<int> OpenUIFormWithEvent(appfw::UIComponent& ui, int uiFormId, std::any userData,
                                                  std::function<void()> action);
    // Completes with the opened form, or fails (open refused, load failed); each call has its own task.
    static QVTask<appfw::UIForm*> AwaitOpenUIForm(appfw::UIComponent& ui, Id uiFormId, std::any userData = {});
    static QVTask<appfw::UIForm*> AwaitOpenUIForm(appfw::UIComponent& ui, int uiFormId, std::any userData = {});
    static void CloseUIForm(appfw::UIComponent& ui, appfw::UIFormLogic& form);
    static void CloseUIForm(appfw::UIComponent& ui, appfw::UIForm& form);
    static void CloseUIForm(appfw::UIComponent& ui, int uiFormId);
    static bool HasUIForm(appfw::UIComponent& ui, int uiFormId, std::string_view uiGroupName = {});
    static bool IsLoadingUIForm(appfw::UIComponent& ui, int uiFormId);
    static UGuiForm* GetUIForm(appfw::UIComponent& ui, int uiFormId, std::string_view uiGroupName = {});
    static std::optional<std::vector<appfw::UIForm*>> GetUIForms(appfw::UIComponent& ui, int uiFormId);
    static const Main::QVUIFormInfo* GetUIFormInfo(int uiFormId);
    // Forms in "Second" plus forms in "Third".
    static int GetIUIGroup(appfw::UIComponent& ui);
    static int GetIUIGroup(appfw::UIComponent& ui, std::string_view uiGroupName);
    static int GetIUICount(appfw::UIComponent& ui, std::string_view groupName) { return GetIUIGroup(ui, groupName); }
    // Frees the "Third" slot and drops a pending request for that asset.
    static void ShowNextForm(appfw::UIComponent& ui, std::string_view assetName);
    static void Init();
    // Subscribes the open-result handlers (at most once) and takes the UI component's cancelled loads.
    static void InitEvent(appfw::UIComponent& ui);
    // A form closed by any path (the form bases call it).
    static void OnFormClosed(const appfw::UIForm& form);

    static void OnOpenUIFormSuccess(const void* sender, appfw::GameEventArgs& e);
    static void OnOpenUIFormFailure(const void* sender, appfw::GameEventArgs& e);
    // A load cancelled by a close before it opened: its waiter fails, a "Third" slot it held is free.
    static void OnOpenUIFormCancelled(int serialId);

    // Timed value animations; the caller starts them on a behaviour.
    static engine::Routine FadeToAlpha(engine::Handle<engine::CanvasGroup> canvasGroup, float alpha, float duration);
    static engine::Routine SclaeTo(engine::Handle<engine::CanvasGroup> canvasGroup, float value, float duration);
    static engine::Routine SmoothValue(engine::Handle<engine::Slider> slider, float value, float duration);

    static std::vector<UIShowData> FormDictionary;
    static bool IsShowForm;
    static std::optional<int> s_ThirdSerialId;
    // Awaited opens by serial id.
    static std::map<int, QVTask<appfw::UIForm*>> s_Waiters;

private:
    static QVTask<appfw::UIForm*> Await(appfw::UIComponent& ui, std::optional<int> serialId);
};

}  // namespace QV
