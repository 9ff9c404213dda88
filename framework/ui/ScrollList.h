// Recycling grid list over a scroll view: a pool of item objects for the visible lines plus one, moved to the
// data indices that scroll into range and rendered again through callbacks.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace QV {

// Base of the components a list item may carry; Idx is free for the cell's own use.
class UICell : public engine::Behaviour {
public:
    int Idx() const { return idx_; }
    void SetIdx(int idx) { idx_ = idx; }

private:
    int idx_ = 0;
};

class ScrollList : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollList)
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };
    enum class HorizontalAlign { Left = 0, Middle = 1, Right = 2 };
    enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

    ScrollList() = default;
    ScrollList(const ScrollList& other) = default;

    std::function<void()> onInitScrollList;
    std::function<void()> onFirstInitScrollList;
    std::function<void(int, engine::Transform*)> onItemRender;
    std::function<void(int, engine::Transform*, UICell*)> onCellForRowAtIndexPath;

    // Layout settings, normally set in the template.
    int AddContentY = 0;
    Arrangement arrangement = Arrangement::Vertical;
    float rowSpace = 0.0f;
    float columuSpace = 0.0f;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float marginTop = 0.0f, marginBottom = 0.0f, marginLeft = 0.0f, marginRight = 0.0f;

    int ChildCount() const { return childCount_; }
    void SetChildCount(int value, bool forceRender = false);
    int MaxPerLine() const { return maxPerLine_; }
    void SetMaxPerLine(int max);
    // New item template: measured, then the list is rebuilt.
    void SetItem(engine::GameObject* child);
    engine::GameObject* Item() const { return item_.Get(); }
    void SetItemTemplate(engine::GameObject* child) { item_ = child; }  // no rebuild
    engine::Vector2 ViewPort() const { return viewPort_; }
    void SetViewPort(engine::Vector2 size);
    engine::Vector2 ItemSize() const { return itemSize_; }
    engine::ScrollRect* ScrollRect() const { return scrollRect_.Get(); }
    const std::map<int64_t, engine::Handle<UICell>>& ListCells() const { return listCells_; }
    void AddCell(int64_t hashCode, UICell* cell);
    engine::Vector2 ContentSize() const;

    void ReSize(engine::Vector2 nsize);
    void ReBuild();
    void RefreshViewItem();
    void BackTop();
    void BackBottom();
    // Scrolls by normalised position; the scroll view's change event then updates the items.
    void JumpToViewItem(int index, bool ani);
    // Scrolls so the index's line sits at align 0 (view start) to 1 (view end).
    void JumpToViewItem(int index, float align);
    void AddChild(int index);
    void RemoveChild(int index);
    void SetCutContentPosition(engine::Vector2 pos);
    engine::Vector2 GetCutContentPosition() const;

    void SetArrangement(Arrangement a) { arrangement = a; }
    void SetHorizontal() { arrangement = Arrangement::Horizontal; }
    void SetVerticle() { arrangement = Arrangement::Vertical; }
    bool IsAutoLayout() const { return isAutoLayout_; }
    void SetIsAutoLayout(bool v) { isAutoLayout_ = v; }
    bool ForceRender() const { return forceRender_; }
    void SetForceRender(bool v) { forceRender_ = v; }
    bool HorizontalCenter() const { return horizontalCenter_; }
    void SetHorizontalCenter(bool v) { horizontalCenter_ = v; }
    bool IsSort() const { return isSort_; }
    void SetIsSort(bool v) { isSort_ = v; }

    // The pool of item objects, in pool order.
    std::vector<engine::Transform*> Items() const;
    int StartIndex() const { return startIndex_; }
    int EndIndex() const { return endIndex_; }
    int TotalCount() const { return totalCount_; }
    engine::Vector2 StartPos() const { return startPos_; }
    // The line the content's position puts first in view.
    int CurrentLine() const;

    void Awake() override;
    void Start() override;

private:
    friend void RegisterScrollListPrefabTypes();

    engine::RectTransform* Content() const { return content_.Get(); }
    void PlaceItem(engine::Transform& t, int index) const;
    void CreateItem(int index);
    void UpdateRectItem(int line, bool force);
    void SetSibling(engine::Transform& t, int index, int line) const;
    void OnCellForRowAtIndex(int index, engine::Transform& t);
    void OnScroll(engine::Vector2);
    int PerLine() const { return maxPerLine_ < 1 ? 1 : maxPerLine_; }

    std::map<int64_t, engine::Handle<UICell>> listCells_;
    bool isAutoLayout_ = true;
    bool forceRender_ = false;
    bool horizontalCenter_ = false;
    bool isSort_ = false;
    engine::Handle<engine::GameObject> item_;
    // Template link read from a prefab, found from each copy's own object when it wakes.
    std::string itemPath_;
    engine::Handle<engine::ScrollRect> scrollRect_;
    engine::Vector2 viewPort_;
    bool started_ = false;
    engine::Handle<engine::RectTransform> content_;
    engine::Vector2 itemSize_;
    std::vector<engine::Handle<engine::Transform>> items_;
    std::set<int> hideIdxItems_;
    std::map<int, int> contains_;
    std::vector<int> outOfContains_;
    int childCount_ = 0;
    int scrollLineIndex_ = 0;
    int totalCount_ = 0;
    engine::Vector2 startPos_;
    int startIndex_ = 0, endIndex_ = 0;
    int maxPerLine_ = 0;
};

// Registers "ScrollList": "AddContentY", "mIsAutoLayout", "arrangement" ("Horizontal"/"Vertical" or 0/1),
// "rowSpace", "columuSpace", "horizontalAlign" ("Left"/"Middle"/"Right"), "verticalAlign"
// ("Top"/"Middle"/"Bottom"), the four "margin*", "mForceRender", "mHorizontalCenter", "mIsSort", "maxPerLine"
// and "item" (path to the item template); safe to call more than once.
void RegisterScrollListPrefabTypes();

}  // namespace QV
