// Alpha button: sets the image's hit-test threshold when it starts.
#include "framework/ui/UIAlphaButton.h"

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace QV {

// Start needs an Image on the same object: it hands it the 0.5 threshold, or logs an error with
// the object's name and changes nothing. Registration makes the component available to prefabs by
// name.
void UIAlphaButton::Start() {
    engine::Image* image = gameObject().GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("UIAlphaButton '" + gameObject().Name() + "': no Image on the object.");
        return;
    }
    image->SetAlphaHitTestMinimumThreshold(kAlphaThreshold);
}

void RegisterUIAlphaButtonPrefabTypes() {
    engine::ComponentRegistry::Register<UIAlphaButton>("UIAlphaButton", {});
}

}  // namespace QV
