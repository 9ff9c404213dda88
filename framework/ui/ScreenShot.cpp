// ScreenShot: the path check and the engine capture.
#include "framework/ui/ScreenShot.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/ScreenCapture.h"
#include "framework/ui/UIUtils.h"

namespace QV {

// Turns Path into a file name inside the capture folder and hands it to the engine with a bounded
// resolution factor; an empty Path or a refused name ends the call before anything is written.
void ScreenShot::Shot() {
    if (Path.empty()) {
        engine::Log::Error("Path IsNullOrEmpty");
        return;
    }
    // The ending is added to the member itself, so a second call finds it there and adds no other.
    if (!Path.ends_with(".png")) Path += ".png";
    // Confined to the capture folder: the refusal of absolute names and escapes is logged there.
    const std::string file = UIUtils::CaptureFilePath(std::string_view(Path).substr(0, Path.size() - 4));
    if (file.empty()) return;
    const std::int32_t superSize = std::clamp(SuperSize, 1, kMaxSuperSize);
    if (superSize != SuperSize) {
        engine::Log::Warning("ScreenShot: SuperSize " + std::to_string(SuperSize) + " is held to " +
                             std::to_string(superSize));
    }
    std::error_code error;
    // With an error_code argument this reports failure through the code, not by an exception; an
    // existing folder is no error.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    engine::ScreenCapture::CaptureScreenshot(file, superSize);
}

void RegisterScreenShotPrefabTypes() {
    engine::ComponentRegistry::Register<ScreenShot>("ScreenShot", [](ScreenShot& c, const engine::PropertyReader& p) {
        c.Path = p.String("Path");
        c.SuperSize = p.Int("SuperSize", 1);
    });
}

}  // namespace QV
