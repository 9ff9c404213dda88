// Mesh data checks and bounds.
#include "engine/render/Mesh.h"

namespace engine {

// Holds mesh data, keeping the box in step with the vertices and refusing triangles that do not
// fit them. Indices are checked against the vertices present at that moment, so vertices must be
// set before triangles.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) return false;
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) return false;
    }
    triangles_ = std::move(triangles);
    return true;
}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds();
    if (vertices_.empty()) return;
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
