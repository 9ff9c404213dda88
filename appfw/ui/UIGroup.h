// A named stack of open forms at one depth: the newest on top, covering (and maybe pausing) those below.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appfw/ui/IUIGroupHelper.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace appfw {

class UIForm;

// Owned by the UI component. Queries list forms top first.
class UIGroup {
public:
    UIGroup(std::string name, int depth, std::unique_ptr<IUIGroupHelper> helper, engine::GameObject* object);
    UIGroup(const UIGroup&) = delete;
    UIGroup& operator=(const UIGroup&) = delete;

    const std::string& Name() const { return name_; }
    int Depth() const { return depth_; }
    // Tells the helper and re-sorts: every form hears OnDepthChanged with the new group depth.
    void SetDepth(int depth);
    IUIGroupHelper& Helper() const { return *helper_; }
    // The holder the group's forms are parented to ("UI Group - <name>" under the instance root).
    engine::GameObject* Object() const { return object_.Get(); }

    int UIFormCount() const { return static_cast<int>(forms_.size()); }
    // The form on top, or null.
    UIForm* CurrentUIForm() const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    // The topmost open form of that asset, or null.
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    std::vector<UIForm*> GetAllUIForms() const;

private:
    friend class UIComponent;

    void Push(UIForm* form);
    void Remove(UIForm* form);
    void MoveToTop(UIForm* form);
    // Gives every form its place, cover and pause state, calling the hooks of each change.
    void Refresh();
    void RefreshPass();
    void RunFirstFrame();

    std::string name_;
    int depth_ = 0;
    std::unique_ptr<IUIGroupHelper> helper_;
    engine::Handle<engine::GameObject> object_;
    std::vector<UIForm*> forms_;  // bottom first
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    bool firstFrameDone_ = false;
};

}  // namespace appfw
