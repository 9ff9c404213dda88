// ScreenShot: the path check and the engine capture.
#include "framework/ui/ScreenShot.h"

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/ScreenCapture.h"

namespace QV {

void ScreenShot::Shot() {
    if (Path.empty()) {
        engine::Log::Error("Path IsNullOrEmpty");
        return;
    }
    if (!Path.ends_with(".png")) Path += ".png";
    engine::ScreenCapture::CaptureScreenshot(Path, SuperSize);
}

void RegisterScreenShotPrefabTypes() {
    engine::ComponentRegistry::Register<ScreenShot>("ScreenShot", [](ScreenShot& c, const engine::PropertyReader& p) {
        c.Path = p.String("Path");
        c.SuperSize = p.Int("SuperSize", 1);
    });
}

}  // namespace QV
