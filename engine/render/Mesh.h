// A named triangle mesh: vertex positions, uvs, triangle indices and the box that holds the vertices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Setting the vertices recomputes the bounds.
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    // Three indices into the vertices per triangle.
    const std::vector<int>& Triangles() const { return triangles_; }
    // False (nothing changed) when the count is not a multiple of three or an index is out of range.
    bool SetTriangles(std::vector<int> triangles);

    // Local-space box of the vertices (empty at the origin without vertices).
    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
