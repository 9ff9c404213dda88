// Form preview: an authored form (by form id or prefab path) opened through the real opener off-screen and
// written as PNG.
#pragma once

#include <string>

namespace app {

struct PreviewRequest {
    int formId = 0;          // a row of the form table, or 0
    std::string prefabPath;  // a prefab under the asset root ("UI/TestForm.prefab"), when no form id
    std::string screenshot;  // the PNG to write
    std::string assets;      // asset folder
    int frames = 30;         // frames run after the form opened
};

// Boots the framework over the assets, opens the form, runs the frames and writes the PNG. Logic classes a
// prefab names that nothing registered are stood in for by a plain form, so any screen can be looked at.
// Returns the process exit code (0 when the PNG was written), with a message on failure.
int RunFormPreview(const PreviewRequest& request);

}  // namespace app
