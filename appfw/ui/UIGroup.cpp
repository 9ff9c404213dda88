// Group stack and its re-sort: places, then cover and pause states, walking from the top down.
#include "appfw/ui/UIGroup.h"

#include <algorithm>

#include "appfw/ui/UIForm.h"
#include "appfw/ui/UIFormLogic.h"

namespace appfw {

UIGroup::UIGroup(std::string name, int depth, std::unique_ptr<IUIGroupHelper> helper,
                 engine::GameObject* object)
    : name_(std::move(name)), depth_(depth), helper_(std::move(helper)), object_(object) {
    if (!helper_) helper_ = std::make_unique<DefaultUIGroupHelper>();
    if (object) helper_->OnCreated(*object);
    helper_->SetDepth(depth_);
}

void UIGroup::SetDepth(int depth) {
    if (depth == depth_) return;
    depth_ = depth;
    helper_->SetDepth(depth_);
    Refresh();
}

UIForm* UIGroup::CurrentUIForm() const {
    return forms_.empty() ? nullptr : forms_.back();
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (UIForm* form : forms_) {
        if (form->SerialId() == serialId) return form;
    }
    return nullptr;
}

UIForm* UIGroup::GetUIForm(std::string_view assetName) const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if ((*it)->UIFormAssetName() == assetName) return *it;
    }
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(std::string_view assetName) const {
    std::vector<UIForm*> out;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if ((*it)->UIFormAssetName() == assetName) out.push_back(*it);
    }
    return out;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    return {forms_.rbegin(), forms_.rend()};
}

void UIGroup::Push(UIForm* form) {
    forms_.push_back(form);
}

void UIGroup::Remove(UIForm* form) {
    std::erase(forms_, form);
}

void UIGroup::MoveToTop(UIForm* form) {
    auto it = std::find(forms_.begin(), forms_.end(), form);
    if (it == forms_.end()) return;
    forms_.erase(it);
    forms_.push_back(form);
}

void UIGroup::Refresh() {
    // A hook may open, close or refocus forms of this group; that sort runs after the current one, on the
    // stack as it is then.
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    do {
        refreshAgain_ = false;
        RefreshPass();
    } while (refreshAgain_);
    refreshing_ = false;
}

void UIGroup::RefreshPass() {
    const std::vector<UIForm*> snapshot = GetAllUIForms();
    bool pause = false;
    bool cover = false;
    int depth = static_cast<int>(snapshot.size());
    for (UIForm* form : snapshot) {
        --depth;
        if (!form->open_ || form->group_ != this) continue;  // closed by an earlier hook of this pass
        UIFormLogic* logic = form->Logic();
        if (form->depthInGroup_ != depth || form->sortedGroupDepth_ != depth_) {
            form->depthInGroup_ = depth;
            form->sortedGroupDepth_ = depth_;
            if (logic) logic->OnDepthChanged(depth_, depth);
        }
        // Cover wraps pause: a form is covered before it is paused and resumed before it is revealed.
        const bool covered = cover;
        const bool paused = pause;
        if (covered && !form->covered_) {
            form->covered_ = true;
            if (logic) logic->OnCover();
        }
        if (paused && !form->paused_) {
            form->paused_ = true;
            if (logic) logic->OnPause();
        }
        if (!paused && form->paused_) {
            form->paused_ = false;
            if (logic) logic->OnResume();
        }
        if (!covered && form->covered_) {
            form->covered_ = false;
            if (logic) logic->OnReveal();
        }
        cover = true;
        if (form->pauseCoveredUIForm_) pause = true;
    }
}

void UIGroup::RunFirstFrame() {
    if (firstFrameDone_) return;
    firstFrameDone_ = true;
    helper_->OnFirstFrame();
}

}  // namespace appfw
