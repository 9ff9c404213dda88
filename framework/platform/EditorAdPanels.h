// The editor simulation's advertisement panels as state: which exist, which show, their text, and what a
// panel's close button answers; a view draws each panel that exists with the engine UI.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace QV {

class EditorAdPanelView;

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

    EditorAdPanels();
    ~EditorAdPanels();
    EditorAdPanels(const EditorAdPanels&) = delete;
    EditorAdPanels& operator=(const EditorAdPanels&) = delete;

    Panel& Get(Kind kind) { return panels_[static_cast<int>(kind)]; }
    const Panel& Get(Kind kind) const { return panels_[static_cast<int>(kind)]; }
    // The panel made from its template (hidden), its UI tree (re)built; Show and Hide move the tree along.
    void Create(Kind kind, bool hasCloseButton = true);
    void Show(Kind kind, std::string text);
    void Hide(Kind kind);
    // Clicks the panel's close button; false when the panel is not showing or has no button or handler.
    bool PressClose(Kind kind);
    // The drawn panels, or null before the first Create.
    const EditorAdPanelView* View() const { return view_.get(); }

private:
    std::array<Panel, 3> panels_;
    std::unique_ptr<EditorAdPanelView> view_;
};

}  // namespace QV
