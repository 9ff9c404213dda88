// Looping pager over a small ring of item objects reused for any number of pages: drags move the ring, items
// that leave one side wrap to the other and are rendered again, and a release eases the centre item to the
// middle.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace QV {

class QVPageView final : public engine::Behaviour {
    ENGINE_COMPONENT(QVPageView)
public:
    QVPageView() = default;
    QVPageView(const QVPageView& other) = default;

    std::function<void(int, engine::Transform*)> onItemRender;
    std::function<void()> onInitViewPage;
    std::vector<engine::Handle<engine::RectTransform>> m_Items;
    int TotalPageNum = 0;
    int PageIndex = 0;
    int CenterPageId = 0;
    int LeftPageId = 0;
    int LeftPageIndex = 0;
    float m_PivotX = 0.5f;
    // When set, the view adds its own pointer and drag entries to its event trigger at start.
    bool m_DisableDrag = true;

    bool AutoMoving() const { return autoMoving_; }
    float RectWidth() const { return mRectWidth_; }

    void OnPointerDown(engine::PointerEventData& data);
    void OnPointerUp(engine::PointerEventData& data);
    void OnBeginDrag(engine::PointerEventData& data);
    void OnDrag(engine::PointerEventData& data);
    void OnEndDrag(engine::PointerEventData& data);
    void StartToCenter(float speed);
    // A scripted swipe by one page towards the start or the end.
    void OnUpPage();
    void OnDownPage();
    void OnPageChange(int targetPage) { PageIndex = targetPage; }
    // Moves every item of the ring by dx, wrapping the ones that leave.
    void MoveRing(float dx);

    int LoopPageId(int value) const;
    int LoopPageIndex(int value) const { return LoopIndex(value, TotalPageNum); }
    static int LoopIndex(int idx, int total);
    static int LoopDiff(int center, int target, int total);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend void RegisterQVPageViewPrefabTypes();

    void RecordMove(float dx);
    void Settle();
    void StartSettle(int offsetPages);
    void SettleStep();
    float ItemX(int id) const;
    void SetItemX(int id, float x);

    // Ring links read from a prefab, found from each copy's own object when it wakes.
    std::vector<std::string> itemPaths_;
    std::vector<std::pair<int, float>> m_LastMove;
    bool autoMoving_ = false;
    float mRectWidth_ = 0.0f;
    engine::Vector3 mStartPos_;
    // Settling state.
    bool settling_ = false;
    float settleDistance_ = 0.0f, settleTotal_ = 0.0f, settleEnd_ = 0.0f, settleMoved_ = 0.0f;
    int settleTarget_ = 0;
};

// Registers "QVPageView": "m_PivotX", "m_DisableDrag" and "m_Items" (paths to the ring's items, in order);
// safe to call more than once.
void RegisterQVPageViewPrefabTypes();

}  // namespace QV
