// UI module: open requests wait on the resource module, then take a pooled instance or make one; closes pool
// the instance and re-sort its group.
#include "appfw/ui/UIComponent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/UIFormEventArgs.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/PrefabAssetLoader.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Transform.h"

namespace appfw {
namespace {

// Takes over args in both cases: the event module gets them when there is one, otherwise they go
// back to the reference pool here. A caller must not touch args after this call.
void Fire(const void* sender, GameEventArgs* args) {
    if (EventComponent* events = GameFramework::Get<EventComponent>()) {
        events->Fire(sender, args);
    } else {
        ReferencePool::Release(args);
    }
}

}  // namespace

UIComponent::UIComponent() = default;

UIComponent::~UIComponent() {
    // Instance objects may outlive this module (a scene-owned instance root): unbind their logic.
    for (const auto& form : instances_) {
        // form_ is a raw pointer to a record owned by instances_, which is freed right after this
        // body, so a surviving logic must not keep it.
        if (UIFormLogic* logic = form->Logic()) logic->form_ = nullptr;
    }
}

// Loads are cancelled before the base teardown, so whoever waits on one is still told through the
// hook. Open forms are not closed here; FrameworkShutdown does that.
void UIComponent::OnDestroy() {
    CloseAllLoadingUIForms();
    FrameworkComponent::OnDestroy();
}

// Callers take the entries out of loading_ before calling this, so a hook that asks about an id
// finds it no longer loading. The ids come by value, so nothing the hook does to loading_ can
// disturb the loop.
void UIComponent::CancelLoads(std::vector<int> serialIds) {
    if (!onLoadCancelled_) return;
    const LoadCancelledHook hook = onLoadCancelled_;  // the hook may replace itself
    for (int serialId : serialIds) hook(serialId);
}

// Looks in four steps: the cached handle, the scene path, a direct child of this object by name,
// then a new child. The handle reads null once the root is destroyed, so the next call searches
// again instead of returning a dead object.
engine::GameObject* UIComponent::InstanceRoot() {
    if (engine::GameObject* root = instanceRoot_.Get()) return root;
    engine::GameObject* root = engine::GameObject::Find(kInstanceRootPath);
    if (!root) {
        for (size_t i = 0, n = gameObject().ChildCount(); i < n && !root; ++i) {
            engine::GameObject* child = gameObject().Child(i);
            if (child->Name() == kInstanceRootName) root = child;
        }
    }
    if (!root) root = engine::GameObject::Create(std::string(kInstanceRootName), &transform());
    instanceRoot_ = root;
    return root;
}

// Both name checks come before the factory runs and before the holder is created, so a refused
// call leaves nothing behind. A factory that returns null does not fail the call; the group is
// still added, with a null helper passed on.
bool UIComponent::AddUIGroup(const std::string& name, int depth, const UIGroupHelperFactory& helperFactory) {
    if (name.empty()) {
        engine::Log::Error("UI group name is invalid.");
        return false;
    }
    if (HasUIGroup(name)) {
        engine::Log::Error("UI group '" + name + "' is already exist.");
        return false;
    }
    std::unique_ptr<IUIGroupHelper> helper;
    if (helperFactory) {
        helper = helperFactory();
        if (!helper)
            engine::Log::Error("The helper factory of UI group '" + name +
                               "' made nothing; using the default.");
    }
    engine::GameObject* holder =
        engine::GameObject::Create("UI Group - " + name, &InstanceRoot()->transform());
    // Groups are held by pointer so that the addresses given out by GetUIGroup and kept in each
    // form's group_ stay good when this vector grows.
    groups_.push_back(std::make_unique<UIGroup>(name, depth, std::move(helper), holder));
    return true;
}

UIGroup* UIComponent::GetUIGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
    std::vector<UIGroup*> out;
    out.reserve(groups_.size());
    for (const auto& group : groups_) out.push_back(group.get());
    return out;
}

// The serial id is taken before any check, so a refused request has one too and its failure event
// can name it. For a refused request that event is fired before this returns, that is, before the
// caller has the id.
int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                            bool pauseCoveredUIForm, std::any userData) {
    const int serialId = ++serial_;
    LoadingForm request{uiFormAssetName, uiGroupName, pauseCoveredUIForm, std::move(userData)};
    ResourceComponent* resource = GameFramework::Get<ResourceComponent>();
    std::string error;
    if (uiFormAssetName.empty()) {
        error = "UI form asset name is invalid.";
    } else if (!HasUIGroup(uiGroupName)) {
        error = "UI group '" + uiGroupName + "' is not exist.";
    } else if (!resource) {
        error = "Can not open UI form '" + uiFormAssetName + "': there is no resource component.";
    }
    if (!error.empty()) {
        engine::Log::Error(error);
        FailOpen(serialId, request, error);
        return serialId;
    }

    PrefabAssetLoader::EnsureRegistered(*resource);
    // The entry has to be in place before LoadAsset is called: both callbacks look the serial id
    // up here and take a missing entry for a cancelled load.
    loading_.emplace(serialId, std::move(request));
    // The load may finish after this component is gone; the callbacks then get null from the
    // handle and do nothing.
    const engine::Handle<UIComponent> self(this);
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, serialId](const std::string&, const LoadedAsset& asset, float,
                                         const std::any&) {
        if (UIComponent* ui = self.Get()) ui->OnLoadSuccess(serialId, asset);
    };
    callbacks.failure = [self, serialId](const std::string&, LoadResourceStatus, const std::string& message,
                                         const std::any&) {
        if (UIComponent* ui = self.Get()) ui->OnLoadFailure(serialId, message);
    };
    resource->LoadAsset(uiFormAssetName, AssetKind::Prefab, priority, std::move(callbacks));
    return serialId;
}

void UIComponent::FailOpen(int serialId, const LoadingForm& request, const std::string& errorMessage) {
    Fire(this,
         OpenUIFormFailureEventArgs::Create(serialId, request.assetName, request.groupName,
                                            request.pauseCoveredUIForm, errorMessage, request.userData));
}

// The request is moved out and its entry erased before the event is fired, so a listener sees the
// load as finished and may open the same asset again.
void UIComponent::OnLoadFailure(int serialId, const std::string& errorMessage) {
    auto it = loading_.find(serialId);
    if (it == loading_.end()) return;  // cancelled while loading
    const LoadingForm request = std::move(it->second);
    loading_.erase(it);
    const std::string message =
        "Open UI form failure, asset name '" + request.assetName + "', error message '" + errorMessage + "'.";
    engine::Log::Error(message);
    FailOpen(serialId, request, message);
}

void UIComponent::OnLoadSuccess(int serialId, const LoadedAsset& asset) {
    auto it = loading_.find(serialId);
    if (it == loading_.end()) return;  // cancelled while loading
    LoadingForm request = std::move(it->second);
    loading_.erase(it);
    UIGroup* group = GetUIGroup(request.groupName);  // groups are never removed
    std::string error;
    bool isNew = false;
    // TakeInstance writes error whenever it returns null; it is skipped when there is no group, so
    // that case fills in its own text below.
    UIForm* form = group ? TakeInstance(request.assetName, asset, *group, error, isNew) : nullptr;
    if (!form) {
        if (!group) error = "UI group '" + request.groupName + "' is not exist.";
        engine::Log::Error(error);
        FailOpen(serialId, request, error);
        return;
    }
    OpenInstance(*form, serialId, std::move(request), isNew);
}

// The pool is tried first, from the back, so the most recently closed instance wins. With pooled
// A, B where B's object was destroyed, B is popped and dropped, then A is popped and returned. The
// loaded asset is used only when no pooled instance is left.
UIForm* UIComponent::TakeInstance(const std::string& assetName, const LoadedAsset& asset, UIGroup& group,
                                  std::string& error, bool& isNew) {
    engine::Transform* parent = group.Object() ? &group.Object()->transform() : nullptr;
    if (auto pooled = pool_.find(assetName); pooled != pool_.end()) {
        std::vector<UIForm*>& instances = pooled->second;
        while (!instances.empty()) {
            UIForm* form = instances.back();
            instances.pop_back();
            engine::GameObject* object = form->Object();
            if (!object || !form->Logic() || object->IsDestroyPending()) continue;  // destroyed by the game
            // The pool is keyed by asset, not by group, so the instance may last have been open in
            // another group.
            if (object->transform().Parent() != parent) object->transform().SetParent(parent, false);
            isNew = false;
            return form;
        }
    }

    const std::shared_ptr<engine::Prefab> prefab = asset.As<engine::Prefab>();
    if (!prefab) {
        error = "UI form asset '" + assetName + "' is not a prefab.";
        return nullptr;
    }
    engine::GameObject* object = prefab->Instantiate(parent, false);
    if (!object) {
        error = "UI form asset '" + assetName + "' could not be instantiated.";
        return nullptr;
    }
    UIFormLogic* logic = object->GetComponent<UIFormLogic>();
    if (!logic) {
        error = "UI form '" + assetName + "' has no form logic on its root object.";
        // No record owns the object yet, so without this it would stay in the scene under the
        // group's holder.
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    auto record = std::make_unique<UIForm>();
    record->assetName_ = assetName;
    record->object_ = object;
    record->logic_ = logic;
    // The record lives on the heap, so this address stays the same when the pointer is moved into
    // instances_ below.
    logic->form_ = record.get();
    logic->cachedTransform_ = &object->transform();
    // Read before any form hook runs, because CloseForm puts the object back on this layer each
    // time.
    logic->originalLayer_ = object->Layer();
    logic->visible_ = object->ActiveSelf();
    instances_.push_back(std::move(record));
    isNew = true;
    return instances_.back().get();
}

// Resets the per-opening state, then runs OnInit (new instances only), push, OnOpen and sort, in
// that order. Each hook may close the form, so open_ and the serial id are checked again
// afterwards. The id matters because records are reused: if 7 was closed and the record opened
// again as 8, open_ is true but this opening is over.
void UIComponent::OpenInstance(UIForm& form, int serialId, LoadingForm request, bool isNew) {
    UIGroup& group = *GetUIGroup(request.groupName);
    form.serialId_ = serialId;
    form.group_ = &group;
    form.pauseCoveredUIForm_ = request.pauseCoveredUIForm;
    form.depthInGroup_ = -1;  // so the first sort always tells the form its place
    form.paused_ = false;
    form.covered_ = false;
    form.open_ = true;
    form.userData_ = request.userData;
    group.RunFirstFrame();  // the helper is set up before the group shows anything
    UIFormLogic* logic = form.Logic();
    if (isNew) logic->OnInit(request.userData);
    // The close has already fired its own event and pooled the instance; going on would push a
    // pooled form into the group.
    if (!form.open_ || form.serialId_ != serialId) return;  // closed by its own init
    group.Push(&form);
    logic->available_ = true;
    logic->SetVisible(true);
    logic->OnOpen(request.userData);
    group.Refresh();
    // A hook may have closed it again; then its close event is the last word.
    if (form.open_ && form.serialId_ == serialId) {
        // userData is moved only here, after its last use by the hooks; the form keeps its own
        // copy from above.
        Fire(this, OpenUIFormSuccessEventArgs::Create(&form, std::move(request.userData)));
    }
}

void UIComponent::CloseUIForm(int serialId, std::any userData) {
    // Erasing the entry is the whole cancel: the load itself runs on, and its result finds no
    // entry and is dropped. userData goes unused, since no form hears a close and no close event
    // is fired.
    if (loading_.erase(serialId) != 0) {
        CancelLoads({serialId});
        return;
    }
    UIForm* form = GetUIForm(serialId);
    if (!form) {
        engine::Log::Error("Can not find UI form '" + std::to_string(serialId) + "'.");
        return;
    }
    CloseForm(*form, false, userData);
}

void UIComponent::CloseUIForm(UIForm* uiForm, std::any userData) {
    // Owns must come first, because it compares addresses without reading through the pointer.
    // Records live as long as the component, so a pointer to a closed form can still be tested for
    // open_.
    if (!Owns(uiForm) || !uiForm->open_) {
        engine::Log::Error("UI form is invalid or not open; nothing to close.");
        return;
    }
    CloseForm(*uiForm, false, userData);
}

// The shared end of every close. The serial id is copied and open_ cleared before any hook runs,
// so a second close from inside OnClose is refused and a running update pass skips the form.
void UIComponent::CloseForm(UIForm& form, bool isShutdown, const std::any& userData) {
    UIGroup& group = *form.group_;
    const int serialId = form.serialId_;
    form.open_ = false;
    group.Remove(&form);
    // With the object destroyed there is no logic to call and nothing to reuse, so the form is not
    // pooled; the close event is still fired.
    if (UIFormLogic* logic = form.Logic()) {
        logic->OnClose(isShutdown, userData);
        logic->SetVisible(false);
        if (engine::GameObject* object = form.Object()) object->SetLayer(logic->OriginalLayer());
        logic->available_ = false;
        logic->OnRecycle();
        form.paused_ = false;
        form.covered_ = false;
        // Pooled only after OnRecycle, so no open can take the instance while its closing hooks
        // are still running.
        pool_[form.assetName_].push_back(&form);
    }
    // At shutdown every form goes: the ones below hear no reveal or resume on the way out.
    if (!isShutdown) group.Refresh();
    Fire(this, CloseUIFormCompleteEventArgs::Create(serialId, form.assetName_, group.Name(), userData));
}

void UIComponent::CloseAllLoadedUIForms(std::any userData) {
    // Works on a copied list, since each close changes a group's stack. A form's OnClose may close
    // others still on the list, hence the open_ test.
    for (UIForm* form : GetAllLoadedUIForms()) {
        if (form->open_) CloseForm(*form, false, userData);
    }
}

void UIComponent::CloseAllLoadingUIForms() {
    // The ids are copied and the map emptied before the hook hears of any, so a load the hook
    // starts is not wiped out by the clear.
    std::vector<int> cancelled = GetAllLoadingUIFormSerialIds();
    loading_.clear();
    CancelLoads(std::move(cancelled));
}

void UIComponent::RefocusUIForm(UIForm* uiForm, std::any userData) {
    if (!Owns(uiForm) || !uiForm->open_) {
        engine::Log::Error("UI form is invalid or not open; nothing to refocus.");
        return;
    }
    UIGroup& group = *uiForm->group_;
    group.MoveToTop(uiForm);
    group.Refresh();
    // Comes after the sort, so the form is already in its new place when it hears of the refocus.
    if (UIFormLogic* logic = uiForm->Logic()) logic->OnRefocus(userData);
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (const auto& group : groups_) {
        if (UIForm* form = group->GetUIForm(serialId)) return form;
    }
    return nullptr;
}

UIForm* UIComponent::GetUIForm(std::string_view assetName) const {
    for (const auto& group : groups_) {
        if (UIForm* form = group->GetUIForm(assetName)) return form;
    }
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(std::string_view assetName) const {
    std::vector<UIForm*> out;
    for (const auto& group : groups_) {
        for (UIForm* form : group->GetUIForms(assetName)) out.push_back(form);
    }
    return out;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> out;
    for (const auto& group : groups_) {
        for (UIForm* form : group->GetAllUIForms()) out.push_back(form);
    }
    return out;
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::any_of(loading_.begin(), loading_.end(),
                       [&](const auto& entry) { return entry.second.assetName == assetName; });
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
    std::vector<int> out;
    out.reserve(loading_.size());
    // The map is ordered by serial id and ids only count up, so this order is oldest first.
    for (const auto& entry : loading_) out.push_back(entry.first);
    return out;
}

bool UIComponent::IsValidUIForm(const UIForm* uiForm) const {
    return Owns(uiForm) && uiForm->open_ && uiForm->Object() && uiForm->Logic();
}

// Open instances are not in the pool and stay untouched. The count covers only objects destroyed
// here: with three pooled and one already gone, it returns 2. The records themselves stay in
// instances_, so old UIForm pointers can still be checked.
int UIComponent::ReleasePooledInstances(std::string_view assetName) {
    auto it = pool_.find(assetName);
    if (it == pool_.end()) return 0;
    int released = 0;
    for (UIForm* form : it->second) {
        engine::GameObject* object = form->Object();
        if (!object || object->IsDestroyPending()) continue;
        engine::GameObject::Destroy(object);
        ++released;
    }
    pool_.erase(it);
    return released;
}

int UIComponent::PooledInstanceCount(std::string_view assetName) const {
    auto it = pool_.find(assetName);
    if (it == pool_.end()) return 0;
    // Entries whose object was destroyed stay in the pool until an open pops them or a release
    // drops the list, so the list's size would count too many.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const UIForm* form) { return form->Object() != nullptr; }));
}

// Compares addresses only, so it may be given a pointer to a form that no longer exists. The
// search runs over every instance made, open or pooled.
bool UIComponent::Owns(const UIForm* form) const {
    if (!form) return false;
    return std::any_of(instances_.begin(), instances_.end(),
                       [form](const auto& owned) { return owned.get() == form; });
}

void UIComponent::FrameworkUpdate(float elapse, float realElapse) {
    // Goes by index because a helper's first-frame hook may add a group, and growing the vector
    // would break an iterator.
    for (size_t i = 0; i < groups_.size(); ++i) groups_[i]->RunFirstFrame();
    // Forms opened by a hook wait for the next frame; a form closed by one is skipped.
    // The kept list is taken for the pass (a nested pass would start its own) and handed back after.
    std::vector<std::pair<UIForm*, int>> forms = std::move(updateForms_);
    for (size_t i = 0; i < groups_.size(); ++i) {
        const std::vector<UIForm*>& stack = groups_[i]->forms_;
        forms.clear();
        // Copies the stack from its last entry to its first, so hooks can change the stack freely
        // during the pass. The serial id is kept beside each form: one listed as 5, closed and
        // opened again as 9, no longer matches and is skipped.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) forms.emplace_back(*it, (*it)->serialId_);
        for (const auto& [form, serialId] : forms) {
            if (!form->open_ || form->serialId_ != serialId) continue;
            if (UIFormLogic* logic = form->Logic()) logic->OnUpdate(elapse, realElapse);
        }
    }
    forms.clear();
    // Handing the list back keeps its capacity, so later passes seldom need to allocate.
    updateForms_ = std::move(forms);
}

// Loads are cancelled first, so none can complete into a form while the open ones are closing.
// Each form still goes through the full close, with its hooks and event, but with empty user data.
// Groups and pooled instances are left in place.
void UIComponent::FrameworkShutdown() {
    CloseAllLoadingUIForms();
    for (UIForm* form : GetAllLoadedUIForms()) {
        if (form->open_) CloseForm(*form, true, {});
    }
}

}  // namespace appfw
