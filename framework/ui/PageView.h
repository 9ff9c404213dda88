// Pager over a scroll view whose content holds one child per page: after a drag it eases to the page nearest
// to where the drag, amplified by the sensitivity, would end.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace QV {

class PageView final : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler {
    ENGINE_COMPONENT(PageView)
public:
    PageView() = default;
    PageView(const PageView& other) = default;

    std::function<void(int)> OnPageChanged;
    float smooting = 4.0f;
    float sensitivity = 0.0f;
    // Pages a drag may land on; set by the owner.
    int mChildCount = 0;

    // Measures the normalised position of every page.
    void Init();
    // Jumps to a page at once.
    void pageTo(int index);
    // Makes a page current without moving the view.
    void SetPageIndex(int index);
    int GetPageCount() const { return static_cast<int>(posList_.size()); }
    void ChangeTheme(int) {}
    const std::vector<float>& Positions() const { return posList_; }
    int CurrentPageIndex() const { return currentPageIndex_; }
    float TargetHorizontal() const { return targethorizontal_; }
    bool Easing() const { return !stopMove_; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override { mInit_ = false; }

private:
    engine::Handle<engine::ScrollRect> rect_;
    float targethorizontal_ = 0.0f;
    bool isDrag_ = false;
    std::vector<float> posList_;
    int currentPageIndex_ = -1;
    bool stopMove_ = true;
    float startTime_ = 0.0f;
    float startDragHorizontal_ = 0.0f;
    bool mInit_ = false;
};

// Registers "PageView": "smooting" and "sensitivity"; safe to call more than once.
void RegisterPageViewPrefabTypes();

}  // namespace QV
