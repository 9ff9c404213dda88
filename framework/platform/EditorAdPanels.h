// The editor simulation's advertisement panels as state: which exist, which show, their text, and what a
// panel's close button answers. Drawing them with the engine's UI is left to the UI layer.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace QV {

class EditorAdPanels {
public:
    enum class Kind { BottomBanner = 0, TopBanner = 1, Video = 2 };
    struct Panel {
        bool exists = false;
        bool visible = false;
        // The text of the child "Node/Text": the advertisement kind's name.
        std::string text;
        // Whether the child "Node/CloseButton" carries a button.
        bool hasCloseButton = true;
        std::function<void()> onClose;
    };

    Panel& Get(Kind kind) { return panels_[static_cast<int>(kind)]; }
    const Panel& Get(Kind kind) const { return panels_[static_cast<int>(kind)]; }
    // The panel made from its template (hidden).
    void Create(Kind kind, bool hasCloseButton = true);
    void Show(Kind kind, std::string text);
    void Hide(Kind kind);
    // Clicks the panel's close button; false when the panel is not showing or has no button or handler.
    bool PressClose(Kind kind);

private:
    std::array<Panel, 3> panels_;
};

}  // namespace QV
