// Grid lists over a scroll view that keep the visible lines plus two spare ones as item objects and move them
// to the entries scrolling into range: UIVertical (rows top to bottom) and UIHorizontal (columns left to
// right).
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace QV {

class RecyclingGridList : public engine::Behaviour {
public:
    using UpdateListItemEvent = std::function<void(engine::Transform*, int)>;

    int itemWidth = 0, itemHeight = 0;
    int columnCount = 0, rowCount = 0;
    int offsetX = 0, offsetY = 0;

    // Item size and the visible columns and rows; needs "Viewport/Content" and "Viewport/item" children.
    void Init(int width, int heigh, int column, int row);
    void InitData();
    // Spacing between items; the cross-axis content size then spans every item of a line.
    void SetOffset(int x, int y);
    // Fills the list from the top.
    void InitList(int count, UpdateListItemEvent callback);
    // Fills the list keeping the scroll position.
    void Refresh(int count, UpdateListItemEvent callback);
    engine::Transform* GetItem(int index);
    void SetItem(engine::Transform* item, int index);
    engine::Vector2 GetPos(int index) const;
    int GetStartIndex(float scroll) const;
    // Shows the first num children of parent and hides the rest (nothing when it has fewer).
    static void ShowListCount(engine::Transform& parent, int num);
    void OnValueChange(engine::Vector2 position);

    int CreateCount() const { return createCount_; }
    int ShowCount() const { return showCount_; }
    int StartIndex() const { return startIndex_; }
    int EndIndex() const { return endIndex_; }
    engine::Vector2 ContentSize() const {
        return {static_cast<float>(rectWidth_), static_cast<float>(rectHeigh_)};
    }
    engine::RectTransform* ItemParent() const { return itemParent_.Get(); }
    // The item showing an entry, or null.
    engine::Transform* ItemAt(int index) const;

protected:
    explicit RecyclingGridList(bool vertical) : vertical_(vertical) {}
    RecyclingGridList(const RecyclingGridList& other) = default;

private:
    int PerLine() const { return vertical_ ? columnCount : rowCount; }
    void SizeContent(int count);
    // Scroll distance along the list's axis, growing as the list scrolls on.
    float ScrollDistance() const;

    bool vertical_;
    engine::Handle<engine::ScrollRect> scrollRect_;
    engine::Handle<engine::RectTransform> itemParent_;
    engine::Handle<engine::GameObject> itemObj_;
    engine::Vector2 maskSize_;
    int createCount_ = 0;
    int rectWidth_ = 0, rectHeigh_ = 0;
    int listCount_ = 0;
    int showCount_ = 0;
    int lastStartIndex_ = 0;
    int startIndex_ = 0, endIndex_ = 0;
    std::map<int, engine::Handle<engine::Transform>> itemIndex_;
    engine::Vector2 curItemParentPos_;
    UpdateListItemEvent updateItem_;
};

class UIVertical final : public RecyclingGridList {
    ENGINE_COMPONENT(UIVertical)
public:
    UIVertical() : RecyclingGridList(true) {}
    UIVertical(const UIVertical& other) = default;
};

class UIHorizontal final : public RecyclingGridList {
    ENGINE_COMPONENT(UIHorizontal)
public:
    UIHorizontal() : RecyclingGridList(false) {}
    UIHorizontal(const UIHorizontal& other) = default;
};

// Registers "UIVertical" and "UIHorizontal": "itemWidth", "itemHeight", "columnCount", "rowCount", "offsetX"
// and "offsetY"; safe to call more than once.
void RegisterRecyclingGridListPrefabTypes();

}  // namespace QV
