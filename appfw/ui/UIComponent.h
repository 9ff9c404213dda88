// The UI module: groups of forms, asynchronous opens of form prefabs, closes into per-asset instance pools.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "appfw/base/FrameworkComponent.h"
#include "appfw/ui/IUIGroupHelper.h"
#include "appfw/ui/UIForm.h"
#include "appfw/ui/UIGroup.h"
#include "engine/core/Handle.h"

namespace appfw {

class LoadedAsset;

// Opens load the prefab through the resource module (a prefab loader is registered there when none is) and
// complete in its update, never inside OpenUIForm; a closed instance is pooled per asset and the most
// recently closed one is reused by the next open of that asset (its logic keeps every field, OnInit does not
// run again). Pooled instances live for the session. Instances are parented to their group's holder under the
// instance root: "Builtin/UI/UI Form Instances" when the scene has it, else a "UI Form Instances" child of
// this component's object. Results go out as OpenUIFormSuccess/Failure and CloseUIFormComplete events through
// the event module, when there is one. Main thread only.
class UIComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(UIComponent)
public:
    static constexpr std::string_view kInstanceRootPath = "Builtin/UI/UI Form Instances";
    static constexpr std::string_view kInstanceRootName = "UI Form Instances";

    UIComponent();
    ~UIComponent() override;
    UIComponent(const UIComponent&) = delete;
    UIComponent& operator=(const UIComponent&) = delete;

    int FrameworkUpdateOrder() const override { return FrameworkOrder::UI; }
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Closes every open form with isShutdown true and cancels every load.
    void FrameworkShutdown() override;
    void OnDestroy() override;

    // The parent of the group holders (found or created on first use).
    engine::GameObject* InstanceRoot();

    // False (logged) for an empty or taken name. A null factory gives a DefaultUIGroupHelper.
    bool AddUIGroup(const std::string& name, int depth = 0, const UIGroupHelperFactory& helperFactory = {});
    bool HasUIGroup(std::string_view name) const { return GetUIGroup(name) != nullptr; }
    UIGroup* GetUIGroup(std::string_view name) const;
    // In the order they were added.
    std::vector<UIGroup*> GetAllUIGroups() const;
    int UIGroupCount() const { return static_cast<int>(groups_.size()); }

    // A new serial id (from 1 up); the form opens in a later update. A missing group or empty asset name is
    // logged and answered by a failure event, as a load failure is.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = 0,
                   bool pauseCoveredUIForm = false, std::any userData = {});
    // An open form closes at once; a loading one is cancelled (it never opens, its load result is dropped).
    // An unknown serial id is logged.
    void CloseUIForm(int serialId, std::any userData = {});
    void CloseUIForm(UIForm* uiForm, std::any userData = {});
    void CloseAllLoadedUIForms(std::any userData = {});
    void CloseAllLoadingUIForms();
    // Told the serial id of every load cancelled (by a close, CloseAllLoadingUIForms, shutdown or the module
    // going), which no open event answers; awaiting openers fail their waiters here.
    using LoadCancelledHook = std::function<void(int serialId)>;
    void SetLoadCancelledHook(LoadCancelledHook hook) { onLoadCancelled_ = std::move(hook); }
    // Moves an open form to the top of its group, re-sorts, then OnRefocus(userData).
    void RefocusUIForm(UIForm* uiForm, std::any userData = {});

    // Open forms only; a loading request is not a form yet.
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    // The first open form of that asset, groups in order, top first in a group.
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    bool IsLoadingUIForm(int serialId) const { return loading_.count(serialId) != 0; }
    bool IsLoadingUIForm(std::string_view assetName) const;
    // Serial ids of the loads in progress, oldest first.
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    // A form of this component that is open and whose object is alive.
    bool IsValidUIForm(const UIForm* uiForm) const;
    // Closed instances of an asset waiting for reuse (tests, diagnostics).
    int PooledInstanceCount(std::string_view assetName) const;
    // Destroys the closed instances of that asset waiting in the pool (a finished game's forms); the count.
    int ReleasePooledInstances(std::string_view assetName);

private:
    struct LoadingForm {
        std::string assetName;
        std::string groupName;
        bool pauseCoveredUIForm = false;
        std::any userData;
    };

    void OnLoadSuccess(int serialId, const LoadedAsset& asset);
    void OnLoadFailure(int serialId, const std::string& errorMessage);
    void FailOpen(int serialId, const LoadingForm& request, const std::string& errorMessage);
    // A pooled live instance of the asset, or a new one from the template; null (with error) when neither.
    UIForm* TakeInstance(const std::string& assetName, const LoadedAsset& asset, UIGroup& group,
                         std::string& error, bool& isNew);
    void OpenInstance(UIForm& form, int serialId, LoadingForm request, bool isNew);
    void CloseForm(UIForm& form, bool isShutdown, const std::any& userData);
    void CancelLoads(std::vector<int> serialIds);
    bool Owns(const UIForm* form) const;

    std::vector<std::unique_ptr<UIGroup>> groups_;
    std::vector<std::pair<UIForm*, int>> updateForms_;  // the update pass's list of forms, kept for its room
    std::vector<std::unique_ptr<UIForm>> instances_;                 // every instance made this session
    std::map<std::string, std::vector<UIForm*>, std::less<>> pool_;  // closed instances, newest last
    std::map<int, LoadingForm> loading_;
    LoadCancelledHook onLoadCancelled_;
    int serial_ = 0;
    engine::Handle<engine::GameObject> instanceRoot_;
};

}  // namespace appfw
