// Recycling grid list: line arithmetic, pool growth and the per-line rebinding of item objects.
#include "framework/ui/ScrollList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/ui/widgets/WidgetRef.h"

namespace QV {

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

namespace {

// Shows a long list with a small pool of objects, each carrying the data index it shows as its
// object name. Awake finds the template and the content, Start measures the view, SetItem fits the
// item size, and ReBuild works out the pool size and the first position. SetChildCount then grows
// the pool and sizes the content. UpdateRectItem does the recycling: objects whose name lies
// outside the current window of indices are handed to indices that have none. A count set before
// the first build is only stored.
int NameToIndex(const std::string& name) {
    int value = -1;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number: "12" gives 12, while "12x" or an empty name gives -1, which
    // lies below every window and so marks the object as free.
    if (ec != std::errc() || ptr != name.data() + name.size()) return -1;
    return value;
}

std::string IndexToName(int index) {
    // The longest 32-bit value, -2147483648, takes 11 characters. to_chars writes no terminator,
    // so the string is built from the range.
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, index);
    (void)ec;
    return std::string(buf, ptr);
}

// Rounds up for a of 0 or more and b of at least 1: 7 items at 3 per line give 9 / 3 = 3 lines,
// and 0 items give 0.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

void ScrollList::Awake() {
    if (!itemPath_.empty()) {
        engine::GameObject* found = engine::WidgetPaths::Resolve(gameObject(), itemPath_);
        if (!found) engine::WidgetPaths::ReportMissing(gameObject(), itemPath_);
        item_ = found;
    }
    items_.clear();
    hideIdxItems_.clear();
    contains_.clear();
    outOfContains_.clear();
    scrollRect_ = gameObject().GetComponent<engine::ScrollRect>();
    if (engine::ScrollRect* scroll = scrollRect_.Get()) {
        if (RectTransform* content = scroll->Content()) {
            // Anchors and pivot sit in the top left corner, so the content's position is its
            // scroll offset: y grows as a vertical list scrolls on, x falls below 0 as a
            // horizontal one does. CurrentLine and the jumps count on these signs.
            content->SetAnchorMin({0, 1});
            content->SetAnchorMax({0, 1});
            content->SetPivot({0, 1});
            content_ = content;
        }
    }
}

void ScrollList::Start() {
    // Set before anything is built, because ReBuild returns at once while it is false.
    started_ = true;
    if (maxPerLine_ == 0) maxPerLine_ = 1;
    engine::ScrollRect* scroll = scrollRect_.Get();
    if (!scroll || !Content()) {
        engine::Log::Info("ScrollRect " + gameObject().Name() + " Has No Content, Please Check And Retry.");
        return;
    }
    RectTransform* view = scroll->Viewport();
    // A viewport of zero width counts as unmeasured, and the list's own rectangle is used in its
    // place. This has to come before SetItem, which fits the items to viewPort_.
    if (view && view->Size().x != 0.0f) {
        viewPort_ = view->Size();
    } else if (RectTransform* own = gameObject().GetComponent<RectTransform>()) {
        viewPort_ = own->Size();
    }
    if (item_) {
        SetItem(item_.Get());
    } else {
        ReBuild();
    }
    if (onInitScrollList) onInitScrollList();
}

// Only the layout is rebuilt; item size and spacing stay as the last SetItem left them. Values
// below 1 are stored but act as 1 through PerLine.
void ScrollList::SetMaxPerLine(int max) {
    maxPerLine_ = max;
    ReBuild();
}

void ScrollList::SetViewPort(Vector2 size) {
    // Differences under about 0.00001 units are ignored, since a rebuild scrolls the list back to
    // its start.
    if ((size - viewPort_).SqrMagnitude() < 1e-10f) return;
    viewPort_ = size;
    ReBuild();
}

void ScrollList::AddCell(int64_t hashCode, UICell* cell) {
    // An existing entry for the key is kept. OnCellForRowAtIndex looks cells up by the item
    // object's InstanceId, so hashCode has to be that id to be found.
    listCells_.try_emplace(hashCode, cell);
}

Vector2 ScrollList::ContentSize() const {
    const RectTransform* content = Content();
    return content ? content->Size() : Vector2{};
}

void ScrollList::SetItem(engine::GameObject* child) {
    if (!child) return;
    item_ = child;
    if (RectTransform* r = child->GetComponent<RectTransform>()) {
        r->SetAnchorMin({0, 1});
        r->SetAnchorMax({0, 1});
        r->SetPivot({0, 1});
        r->SetAnchoredPosition({0, 0});
        // The size is read from the template on each call and the fitted result goes only to
        // itemSize_, so fitting again starts from the template's own size.
        itemSize_ = r->Size();
    }
    const int L = PerLine();
    float& W = itemSize_.x;
    float& H = itemSize_.y;
    if (arrangement == Arrangement::Vertical) {
        // The width each item may take once margins and gaps are off: a 320 wide view with 3 per
        // line, gaps of 10 and no margins leaves (320 - 20) / 3 = 100.
        const float room =
            (viewPort_.x - columuSpace * static_cast<float>(L - 1) - marginLeft - marginRight) /
            static_cast<float>(L);
        if (L < 2) {
            // A single column is only narrowed; its height stays.
            if (W > room) W = room;
        } else if (isAutoLayout_) {
            if (W > room) {
                // H is scaled first because the ratio needs the old W: 120 x 60 with room for 100
                // becomes 100 x 50.
                H *= room / W;
                W = room;
            } else if (W < room) {
                // Narrow items keep their size and the gaps take up the rest: three items of 80 in
                // 320 give (320 - 240) / 2 = 40. The field is overwritten, and a repeat with the
                // same sizes finds room equal to W and changes nothing.
                columuSpace = (viewPort_.x - W * static_cast<float>(L) - marginLeft - marginRight) /
                              static_cast<float>(L - 1);
            }
        }
    } else {
        const float room = (viewPort_.y - rowSpace * static_cast<float>(L - 1) - marginTop - marginBottom) /
                           static_cast<float>(L);
        if (L < 2) {
            if (H > room) H = room;
        } else if (isAutoLayout_) {
            if (H > room) {
                W *= room / H;
                H = room;
            } else if (H < room) {
                rowSpace = (viewPort_.y - H * static_cast<float>(L) - marginTop - marginBottom) /
                           static_cast<float>(L - 1);
            }
        }
    }
    ReBuild();
}

void ScrollList::ReBuild() {
    engine::ScrollRect* scroll = scrollRect_.Get();
    RectTransform* content = Content();
    // Before Start neither the view nor the template is measured: Start builds with what was set by then.
    if (!started_ || !scroll || !content || !item_) return;
    // Only the handles are dropped. The objects stay under the content, hidden, and CreateItem
    // takes them up again by child position before it makes new copies.
    items_.clear();
    for (int i = 0; i < static_cast<int>(content->ChildCount()); ++i)
        content->GetChild(i)->gameObject().SetActive(false);

    const int L = PerLine();
    const float fl = static_cast<float>(L);
    const float W = itemSize_.x, H = itemSize_.y;
    if (arrangement == Arrangement::Vertical) {
        const int visible = static_cast<int>(std::floor((viewPort_.y + H) / (H + rowSpace)));
        totalCount_ = visible + 1;
        float x = marginLeft;
        const float span = W * fl + columuSpace * (fl - 1.0f);
        // Centres the whole line: three items of 80 with gaps of 10 span 260, so in a 320 wide
        // view x starts at 160 - 130 = 30. startPos_ is set only in ReBuild, so a changed margin
        // or alignment needs another one.
        if (horizontalAlign == HorizontalAlign::Middle) x = viewPort_.x * 0.5f - span * 0.5f;
        if (horizontalAlign == HorizontalAlign::Right) x = viewPort_.x - marginRight - span;
        startPos_ = {x, -marginTop};
    } else if (arrangement == Arrangement::Horizontal) {
        const int visible = static_cast<int>(std::floor((viewPort_.x + W) / (W + columuSpace)));
        totalCount_ = visible + 1;
        const float span = H * fl + rowSpace * (fl - 1.0f);
        startPos_ = {marginLeft, -marginTop};
        if (verticalAlign == VerticalAlign::Middle) {
            startPos_.y = -(viewPort_.y * 0.5f - span * 0.5f);
            if (horizontalCenter_ && childCount_ < visible) {
                const float n = static_cast<float>(childCount_);
                startPos_.x = viewPort_.x * 0.5f - (W * n + columuSpace * (n - 1.0f)) * 0.5f;
            }
        } else if (verticalAlign == VerticalAlign::Bottom) {
            startPos_.y = -(viewPort_.y - marginBottom - span);
        }
    } else {
        // A pool size of 0 makes SetChildCount stop after storing the count.
        totalCount_ = 0;
    }
    // Passes the stored count back in to refill the emptied pool; it needs totalCount_ and
    // startPos_ from above.
    SetChildCount(childCount_);
    BackTop();
    // The callback holds a handle instead of this, so an event arriving after the list is gone
    // does nothing.
    engine::Handle<ScrollList> self(this);
    scroll->onValueChanged.Assign([self](Vector2 v) {
        if (ScrollList* list = self.Get()) list->OnScroll(v);
    });
}

void ScrollList::PlaceItem(Transform& t, int index) const {
    const int L = PerLine();
    const int line = index / L, slot = index % L;
    const float W = itemSize_.x, H = itemSize_.y;
    Vector2 offset;
    if (arrangement == Arrangement::Vertical) {
        offset = {static_cast<float>(slot) * (W + columuSpace), -static_cast<float>(line) * (H + rowSpace)};
    } else {
        offset = {static_cast<float>(line) * (W + columuSpace), -static_cast<float>(slot) * (H + rowSpace)};
    }
    if (auto* r = dynamic_cast<RectTransform*>(&t)) r->SetAnchoredPosition(startPos_ + offset);
}

void ScrollList::SetChildCount(int value, bool /*forceRender*/) {
    const int previous = childCount_;
    childCount_ = value < 0 ? 0 : value;
    if (totalCount_ <= 0) return;
    const int L = PerLine();
    // The pool stops at the smaller of the item count and totalCount_ full lines; it never shrinks
    // here, and surplus objects are hidden by UpdateRectItem.
    while (static_cast<int>(items_.size()) < value && static_cast<int>(items_.size()) < totalCount_ * L) {
        const int index = static_cast<int>(items_.size());
        CreateItem(index);
        if (Transform* t = items_.back().Get()) PlaceItem(*t, index);
    }
    RectTransform* content = Content();
    if (!content) return;
    const int lines = CeilDiv(childCount_, L);
    const float fl = static_cast<float>(lines);
    if (arrangement == Arrangement::Vertical) {
        const float height = marginTop + marginBottom + itemSize_.y * fl + rowSpace * (fl - 1.0f) +
                             static_cast<float>(AddContentY);
        content->SetSizeDelta({viewPort_.x, height});
        Vector2 pos = content->AnchoredPosition();
        // Pulls the content back when a shorter list would leave the view past its end: at height
        // 600, view 450 and position 300, it moves to 150. The horizontal branch mirrors this with
        // negative x.
        if (height > viewPort_.y && pos.y > height - viewPort_.y)
            content->SetAnchoredPosition({pos.x, height - viewPort_.y});
    } else if (arrangement == Arrangement::Horizontal) {
        const float width = marginLeft + marginRight + itemSize_.x * fl + columuSpace * (fl - 1.0f);
        content->SetSizeDelta({width, viewPort_.y + static_cast<float>(AddContentY)});
        Vector2 pos = content->AnchoredPosition();
        if (width > viewPort_.x && pos.x < viewPort_.x - width)
            content->SetAnchoredPosition({viewPort_.x - width, pos.y});
    }
    UpdateRectItem(CurrentLine(), true);
    // Runs when a built list goes from no items to some, so emptying and refilling it triggers the
    // callback again.
    if (value >= 1 && previous == 0 && onFirstInitScrollList) onFirstInitScrollList();
}

void ScrollList::CreateItem(int index) {
    RectTransform* content = Content();
    Transform* t = nullptr;
    if (index < static_cast<int>(content->ChildCount())) {
        t = content->GetChild(index);
    } else {
        engine::GameObject* copy = engine::GameObject::Instantiate(*item_.Get(), content, false);
        t = &copy->transform();
        t->SetLocalScale({1, 1, 1});
    }
    // The name is the record of which index the object shows, so a reused child must lose its old
    // one before UpdateRectItem reads it.
    t->gameObject().SetName(IndexToName(index));
    items_.push_back(t);
    if (auto* r = dynamic_cast<RectTransform*>(t)) r->SetSizeDelta(itemSize_);
}

int ScrollList::CurrentLine() const {
    const RectTransform* content = Content();
    if (!content) return 0;
    float p = 0, step = 1;
    if (arrangement == Arrangement::Vertical) {
        p = content->AnchoredPosition().y - marginTop + rowSpace;
        step = itemSize_.y + rowSpace;
    } else if (arrangement == Arrangement::Horizontal) {
        p = -content->AnchoredPosition().x - marginLeft + columuSpace;
        step = itemSize_.x + columuSpace;
    } else {
        return 0;
    }
    if (p < 0 || step <= 0) return 0;
    return static_cast<int>(std::floor(p / step));
}

void ScrollList::UpdateRectItem(int line, bool force) {
    if (line < 0) return;
    const int L = PerLine();
    startIndex_ = line * L;
    endIndex_ = std::min((line + totalCount_) * L, childCount_);
    for (size_t pos = 0; pos < items_.size(); ++pos) {
        Transform* t = items_[pos].Get();
        if (!t) continue;
        const int i = NameToIndex(t->gameObject().Name());
        if (i < startIndex_ || i >= endIndex_) {
            outOfContains_.push_back(static_cast<int>(pos));
            t->gameObject().SetActive(false);
        } else {
            // Remembers objects that were hidden but already carry a wanted index; they would
            // otherwise reappear without a render, and forceRender_ asks for one.
            if (!t->gameObject().ActiveSelf()) hideIdxItems_.insert(i);
            t->gameObject().SetActive(true);
            contains_[i] = static_cast<int>(pos);
        }
    }
    size_t nextFree = 0;
    for (int i = startIndex_; i < endIndex_; ++i) {
        auto found = contains_.find(i);
        if (found == contains_.end()) {
            // With no free object left, the index stays without one in this pass.
            if (nextFree >= outOfContains_.size()) continue;
            Transform* t = items_[static_cast<size_t>(outOfContains_[nextFree++])].Get();
            if (!t) continue;
            t->gameObject().SetActive(true);
            PlaceItem(*t, i);
            SetSibling(*t, i, line);
            // Activated, placed and renamed before the callbacks, so they see the object in its
            // final state.
            t->gameObject().SetName(IndexToName(i));
            if (onItemRender) onItemRender(i, t);
            OnCellForRowAtIndex(i, *t);
        } else if (force || (forceRender_ && hideIdxItems_.count(i) > 0)) {
            Transform* t = items_[static_cast<size_t>(found->second)].Get();
            if (!t) continue;
            SetSibling(*t, i, line);
            if (onItemRender) onItemRender(i, t);
            OnCellForRowAtIndex(i, *t);
        }
    }
    // Stored after the loop because SetSibling compares the new line with the previous one to tell
    // the scroll direction.
    scrollLineIndex_ = line;
    hideIdxItems_.clear();
    contains_.clear();
    outOfContains_.clear();
}

void ScrollList::SetSibling(Transform& t, int index, int line) const {
    if (!isSort_) return;
    // Scrolling back puts the item at its offset in the window, so index 5 in a window starting at
    // 4 becomes child 1. Otherwise items go last in ascending order, which leaves a fully forced
    // pass sorted.
    if (line < scrollLineIndex_) {
        t.SetSiblingIndex(index - startIndex_);
    } else {
        t.SetAsLastSibling();
    }
}

void ScrollList::OnCellForRowAtIndex(int index, Transform& t) {
    if (!onCellForRowAtIndexPath) return;
    const int64_t key = t.gameObject().InstanceId();
    UICell* cell = nullptr;
    auto found = listCells_.find(key);
    if (found != listCells_.end()) cell = found->second.Get();
    // An object without a cell is searched again on each render, so a UICell added later is still
    // found; until then the callback gets null.
    if (!cell) {
        cell = t.gameObject().GetComponent<UICell>();
        listCells_[key] = cell;
    }
    onCellForRowAtIndexPath(index, &t, cell);
}

void ScrollList::OnScroll(Vector2) {
    const int line = CurrentLine();
    // Movement within one line needs no rebinding, as the pool already covers the lines that can
    // touch the view.
    if (line != scrollLineIndex_) UpdateRectItem(line, false);
}

void ScrollList::RefreshViewItem() {
    UpdateRectItem(CurrentLine(), true);
}

void ScrollList::BackTop() {
    if (RectTransform* content = Content()) content->SetAnchoredPosition({0, 0});
    UpdateRectItem(0, true);
}

void ScrollList::BackBottom() {
    RectTransform* content = Content();
    if (!content) return;
    const Vector2 size = content->Size();
    if (arrangement == Arrangement::Vertical) {
        content->SetAnchoredPosition({0, size.y - viewPort_.y});
    } else if (arrangement == Arrangement::Horizontal) {
        content->SetAnchoredPosition({viewPort_.x - size.x, 0});
    }
    // The first line that lets the pool end one line past the last item: 20 lines with a pool of 6
    // give 15. A negative result, when all lines fit in the pool, is ignored by UpdateRectItem.
    UpdateRectItem(CeilDiv(childCount_, PerLine()) + 1 - totalCount_, true);
}

void ScrollList::JumpToViewItem(int index, bool /*ani*/) {
    engine::ScrollRect* scroll = scrollRect_.Get();
    const int L = PerLine();
    const int lines = CeilDiv(childCount_, L);
    if (!scroll || lines == 0) return;
    const float ratio = static_cast<float>(index / L) / static_cast<float>(lines);
    if (arrangement == Arrangement::Vertical) {
        scroll->SetVerticalNormalizedPosition(1.0f - ratio);
    } else if (arrangement == Arrangement::Horizontal) {
        scroll->SetHorizontalNormalizedPosition(ratio);
    }
}

void ScrollList::JumpToViewItem(int index, float align) {
    RectTransform* content = Content();
    if (!content) return;
    align = std::clamp(align, 0.0f, 1.0f);
    const float line = static_cast<float>(index / PerLine());
    const Vector2 size = content->Size();
    if (arrangement == Arrangement::Vertical) {
        const float step = itemSize_.y + rowSpace;
        float y = marginTop + step * line + align * (step - viewPort_.y);
        y = y < 0 ? 0 : std::min(y, size.y - viewPort_.y);
        content->SetAnchoredPosition({0, y});
    } else if (arrangement == Arrangement::Horizontal) {
        const float step = itemSize_.x + columuSpace;
        float x = -(marginLeft + step * line + align * (step - viewPort_.x));
        x = x < viewPort_.x - size.x ? viewPort_.x - size.x : std::min(x, 0.0f);
        content->SetAnchoredPosition({x, 0});
    }
    UpdateRectItem(CurrentLine(), true);
}

// The index is only checked, and the count grows by one. The caller changes its own data first;
// the forced pass in SetChildCount then renders the visible entries again.
void ScrollList::AddChild(int index) {
    if (index < 0) return;
    startIndex_ = PerLine() * scrollLineIndex_;
    endIndex_ = PerLine() * (scrollLineIndex_ + totalCount_);
    SetChildCount(childCount_ + 1);
}

void ScrollList::RemoveChild(int index) {
    if (index < 0 || index >= childCount_) return;
    startIndex_ = PerLine() * scrollLineIndex_;
    endIndex_ = PerLine() * (scrollLineIndex_ + totalCount_);
    SetChildCount(childCount_ - 1);
}

void ScrollList::SetCutContentPosition(Vector2 pos) {
    // Moves the content without rebinding items here; RefreshViewItem does that at once.
    if (RectTransform* content = Content()) content->SetAnchoredPosition(pos);
}

Vector2 ScrollList::GetCutContentPosition() const {
    const RectTransform* content = Content();
    return content ? content->AnchoredPosition() : Vector2{};
}

void ScrollList::ReSize(Vector2 nsize) {
    // Gaps widened by an earlier fit would reduce the room per item, so SetItem starts from none
    // and works them out again.
    columuSpace = 0;
    if (engine::ScrollRect* scroll = scrollRect_.Get()) {
        RectTransform* view = scroll->Viewport();
        if (view && view->Size().x != 0.0f) viewPort_ = view->Size();
    }
    if (engine::GameObject* tmpl = item_.Get()) {
        // A zero size keeps the template's own and only fits it to the view again.
        if (nsize.x != 0.0f || nsize.y != 0.0f) {
            if (RectTransform* r = tmpl->GetComponent<RectTransform>()) r->SetSizeDelta(nsize);
        }
        SetItem(tmpl);
    }
}

std::vector<Transform*> ScrollList::Items() const {
    std::vector<Transform*> out;
    // Destroyed objects stay in the result as null, so positions match the pool.
    for (const auto& h : items_) out.push_back(h.Get());
    return out;
}

namespace {

// An enum written by name or by its number.
int ReadEnum(const engine::PropertyReader& p, std::string_view key,
             std::initializer_list<std::string_view> names, int fallback) {
    if (!p.Has(key)) return fallback;
    const nlohmann::json* v = p.Raw(key);
    if (v->is_number_integer()) {
        const auto n = v->get<std::int64_t>();
        // The range is checked on 64 bits before narrowing, so a huge number cannot wrap into a
        // valid choice.
        if (n >= 0 && n < static_cast<std::int64_t>(names.size())) return static_cast<int>(n);
        p.Error(key, "out of range");
        return fallback;
    }
    return p.Choice(key, names, fallback);
}

}  // namespace

void RegisterScrollListPrefabTypes() {
    engine::ComponentRegistry::Register<ScrollList>(
        "ScrollList", [](ScrollList& s, const engine::PropertyReader& p) {
            s.AddContentY = p.Int("AddContentY", s.AddContentY);
            s.isAutoLayout_ = p.Bool("mIsAutoLayout", s.isAutoLayout_);
            // Names are listed in the order of the enum's values, since a number is cast directly.
            // Missing keys keep the component's current value.
            s.arrangement = static_cast<ScrollList::Arrangement>(
                ReadEnum(p, "arrangement", {"Horizontal", "Vertical"}, static_cast<int>(s.arrangement)));
            s.rowSpace = p.Float("rowSpace", s.rowSpace);
            s.columuSpace = p.Float("columuSpace", s.columuSpace);
            s.horizontalAlign = static_cast<ScrollList::HorizontalAlign>(ReadEnum(
                p, "horizontalAlign", {"Left", "Middle", "Right"}, static_cast<int>(s.horizontalAlign)));
            s.verticalAlign = static_cast<ScrollList::VerticalAlign>(
                ReadEnum(p, "verticalAlign", {"Top", "Middle", "Bottom"}, static_cast<int>(s.verticalAlign)));
            s.marginTop = p.Float("marginTop", s.marginTop);
            s.marginBottom = p.Float("marginBottom", s.marginBottom);
            s.marginLeft = p.Float("marginLeft", s.marginLeft);
            s.marginRight = p.Float("marginRight", s.marginRight);
            s.forceRender_ = p.Bool("mForceRender", s.forceRender_);
            s.horizontalCenter_ = p.Bool("mHorizontalCenter", s.horizontalCenter_);
            s.isSort_ = p.Bool("mIsSort", s.isSort_);
            s.maxPerLine_ = p.Int("maxPerLine", s.maxPerLine_);
            // A negative count is reported and becomes 0, which Start turns into 1.
            if (s.maxPerLine_ < 0) {
                p.Error("maxPerLine", "below 0");
                s.maxPerLine_ = 0;
            }
            if (p.Has("item")) s.itemPath_ = p.String("item");
        });
}

}  // namespace QV
