// Builds the simulated advertisement panels in code and keeps them in step with the panel model.
#include "framework/platform/EditorAdPanelView.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace QV {
namespace {

using Kind = EditorAdPanels::Kind;
using engine::Vector2;

// Builds one screen-overlay object tree per panel kind and copies text and visibility into it from
// EditorAdPanels. Build replaces the kind's tree and leaves it hidden; Sync later reads the model
// and shows or hides the root. Clicks travel the other way, from the close button to the model's
// PressClose. The trees are held through handles in trees_, indexed by the numeric value of the
// kind, so each use first checks whether the object is still there.
engine::RectTransform& MakeRect(const char* name, engine::Transform* parent, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(engine::Camera::kUILayer);
    engine::RectTransform& rect = engine::RectTransform::Of(*go);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& AddImage(engine::RectTransform& rect, engine::Color color) {
    engine::Image* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    return *image;
}

}  // namespace

EditorAdPanelView::EditorAdPanelView(EditorAdPanels& panels) : panels_(panels) {}

// The roots are kept across scene changes, so the view destroys them itself. Kinds never built, or
// already gone, give a null handle and are skipped.
EditorAdPanelView::~EditorAdPanelView() {
    for (Tree& tree : trees_) {
        if (engine::GameObject* root = tree.root.Get()) engine::GameObject::Destroy(root);
    }
}

const char* EditorAdPanelView::RootName(Kind kind) {
    switch (kind) {
        case Kind::BottomBanner:
            return "BottomBannerNode";
        case Kind::TopBanner:
            return "TopBannerNode";
        case Kind::Video:
            return "VideoNode";
    }
    return "AdNode";
}

engine::GameObject* EditorAdPanelView::Root(Kind kind) const {
    return trees_[static_cast<int>(kind)].root.Get();
}

void EditorAdPanelView::Build(Kind kind, bool hasCloseButton) {
    Tree& tree = trees_[static_cast<int>(kind)];
    // A rebuild removes the former tree first; otherwise two roots of the same kind would remain,
    // with only the newer one reachable through the handle.
    if (engine::GameObject* old = tree.root.Get()) engine::GameObject::Destroy(old);
    tree = Tree{};

    engine::GameObject* root = engine::GameObject::Create(RootName(kind));
    root->SetLayer(engine::Camera::kUILayer);
    engine::RectTransform::Of(*root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::CanvasScaler>();
    // The simulation lives for the process; its panels survive scene changes with it.
    engine::GameObject::DontDestroyOnLoad(root);

    const engine::Color dark{0.0f, 0.0f, 0.0f, 0.75f};
    engine::Transform* nodeParent = &root->transform();
    // These defaults describe the bottom banner. The anchors span the full width of the bottom
    // edge, so a size delta of 0 by 150 means screen width and 150 units of height, growing upward
    // from the pivot.
    Vector2 nodeMin{0.0f, 0.0f}, nodeMax{1.0f, 0.0f}, nodePivot{0.5f, 0.0f}, nodeSize{0.0f, 150.0f};
    if (kind == Kind::Video) {
        // A full-screen video: the backdrop covers the screen and takes the touches meant for the game.
        engine::RectTransform& backdrop =
            MakeRect("Background", nodeParent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {});
        AddImage(backdrop, dark);
        nodeParent = &backdrop;
        // With both anchors on the centre point nothing stretches, and the size below is the real
        // size: 640 by 360.
        nodeMin = nodeMax = nodePivot = {0.5f, 0.5f};
        nodeSize = {640.0f, 360.0f};
    } else if (kind == Kind::TopBanner) {
        // Anchors and pivot move to the top edge, so the same 150 units now extend downward.
        nodeMin = {0.0f, 1.0f};
        nodeMax = {1.0f, 1.0f};
        nodePivot = {0.5f, 1.0f};
    }

    engine::RectTransform& node = MakeRect("Node", nodeParent, nodeMin, nodeMax, nodePivot, {}, nodeSize);
    AddImage(node, kind == Kind::Video ? engine::Color{0.15f, 0.15f, 0.15f, 1.0f} : dark);

    // The text stretches with the node but is 120 units narrower, which around a centred pivot
    // leaves 60 on each side. The close button takes up the units from 10 to 60 off the right
    // edge, so the two do not overlap.
    engine::RectTransform& textRect =
        MakeRect("Text", &node, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-120.0f, 0.0f});
    auto* text = textRect.gameObject().AddComponent<engine::Text>();
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetFontSize(36);
    // The label takes no part in hit tests, so it does not catch touches itself.
    text->SetRaycastTarget(false);
    tree.text = text;

    engine::RectTransform& close =
        MakeRect("CloseButton", &node, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -10.0f}, {50.0f, 50.0f});
    AddImage(close, engine::Color{0.8f, 0.2f, 0.2f, 1.0f});
    // The red square is drawn either way; only the clickable button depends on the flag.
    if (hasCloseButton) {
        engine::Button& button = engine::Button::Ensure(close.gameObject());
        // The click handler holds the model and the kind by value, not the view or the tree.
        EditorAdPanels* panels = &panels_;
        button.onClick.Add([panels, kind] { panels->PressClose(kind); });
    }

    // A new tree starts inactive to match the model, whose Create has just reset visible to false.
    root->SetActive(false);
    tree.root = root;
}

void EditorAdPanelView::Sync(Kind kind) {
    Tree& tree = trees_[static_cast<int>(kind)];
    engine::GameObject* root = tree.root.Get();
    if (root == nullptr) return;
    const EditorAdPanels::Panel& panel = panels_.Get(kind);
    if (engine::Text* text = tree.text.Get()) text->SetText(panel.text);
    // Both flags count, because Hide can be called for a kind that was never created.
    root->SetActive(panel.exists && panel.visible);
}

}  // namespace QV
