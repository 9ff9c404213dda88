// Recycling grid lists: start-index arithmetic and the pairing of leaving and entering entries on a scroll.
#include "framework/ui/RecyclingGridList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"

namespace QV {

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

namespace {

// Shows a long list through a fixed pool of item objects under the scroll content. Init sizes the
// pool and finds the objects, SetOffset sets the gaps, and InitList or Refresh then sizes the
// content and fills the first window; the gaps must be set before that, since the content size
// includes them. On each scroll event OnValueChange works out the new window and hands items that
// left it to the indices that entered. itemIndex_ records which item shows which index and must
// match what SetItem last placed.
std::string IndexName(int index) {
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, index);
    (void)ec;
    return std::string(buf, ptr);
}

// Anchors and pivot at the top left make positions count from that corner, which is why GetPos
// returns y values of zero or below.
void TopLeft(RectTransform& r) {
    r.SetAnchorMin({0, 1});
    r.SetAnchorMax({0, 1});
    r.SetPivot({0, 1});
}

}  // namespace

void RecyclingGridList::Init(int width, int heigh, int column, int row) {
    itemWidth = width;
    itemHeight = heigh;
    columnCount = column;
    rowCount = row;
    InitData();
}

void RecyclingGridList::InitData() {
    // The larger count gets two spare lines, and equal counts widen the columns: 3 columns by 5
    // rows become 3 by 7, so 21 items. The change is made to the stored counts, and each run adds
    // another scroll listener, so run this once per list.
    if (columnCount < rowCount) {
        rowCount += 2;
    } else {
        columnCount += 2;
    }
    createCount_ = rowCount * columnCount;
    if (createCount_ <= 0) {
        engine::Log::Error("横纵不能为0！");
        return;
    }
    scrollRect_ = gameObject().GetComponent<engine::ScrollRect>();
    if (engine::ScrollRect* scroll = scrollRect_.Get()) {
        engine::Handle<RecyclingGridList> self(this);
        scroll->onValueChanged.Add([self](Vector2 v) {
            if (RecyclingGridList* list = self.Get()) list->OnValueChange(v);
        });
    }
    if (vertical_) {
        rectWidth_ = itemWidth * columnCount;
    } else {
        rectHeigh_ = itemHeight * rowCount;
    }
    if (Transform* content = transform().Find("Viewport/Content")) {
        if (auto* r = dynamic_cast<RectTransform*>(content)) {
            r->SetPivot({0, 1});
            itemParent_ = r;
        }
    }
    if (Transform* item = transform().Find("Viewport/item")) {
        // The template stays hidden and serves only as the source for clones in GetItem.
        item->gameObject().SetActive(false);
        if (auto* r = dynamic_cast<RectTransform*>(item)) TopLeft(*r);
        itemObj_ = &item->gameObject();
    }
    if (auto* own = gameObject().GetComponent<RectTransform>()) maskSize_ = own->Size();
}

void RecyclingGridList::SetOffset(int x, int y) {
    offsetX = x;
    offsetY = y;
    // The full extent of a line: every item plus the gaps between them.
    if (vertical_) {
        rectWidth_ = itemWidth * columnCount + x * (columnCount - 1);
    } else {
        rectHeigh_ = itemHeight * rowCount + y * (rowCount - 1);
    }
}

void RecyclingGridList::SizeContent(int count) {
    const int per = std::max(PerLine(), 1);
    // Rounds up to whole lines: 10 items at 3 per line need 4, and with height 100 and gap 10 the
    // content is 430 high. An empty list would give minus one gap, which the max turns into 0.
    const int lines = (count + per - 1) / per;
    if (vertical_) {
        rectHeigh_ = std::max(itemHeight * lines + offsetY * (lines - 1), 0);
    } else {
        rectWidth_ = std::max(itemWidth * lines + offsetX * (lines - 1), 0);
    }
    if (RectTransform* content = itemParent_.Get()) {
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(rectWidth_));
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(rectHeigh_));
    }
}

float RecyclingGridList::ScrollDistance() const {
    const RectTransform* content = itemParent_.Get();
    if (!content) return 0.0f;
    const Vector2 pos = content->AnchoredPosition();
    // Vertical content moves up with growing y, horizontal content moves left with falling x; the
    // sign flip makes both distances grow from 0.
    return vertical_ ? pos.y : -pos.x;
}

void RecyclingGridList::InitList(int count, UpdateListItemEvent callback) {
    updateItem_ = std::move(callback);
    listCount_ = count;
    RectTransform* content = itemParent_.Get();
    if (content) content->SetAnchoredPosition3D({0, 0, 0});
    SizeContent(count);
    startIndex_ = 0;
    showCount_ = std::min(createCount_, count);
    itemIndex_.clear();
    for (int i = 0; i < showCount_; ++i) SetItem(GetItem(i), i);
    if (content) ShowListCount(*content, showCount_);
}

// Unlike InitList, this keeps the scroll position and refills the window found there.
void RecyclingGridList::Refresh(int count, UpdateListItemEvent callback) {
    updateItem_ = std::move(callback);
    SizeContent(count);
    listCount_ = count;
    showCount_ = std::min(createCount_, count);
    itemIndex_.clear();
    RectTransform* content = itemParent_.Get();
    if (count == 0) {
        if (content) ShowListCount(*content, 0);
        return;
    }
    int start = 0, end = count - 1;
    if (createCount_ < count) {
        start = GetStartIndex(ScrollDistance());
        // Near the end the window is pulled back to stay full: with 21 items, 100 entries and a
        // start of 81, it becomes 79 to 99.
        if (start + createCount_ >= count) {
            start = count - createCount_;
            end = count - 1;
        } else {
            end = start + createCount_ - 1;
        }
    }
    startIndex_ = start;
    endIndex_ = end;
    lastStartIndex_ = start;
    if (end < start) {
        engine::Log::Error("列表有问题！");
        return;
    }
    SetItem(GetItem(0), start);
    for (int i = start + 1; i <= end; ++i) SetItem(GetItem(i - start), i);
    if (content) ShowListCount(*content, showCount_);
}

Transform* RecyclingGridList::GetItem(int index) {
    RectTransform* content = itemParent_.Get();
    if (!content) return nullptr;
    Transform* t = nullptr;
    // Existing children are reused before anything is cloned, so repeated fills do not grow the
    // pool. Null comes back without content or template, and SetItem ignores it.
    if (index < static_cast<int>(content->ChildCount())) {
        t = content->GetChild(index);
    } else if (engine::GameObject* tmpl = itemObj_.Get()) {
        t = &engine::GameObject::Instantiate(*tmpl, content, false)->transform();
    } else {
        return nullptr;
    }
    t->gameObject().SetName(IndexName(index));
    if (t->Parent() != content) t->SetParent(content, false);
    t->SetLocalScale({1, 1, 1});
    return t;
}

void RecyclingGridList::SetItem(Transform* item, int index) {
    if (!item) return;
    itemIndex_[index] = item;
    const Vector2 pos = GetPos(index);
    if (auto* r = dynamic_cast<RectTransform*>(item)) r->SetAnchoredPosition3D({pos.x, pos.y, 0});
    item->gameObject().SetName(IndexName(index));
    // Called last, so the callback sees the item already positioned and named.
    if (updateItem_) updateItem_(item, index);
}

Vector2 RecyclingGridList::GetPos(int index) const {
    const float stepX = static_cast<float>(itemWidth + offsetX);
    const float stepY = static_cast<float>(itemHeight + offsetY);
    if (vertical_) {
        // Vertical lists fill row by row, horizontal ones column by column. With 3 columns and
        // steps of 100 by 50, index 7 is column 1 of row 2, at (100, -100).
        const int columns = std::max(columnCount, 1);
        return {static_cast<float>(index % columns) * stepX, -static_cast<float>(index / columns) * stepY};
    }
    const int rows = std::max(rowCount, 1);
    return {static_cast<float>(index / rows) * stepX, -static_cast<float>(index % rows) * stepY};
}

int RecyclingGridList::GetStartIndex(float s) const {
    const float size = static_cast<float>(vertical_ ? itemHeight : itemWidth);
    const float step = static_cast<float>(vertical_ ? itemHeight + offsetY : itemWidth + offsetX);
    if (s <= size || step <= 0.0f) return 0;
    const float extent = vertical_ ? static_cast<float>(rectHeigh_) - maskSize_.y
                                   : static_cast<float>(rectWidth_) - maskSize_.x;
    if (extent > s) {
        int k = static_cast<int>(s / step);
        if (std::fmod(s, step) <= 0.0f) k -= 1;  // an exact line boundary still shows the line before
        return k * PerLine();
    }
    return std::max(listCount_ - createCount_, 0);
}

void RecyclingGridList::ShowListCount(Transform& parent, int num) {
    // With fewer children than asked for, no active flag is touched.
    if (static_cast<int>(parent.ChildCount()) < num) return;
    for (int i = 0; i < static_cast<int>(parent.ChildCount()); ++i)
        parent.GetChild(i)->gameObject().SetActive(i < num);
}

Transform* RecyclingGridList::ItemAt(int index) const {
    auto found = itemIndex_.find(index);
    return found == itemIndex_.end() ? nullptr : found->second.Get();
}

void RecyclingGridList::OnValueChange(Vector2) {
    if (const RectTransform* content = itemParent_.Get()) curItemParentPos_ = content->AnchoredPosition();
    // A list that fits in the pool is fully placed already, so nothing is recycled.
    if (listCount_ <= createCount_) return;
    int start = GetStartIndex(ScrollDistance());
    int end = 0;
    if (start + createCount_ >= listCount_) {
        start = listCount_ - createCount_;
        end = listCount_ - 1;
    } else {
        end = start + createCount_ - 1;
    }
    startIndex_ = start;
    endIndex_ = end;
    // Scrolling within the same line leaves the start unchanged and ends here.
    if (start == lastStartIndex_) return;
    lastStartIndex_ = start;
    std::vector<int> newIndexList;
    for (int i = start; i <= end; ++i) newIndexList.push_back(i);
    std::vector<int> changeIndexList;
    // Sorts indices only; itemIndex_ is changed in the loop below, since erasing entries during
    // this walk would break it. When the start goes from 0 to 3 with 21 items, 0, 1 and 2 leave
    // while 21, 22 and 23 enter.
    for (const auto& [index, item] : itemIndex_) {
        if (index < start || index > end) {
            changeIndexList.push_back(index);
        } else {
            newIndexList.erase(std::remove(newIndexList.begin(), newIndexList.end(), index),
                               newIndexList.end());
        }
    }
    for (size_t k = 0; k < newIndexList.size() && k < changeIndexList.size(); ++k) {
        const int fresh = newIndexList[k];
        const int old = changeIndexList[k];
        if (fresh < 0 || fresh >= listCount_) continue;
        // The item must be fetched before its old entry is erased, or the lookup would find
        // nothing.
        Transform* item = ItemAt(old);
        itemIndex_.erase(old);
        SetItem(item, fresh);
    }
}

namespace {

// Shared by both list types. The counts read here are those before InitData adds its spare lines.
void ReadGridList(RecyclingGridList& l, const engine::PropertyReader& p) {
    l.itemWidth = p.Int("itemWidth", l.itemWidth);
    l.itemHeight = p.Int("itemHeight", l.itemHeight);
    l.columnCount = p.Int("columnCount", l.columnCount);
    l.rowCount = p.Int("rowCount", l.rowCount);
    l.offsetX = p.Int("offsetX", l.offsetX);
    l.offsetY = p.Int("offsetY", l.offsetY);
}

}  // namespace

void RegisterRecyclingGridListPrefabTypes() {
    engine::ComponentRegistry::Register<UIVertical>("UIVertical", ReadGridList);
    engine::ComponentRegistry::Register<UIHorizontal>("UIHorizontal", ReadGridList);
}

}  // namespace QV
