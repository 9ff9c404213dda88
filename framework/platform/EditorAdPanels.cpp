// Panel state of the editor simulation.
#include "framework/platform/EditorAdPanels.h"

#include <utility>

namespace QV {

void EditorAdPanels::Create(Kind kind, bool hasCloseButton) {
    Panel& panel = Get(kind);
    panel = Panel{};
    panel.exists = true;
    panel.hasCloseButton = hasCloseButton;
}

void EditorAdPanels::Show(Kind kind, std::string text) {
    Panel& panel = Get(kind);
    if (!panel.exists) return;
    panel.visible = true;
    panel.text = std::move(text);
}

void EditorAdPanels::Hide(Kind kind) {
    Get(kind).visible = false;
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
