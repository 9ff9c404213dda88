// Hook for modules that draw outside the renderer components (UI canvases): they add items with their own sort keys.
#pragma once

#include <vector>

namespace engine {

class Camera;
struct DrawItem;
class DrawItems;

class DrawSource {
public:
    virtual ~DrawSource() = default;
    // Called once per camera per frame; set key.camera = cameraRank and pass = passIndex on every item added.
    virtual void CollectDrawItems(const Camera& camera, int cameraRank, int passIndex, DrawItems& out) = 0;
};

}  // namespace engine
