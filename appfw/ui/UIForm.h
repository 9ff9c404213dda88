// One form instance as the UI component sees it: serial id of its current open, asset, group, place and
// logic.
#pragma once

#include <any>
#include <string>

#include "appfw/ui/UIFormLogic.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace appfw {

class UIGroup;

// Owned by the UI component and kept for the session, so a pointer to it stays valid; an instance that is
// closed keeps its record (serial id, asset, group) until its next open reuses it.
class UIForm {
public:
    int SerialId() const { return serialId_; }
    const std::string& UIFormAssetName() const { return assetName_; }
    // The group of the current (or last) open.
    UIGroup* GetUIGroup() const { return group_; }
    // Place in the group: 0 at the bottom, count - 1 on top; -1 before the first sort.
    int DepthInUIGroup() const { return depthInGroup_; }
    bool PauseCoveredUIForm() const { return pauseCoveredUIForm_; }
    // Null once the instance object is gone.
    UIFormLogic* Logic() const { return logic_.Get(); }
    engine::GameObject* Object() const { return object_.Get(); }
    const engine::Handle<engine::GameObject>& ObjectHandle() const { return object_; }
    bool IsOpen() const { return open_; }
    bool Paused() const { return paused_; }
    bool Covered() const { return covered_; }
    // The user data of the current (or last) open.
    const std::any& UserData() const { return userData_; }

private:
    friend class UIComponent;
    friend class UIGroup;

    int serialId_ = 0;
    std::string assetName_;
    UIGroup* group_ = nullptr;
    int depthInGroup_ = -1;
    int sortedGroupDepth_ = 0;  // group depth the last OnDepthChanged told
    bool pauseCoveredUIForm_ = false;
    bool open_ = false;
    bool paused_ = false;
    bool covered_ = false;
    std::any userData_;
    engine::Handle<engine::GameObject> object_;
    engine::Handle<UIFormLogic> logic_;
};

}  // namespace appfw
