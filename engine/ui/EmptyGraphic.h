// A graphic that draws nothing but takes hits: invisible touch areas.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class EmptyGraphic final : public Graphic {
    ENGINE_COMPONENT(EmptyGraphic)
public:
    EmptyGraphic() = default;
    EmptyGraphic(const EmptyGraphic& other) = default;
    void PopulateMesh(VertexHelper& mesh) const override { mesh.Clear(); }
    bool RetainsMesh() const override { return true; }
};

}  // namespace engine
