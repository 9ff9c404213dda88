// Camera shortcuts: value tweens over the projection.
#include "engine/tween/CameraTweens.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

// Builds a value tween whose two lambdas read and write the field of view through the raw camera
// pointer; a null camera logs an error and returns a default Tween.
Tween DoFieldOfView(Camera* camera, float endValue, float duration) {
    if (camera == nullptr) {
        Log::Error("Tweens::DoFieldOfView: no camera");
        return {};
    }
    return To(
        camera, [camera] { return camera->FieldOfView(); }, [camera](float v) { camera->SetFieldOfView(v); },
        endValue, duration);
}

}  // namespace engine::Tweens
