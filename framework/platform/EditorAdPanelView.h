// The editor simulation's advertisement panels drawn with the engine UI: one overlay tree per panel kind.
#pragma once

#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/platform/EditorAdPanels.h"

namespace engine {
class Text;
}

namespace QV {

class EditorAdPanelView {
public:
    // Sorting order of the panels' canvases: above every game form.
    static constexpr int kSortingOrder = 30000;

    // Clicks on a panel's close button go to panels.PressClose(kind); panels must outlive the view.
    explicit EditorAdPanelView(EditorAdPanels& panels);
    ~EditorAdPanelView();
    EditorAdPanelView(const EditorAdPanelView&) = delete;
    EditorAdPanelView& operator=(const EditorAdPanelView&) = delete;

    // Builds (or rebuilds) the kind's tree, hidden: root canvas, backdrop, "Node/Text", "Node/CloseButton".
    void Build(EditorAdPanels::Kind kind, bool hasCloseButton);
    // Shows or hides the kind's tree and sets its text from the model.
    void Sync(EditorAdPanels::Kind kind);

    // The kind's root object, or null when not built (or destroyed with its scene).
    engine::GameObject* Root(EditorAdPanels::Kind kind) const;
    // Root object names: "BottomBannerNode", "TopBannerNode", "VideoNode".
    static const char* RootName(EditorAdPanels::Kind kind);

private:
    struct Tree {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Text> text;
    };

    EditorAdPanels& panels_;
    std::array<Tree, 3> trees_;
};

}  // namespace QV
