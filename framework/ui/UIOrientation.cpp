// Orientation layouts: gathering the placeholder trees, copying their placement, and the hand placements.
#include "framework/ui/UIOrientation.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace QV {

namespace {

// Places live UI elements by copying the placement of the placeholders that share their path under
// the PORTRAIT and LANDSCAPE marker objects. Awake indexes both trees and the live elements by
// relative path, and OnEnable then applies the tree that fits the screen. Hand layouts read the
// LEFT/ or RIGHT/ keys of the current orientation's tree, so mOrientation has to be right before
// they run. Gather runs only in Awake, so objects added or renamed later are not picked up.
bool IsMarker(std::string_view name) {
    return name == UIOrientation::PORTRAIT || name == UIOrientation::LANDSCAPE;
}

// Depth first, children in order; the first object of a path keeps it. A nested marker restarts the keys.
void Walk(const engine::Transform& node, const std::string& prefix, UIOrientation::Map& out) {
    for (engine::Transform* child : node.Children()) {
        const std::string& name = child->gameObject().Name();
        if (IsMarker(name)) {
            Walk(*child, {}, out);
            continue;
        }
        std::string key = prefix.empty() ? name : prefix + "/" + name;
        out.emplace(key, engine::Handle<engine::Transform>(child));
        Walk(*child, key, out);
    }
}

// A square screen counts as portrait: 800 by 800 fails the strict comparison.
bool ScreenIsLandscape() {
    return engine::Screen::Height() < engine::Screen::Width();
}

}  // namespace

// The three maps are left out of the copy, because their handles would point into the other
// object's trees.
UIOrientation::UIOrientation(const UIOrientation& other)
    : engine::Behaviour(other),
      mOrientation(other.mOrientation),
      mLeftRightHand(other.mLeftRightHand),
      mCallbreak(other.mCallbreak) {}

void UIOrientation::Awake() {
    Gather();
}

void UIOrientation::OnEnable() {
    if (ScreenIsLandscape()) {
        DoLandscape();
    } else {
        DoPortrait();
    }
}

// Refreshes mOrientation without moving anything; the layout was already applied in OnEnable.
void UIOrientation::Start() {
    CheckOrientation();
}

void UIOrientation::Gather() {
    mPortraitDic.clear();
    mLandscapeDic.clear();
    mContentsDic.clear();
    engine::Transform& root = transform();
    // Only the first direct child of each marker name is a marker tree.
    if (engine::Transform* portrait = root.Find(PORTRAIT)) Walk(*portrait, {}, mPortraitDic);
    if (engine::Transform* landscape = root.Find(LANDSCAPE)) Walk(*landscape, {}, mLandscapeDic);
    for (const Map* placeholders : {&mPortraitDic, &mLandscapeDic}) {
        for (const auto& [key, placeholder] : *placeholders) {
            // A key present in both trees is looked up once, since both placeholders stand for the
            // same live element.
            if (mContentsDic.count(key) != 0) continue;
            // A placeholder with no live object at the same path gets no entry here, and
            // ApplyLayout then skips it.
            if (engine::Transform* live = root.Find(key)) mContentsDic.emplace(key, live);
        }
    }
}

void UIOrientation::ApplyLayout(const Map& placeholders) {
    // Keys sort parents before their children, so a child placed in world space stays where it was put.
    for (const auto& [key, handle] : placeholders) {
        const engine::Transform* placeholder = handle.Get();
        auto it = mContentsDic.find(key);
        engine::Transform* live = it == mContentsDic.end() ? nullptr : it->second.Get();
        if (!placeholder || !live) continue;
        live->SetPosition(placeholder->Position());
        live->SetLocalScale(placeholder->LocalScale());
        live->SetRotation(placeholder->Rotation());
        const auto* from = dynamic_cast<const engine::RectTransform*>(placeholder);
        auto* to = dynamic_cast<engine::RectTransform*>(live);
        // Size is copied only when both sides are rect transforms; a plain Transform has no size
        // delta.
        if (from && to) to->SetSizeDelta(from->SizeDelta());
    }
}

void UIOrientation::DoPortrait() {
    mOrientation = Orientation::PORTRAIT;
    ApplyLayout(mPortraitDic);
    DoCallBreak();
}

void UIOrientation::DoLandscape() {
    mOrientation = Orientation::LANDSCAPE;
    ApplyLayout(mLandscapeDic);
    DoCallBreak();
}

// mOrientation and the layout stay as they were until the wait ends.
engine::Routine UIOrientation::OnPortrait() {
    co_await engine::NextFixedStep();
    DoPortrait();
}

engine::Routine UIOrientation::OnLandscape() {
    co_await engine::NextFixedStep();
    DoLandscape();
}

void UIOrientation::CheckOrientation() {
    mOrientation = ScreenIsLandscape() ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

void UIOrientation::ApplyHand(std::string_view word) {
    const Map& placeholders = mOrientation == Orientation::LANDSCAPE ? mLandscapeDic : mPortraitDic;
    // Only keys inside the hand subtree ("LEFT/..."): a sibling such as "LEFTARM" is an ordinary placeholder.
    const std::string prefix = std::string(word) + "/";
    for (const auto& [key, handle] : placeholders) {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        const engine::Transform* placeholder = handle.Get();
        // For the key "LEFT/C" the remainder "C" names the live element. It is found only if "C"
        // is itself a placeholder key in one of the two trees, because Gather fills mContentsDic
        // from those keys.
        auto it = mContentsDic.find(key.substr(prefix.size()));
        engine::Transform* live = it == mContentsDic.end() ? nullptr : it->second.Get();
        if (placeholder && live) live->SetPosition(placeholder->Position());
    }
}

void UIOrientation::DoLeft() {
    mLeftRightHand = LeftRightHand::Left;
    ApplyHand(LEFT);
}

void UIOrientation::DoRight() {
    mLeftRightHand = LeftRightHand::Right;
    ApplyHand(RIGHT);
}

// Reapplies the stored hand. DoPortrait and DoLandscape do not call this, so a caller that wants
// the hand placement after a layout change has to ask for it.
void UIOrientation::CheckLeftRight() {
    if (mLeftRightHand == LeftRightHand::Left) {
        DoLeft();
    } else {
        DoRight();
    }
}

void UIOrientation::DoCallBreak() {
    if (mCallbreak) mCallbreak();
}

void RegisterUIOrientationPrefabTypes() {
    engine::ComponentRegistry::Register<UIOrientation>("UIOrientation", {});
}

}  // namespace QV
