// Ring pager: wrapping of items across the view's edges, the centre item's page, and the eased settle.
#include "framework/ui/QVPageView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/widgets/WidgetRef.h"
#include "framework/ui/GraphicRect.h"

namespace QV {

using engine::PointerEventData;

namespace {

// Slides a small ring of items sideways and reuses them as pages. Awake resolves the items and
// Start lays them out side by side; after that each shift goes through MoveRing, whether it comes
// from a drag, a scripted swipe or the ease after a release. MoveRing tracks the item and page at
// the left end (LeftPageId, LeftPageIndex) and in the middle (CenterPageId, PageIndex). Update
// runs the ease through SettleStep, and a press or drag stops it by clearing autoMoving_. Nothing
// moves while TotalPageNum is 0.
constexpr float kSecondsPerPage = 0.3f;
constexpr size_t kMoveRecords = 5;
constexpr float kSwipe[] = {13.0f, 49.8f, 93.1f, 67.1f, 93.1f, 86.6f, 101.7f, 108.2f, 49.8f, 30.3f};

}  // namespace

// The remainder of a negative number is negative in C++, so it is lifted by total: -1 of 5 gives
// -1, then 4. A total of 0 returns idx unchanged and avoids dividing by zero.
int QVPageView::LoopIndex(int idx, int total) {
    if (total == 0) return idx;
    const int m = idx % total;
    return m < 0 ? m + total : m;
}

int QVPageView::LoopPageId(int value) const {
    return LoopIndex(value, static_cast<int>(m_Items.size()));
}

// Signed shortest way round the ring: from 0 to 4 of 5, d is 4 and other is -1, so the result is
// -1. On a tie the other direction wins: from 0 to 2 of 4 gives -2.
int QVPageView::LoopDiff(int center, int target, int total) {
    const int d = target - center;
    const int other = d < 0 ? d + total : d - total;
    return std::abs(d) < std::abs(other) ? d : other;
}

void QVPageView::Awake() {
    // With no paths from a prefab, the items already in m_Items are kept.
    if (itemPaths_.empty()) return;
    m_Items.clear();
    for (const std::string& path : itemPaths_) {
        engine::GameObject* found = engine::WidgetPaths::Resolve(gameObject(), path);
        auto* rect = found ? found->GetComponent<engine::RectTransform>() : nullptr;
        // A missing item is left out so the ring never holds an empty slot.
        if (rect) {
            m_Items.emplace_back(rect);
        } else {
            engine::WidgetPaths::ReportMissing(gameObject(), path);
        }
    }
}

void QVPageView::Start() {
    if (!gameObject().GetComponent<engine::Graphic>()) gameObject().AddComponent<GraphicRect>();
    if (m_DisableDrag) {
        auto* trigger = gameObject().GetOrAddComponent<engine::EventTrigger>();
        // The callbacks hold a handle and test it before each call instead of capturing a bare
        // this.
        engine::Handle<QVPageView> self(this);
        using T = engine::EventTriggerType;
        trigger->Add(T::PointerDown, [self](PointerEventData& d) {
            if (self) self->OnPointerDown(d);
        });
        trigger->Add(T::PointerUp, [self](PointerEventData& d) {
            if (self) self->OnPointerUp(d);
        });
        trigger->Add(T::Drag, [self](PointerEventData& d) {
            if (self) self->OnDrag(d);
        });
        trigger->Add(T::BeginDrag, [self](PointerEventData& d) {
            if (self) self->OnBeginDrag(d);
        });
        trigger->Add(T::EndDrag, [self](PointerEventData& d) {
            if (self) self->OnEndDrag(d);
        });
    }
    // The width is read before the callback and the layout because both may depend on it. At width
    // 300 the items land at 0, 300 and 600. If it stays 0, StartSettle refuses to run.
    if (auto* own = gameObject().GetComponent<engine::RectTransform>()) mRectWidth_ = own->Size().x;
    if (onInitViewPage) onInitViewPage();
    for (size_t i = 0; i < m_Items.size(); ++i)
        SetItemX(static_cast<int>(i), mRectWidth_ * static_cast<float>(i));
}

float QVPageView::ItemX(int id) const {
    const engine::RectTransform* r = m_Items[static_cast<size_t>(id)].Get();
    return r ? r->LocalPosition().x : 0.0f;
}

void QVPageView::SetItemX(int id, float x) {
    engine::RectTransform* r = m_Items[static_cast<size_t>(id)].Get();
    if (!r) return;
    engine::Vector3 p = r->LocalPosition();
    p.x = x;
    r->SetLocalPosition(p);
}

void QVPageView::MoveRing(float dx) {
    const int n = static_cast<int>(m_Items.size());
    const int N = TotalPageNum;
    if (n == 0 || N == 0) return;
    const float w = mRectWidth_, p = m_PivotX;
    const bool right = dx >= 0;
    // The walk starts at the end the ring moves towards. A wrapped item is placed next to the item
    // at the opposite end, which has not moved yet, and gets its own dx when the walk reaches that
    // end. Walking the other way would leave the spacing off by dx.
    int i = right ? n - 1 : 0;
    int guard = 4 * n;  // each position wraps at most a few times per move
    while ((right ? i >= 0 : i < n) && guard-- > 0) {
        const int id = LoopPageId(LeftPageId + i);
        engine::RectTransform* item = m_Items[static_cast<size_t>(id)].Get();
        if (!item) {
            i += right ? -1 : 1;
            continue;
        }
        SetItemX(id, ItemX(id) + dx);
        if (right && item->OffsetMin().x > w * p) {
            SetItemX(id, ItemX(LeftPageId) - w);
            LeftPageId = LoopPageId(LeftPageId - 1);
            LeftPageIndex = LoopIndex(LeftPageIndex - 1, N);
            int page = (LeftPageIndex + i) % N - 1;
            if (page < 0) page = N - 1;
            if (onItemRender) onItemRender(page, item);
            continue;  // position i now names the next item
        }
        if (!right && item->OffsetMax().x < -(w * p)) {
            SetItemX(id, ItemX(LoopPageId(LeftPageId - 1)) + w);
            LeftPageId = LoopPageId(LeftPageId + 1);
            LeftPageIndex = LoopIndex(LeftPageIndex + 1, N);
            int page = (LeftPageIndex + i) % N + 1;
            if (page >= N) page = 0;
            if (onItemRender) onItemRender(page, item);
            continue;
        }
        const int d = (LeftPageIndex + i) % N;
        // An item becomes the centre once it is within w * p of the middle: at width 400 and pivot
        // 0.5, closer than 200. The check against PageIndex keeps the page from being rendered
        // again on each small move.
        if (d != PageIndex && std::fabs(ItemX(id)) < w * p) {
            PageIndex = d;
            CenterPageId = id;
            if (onItemRender) onItemRender(d, item);
        }
        i += right ? -1 : 1;
    }
}

void QVPageView::RecordMove(float dx) {
    const int frame = engine::Time::FrameCount();
    if (!m_LastMove.empty() && m_LastMove.back().first == frame) return;
    m_LastMove.emplace_back(frame, dx);
    if (m_LastMove.size() > kMoveRecords) m_LastMove.erase(m_LastMove.begin());
}

void QVPageView::Settle() {
    m_LastMove.clear();
    StartSettle(0);
}

void QVPageView::StartToCenter(float) {
    StartSettle(0);
}

void QVPageView::StartSettle(int k) {
    // One ease runs at a time, and a positive width is needed for the division below.
    if (autoMoving_ || m_Items.empty() || mRectWidth_ <= 0.0f) return;
    autoMoving_ = true;
    // The time grows with the distance: at width 400 with the centre item at 100 and k of 0, the
    // distance is -100 and the ease takes 100 / 400 * 0.3 = 0.075 s.
    settleDistance_ = -ItemX(CenterPageId) - mRectWidth_ * static_cast<float>(k);
    settleTotal_ = std::fabs(settleDistance_) / mRectWidth_ * kSecondsPerPage;
    settleEnd_ = engine::Time::TimeSinceStart() + settleTotal_;
    settleTarget_ = LoopPageIndex(PageIndex + k);
    settleMoved_ = 0.0f;
    settling_ = true;
    SettleStep();
}

void QVPageView::SettleStep() {
    const float now = engine::Time::TimeSinceStart();
    if (now < settleEnd_ && autoMoving_ && settleTotal_ > 0.0f) {
        // r falls from 1 to 0, so the ring starts fast and slows down: at half time r is 0.5 and
        // 0.75 of the distance is covered. MoveRing takes a step, not a position, hence the
        // subtraction of settleMoved_.
        const float r = (settleEnd_ - now) / settleTotal_;
        const float position = settleDistance_ * std::clamp(1.0f - r * r, 0.0f, 1.0f);
        MoveRing(position - settleMoved_);
        settleMoved_ = position;
        return;
    }
    // Removes what is left after the last frame, but only if the expected page is still in the
    // middle. An ease stopped by a press skips this and stays where it was.
    if (PageIndex == settleTarget_ && autoMoving_) MoveRing(-ItemX(CenterPageId));
    autoMoving_ = false;
    settling_ = false;
}

void QVPageView::Update() {
    if (settling_) SettleStep();
}

void QVPageView::OnPointerDown(PointerEventData&) {
    if (TotalPageNum < 2) return;
    autoMoving_ = false;
}

void QVPageView::OnBeginDrag(PointerEventData& data) {
    if (TotalPageNum < 2) return;
    autoMoving_ = false;
    mStartPos_ = {data.position.x, data.position.y, 0};
}

void QVPageView::OnDrag(PointerEventData& data) {
    if (TotalPageNum < 2) return;
    const float diff = data.position.x - mStartPos_.x;
    // Drags stop at the first and last page even though the ring itself wraps. The direction is
    // measured from where the drag began, not from the latest delta.
    if (PageIndex == 0 && diff >= 0) return;
    if (PageIndex == TotalPageNum - 1 && diff <= 0) return;
    RecordMove(data.delta.x);
    MoveRing(data.delta.x);
    autoMoving_ = false;
}

void QVPageView::OnEndDrag(PointerEventData& data) {
    if (TotalPageNum < 2) return;
    // A release can arrive both here and in OnPointerUp. The first one to start an ease sets
    // autoMoving_, and the second then leaves it running.
    if (!autoMoving_) {
        RecordMove(data.delta.x);
        Settle();
    }
    mStartPos_ = {};
}

void QVPageView::OnPointerUp(PointerEventData& data) {
    if (TotalPageNum < 2) return;
    if (!autoMoving_) {
        if (data.IsPointerMoving()) RecordMove(data.delta.x);
        Settle();
    }
}

void QVPageView::OnUpPage() {
    // The steps add up to 692.7 to the left. In a view 1000 wide with pivot 0.5, the next item
    // ends 307.3 from the middle, which already makes it the centre, and Settle covers the rest.
    for (float dx : kSwipe) {
        RecordMove(-dx);
        MoveRing(-dx);
    }
    RecordMove(-6.5f);
    Settle();
}

void QVPageView::OnDownPage() {
    for (float dx : kSwipe) {
        RecordMove(dx);
        MoveRing(dx);
    }
    RecordMove(6.5f);
    Settle();
}

void RegisterQVPageViewPrefabTypes() {
    engine::ComponentRegistry::Register<QVPageView>(
        "QVPageView", [](QVPageView& v, const engine::PropertyReader& p) {
            v.m_PivotX = p.Float("m_PivotX", v.m_PivotX);
            v.m_DisableDrag = p.Bool("m_DisableDrag", v.m_DisableDrag);
            v.itemPaths_ = p.Strings("m_Items", v.itemPaths_);
        });
}

}  // namespace QV
