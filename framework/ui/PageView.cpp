// Scroll-view pager: page positions, nearest-page choice at the end of a drag, and the timed easing.
#include "framework/ui/PageView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace QV {

namespace {

// Sixteen characters hold any 32-bit int, the longest being -2147483648 with eleven, so the error
// code can be ignored.
std::string Number(int v) {
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return std::string(buf, ptr);
}

}  // namespace

// Has to run again after each disable, because OnDisable clears mInit_ and Update does nothing
// without it.
void PageView::Init() {
    rect_ = gameObject().GetComponent<engine::ScrollRect>();
    posList_.clear();
    engine::ScrollRect* scroll = rect_.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    if (!content || !own) {
        engine::Log::Error("PageView needs a scroll view with content");
        return;
    }
    const float c = content->Size().x;
    const float v = own->Size().x;
    const int children = static_cast<int>(content->ChildCount());
    posList_.push_back(0.0f);
    for (int i = 1; i < children - 1; ++i) {
        // Normalised position is scroll distance over scrollable width. With a view 100 wide and
        // four pages in 400 of content, pages 1 and 2 sit at 100/300 = 0.33 and 200/300 = 0.67,
        // while the ends are fixed at 0 and 1. Content no wider than the view gives 0 and avoids a
        // division by zero.
        posList_.push_back(c > v ? v * static_cast<float>(i) / (c - v) : 0.0f);
    }
    posList_.push_back(1.0f);
    engine::Log::Info("子预制数量：" + Number(static_cast<int>(posList_.size())));
    mInit_ = true;
}

void PageView::pageTo(int index) {
    if (index < 0 || index >= GetPageCount()) {
        engine::Log::Warning("页码不存在");
        return;
    }
    if (engine::ScrollRect* scroll = rect_.Get()) {
        scroll->SetHorizontalNormalizedPosition(posList_[static_cast<size_t>(index)]);
    }
    SetPageIndex(index);
}

// The index is stored before the callback, so a handler reads the new page and may set the same
// one again without recursion. The initial -1 lets page 0 count as a change.
void PageView::SetPageIndex(int index) {
    if (index == currentPageIndex_) return;
    currentPageIndex_ = index;
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::OnBeginDrag(engine::PointerEventData&) {
    // Pauses the easing in Update, which would otherwise pull against the drag.
    isDrag_ = true;
    if (engine::ScrollRect* scroll = rect_.Get())
        startDragHorizontal_ = scroll->HorizontalNormalizedPosition();
}

void PageView::OnEndDrag(engine::PointerEventData&) {
    engine::ScrollRect* scroll = rect_.Get();
    const float pos = scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
    // A start at 0.2, a release at 0.4 and a sensitivity of 0.5 aim at 0.4 + 0.2 * 0.5 = 0.5. A
    // sensitivity of 0 uses the release position itself.
    const float aim = std::clamp(pos + (pos - startDragHorizontal_) * sensitivity, 0.0f, 1.0f);
    int nearest = 0;
    for (size_t i = 1; i < posList_.size(); ++i) {
        // The strict comparison keeps the lower page on a tie: aim 0.25 between 0 and 0.5 stays on
        // page 0.
        if (std::fabs(posList_[i] - aim) < std::fabs(posList_[static_cast<size_t>(nearest)] - aim)) {
            nearest = static_cast<int>(i);
        }
    }
    // When the page is refused the old target remains, and the easing started below leads back to
    // it.
    if (nearest < mChildCount && !posList_.empty()) {
        SetPageIndex(nearest);
        targethorizontal_ = posList_[static_cast<size_t>(nearest)];
    } else {
        engine::Log::Warning("由于目标页码和子预制数量不匹配，不做操作：" + Number(nearest) +
                             "---子预制数量：" + Number(mChildCount));
    }
    isDrag_ = false;
    startTime_ = 0.0f;
    stopMove_ = false;
}

void PageView::Update() {
    if (!mInit_ || isDrag_ || stopMove_) return;
    engine::ScrollRect* scroll = rect_.Get();
    if (!scroll) return;
    startTime_ += engine::Time::DeltaTime();
    const float t = startTime_ * smooting;
    // Read anew each frame, so t is a share of the distance still left. With smooting 4 and frames
    // of 0.1 s, t is 0.4, 0.8, 1.2 and a move from 0 to 1 passes 0.4 and 0.88, then lands exactly
    // on 1 and stops.
    const float from = scroll->HorizontalNormalizedPosition();
    scroll->SetHorizontalNormalizedPosition(from + (targethorizontal_ - from) * std::clamp(t, 0.0f, 1.0f));
    if (t >= 1.0f) stopMove_ = true;
}

void RegisterPageViewPrefabTypes() {
    engine::ComponentRegistry::Register<PageView>("PageView",
                                                  [](PageView& v, const engine::PropertyReader& p) {
                                                      // The current value serves as the fallback, so a
                                                      // property left out keeps its default.
                                                      v.smooting = p.Float("smooting", v.smooting);
                                                      v.sensitivity = p.Float("sensitivity", v.sensitivity);
                                                  });
}

}  // namespace QV
