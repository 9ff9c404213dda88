// Form logic: name and visibility of the instance object.
#include "appfw/ui/UIFormLogic.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace appfw {

// Forwards the form's name and visibility to its instance object; SetVisible also keeps a flag, so
// a repeated request stops before SetActive.
const std::string& UIFormLogic::Name() const {
    return gameObject().Name();
}

void UIFormLogic::SetName(std::string name) {
    gameObject().SetName(std::move(name));
}

void UIFormLogic::SetVisible(bool visible) {
    // Tested before the unchanged-state check, so a redundant call also warns.
    if (!available_) {
        engine::Log::Warning("UI form '" + Name() + "' is not available.");
        return;
    }
    if (visible_ == visible) return;
    visible_ = visible;
    gameObject().SetActive(visible);
}

}  // namespace appfw
