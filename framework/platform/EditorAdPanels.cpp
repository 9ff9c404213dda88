// Panel state of the editor simulation.
#include "framework/platform/EditorAdPanels.h"

#include <utility>

#include "framework/platform/EditorAdPanelView.h"

namespace QV {

EditorAdPanels::EditorAdPanels() = default;
EditorAdPanels::~EditorAdPanels() = default;

void EditorAdPanels::Create(Kind kind, bool hasCloseButton) {
    Panel& panel = Get(kind);
    panel = Panel{};
    panel.exists = true;
    panel.hasCloseButton = hasCloseButton;
    if (!view_) view_ = std::make_unique<EditorAdPanelView>(*this);
    view_->Build(kind, hasCloseButton);
}

void EditorAdPanels::Show(Kind kind, std::string text) {
    Panel& panel = Get(kind);
    if (!panel.exists) return;
    panel.visible = true;
    panel.text = std::move(text);
    if (view_) view_->Sync(kind);
}

void EditorAdPanels::Hide(Kind kind) {
    Get(kind).visible = false;
    if (view_) view_->Sync(kind);
}

bool EditorAdPanels::PressClose(Kind kind) {
    Panel& panel = Get(kind);
    if (!panel.exists || !panel.visible || !panel.hasCloseButton || !panel.onClose) return false;
    // The handler may replace itself (a new show from inside the answer), so it runs from a copy.
    const std::function<void()> handler = std::exchange(panel.onClose, nullptr);
    handler();
    return true;
}

}  // namespace QV
