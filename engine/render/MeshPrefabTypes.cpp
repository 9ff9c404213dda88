// Mesh and material descriptions in prefab JSON, read into mesh renderers.
#include "engine/render/MeshPrefabTypes.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// [[x, y] or [x, y, z], ...] with finite numbers (missing z is 0); false, reported, otherwise.
bool ReadPoints(const PropertyReader& p, std::string_view key, size_t dimensions, std::vector<Vector3>& out) {
    const nlohmann::json* raw = p.Raw(key);
    // A missing list returns false with no error raised here, so a mesh may leave out its vertices
    // or uvs.
    if (!raw) return false;
    bool ok = raw->is_array();
    std::vector<Vector3> points;
    // The first bad point ends the loop through ok; whatever was gathered until then is dropped
    // below.
    for (size_t i = 0; ok && i < raw->size(); ++i) {
        const nlohmann::json& item = (*raw)[i];
        ok = item.is_array() && item.size() >= 2 && item.size() <= dimensions;
        // Zeros stand in for a missing z, so [2, 3] becomes (2, 3, 0).
        float v[3] = {0.0f, 0.0f, 0.0f};
        for (size_t k = 0; ok && k < item.size(); ++k) {
            ok = item[k].is_number() && std::isfinite(item[k].get<double>());
            if (ok) v[k] = static_cast<float>(item[k].get<double>());
        }
        points.emplace_back(v[0], v[1], v[2]);
    }
    if (!ok) {
        p.Error(key, dimensions == 2 ? "expected an array of [x, y] points"
                                     : "expected an array of [x, y] or [x, y, z] points");
        return false;
    }
    // The caller's list is replaced only when the whole array was good.
    out = std::move(points);
    return true;
}

// Vertices are read before triangles because SetTriangles checks indices against them. A bad list
// is reported and left out, and the mesh is returned with the rest.
std::shared_ptr<Mesh> ReadInlineMesh(const PropertyReader& m) {
    auto mesh = std::make_shared<Mesh>(m.String("name", "Mesh"));
    if (std::vector<Vector3> vertices; ReadPoints(m, "vertices", 3, vertices))
        mesh->SetVertices(std::move(vertices));
    // Shares the point reader with a limit of two numbers, so z is 0 in each entry and can be
    // dropped.
    if (std::vector<Vector3> uv; ReadPoints(m, "uv", 2, uv)) {
        std::vector<Vector2> flat;
        flat.reserve(uv.size());
        for (const Vector3& v : uv) flat.emplace_back(v.x, v.y);
        mesh->SetUv(std::move(flat));
    }
    if (m.Has("triangles")) {
        std::vector<int> triangles;
        bool whole = true;
        for (float f : m.Floats("triangles")) {
            // One fraction spoils the whole list: 2.0 passes, 2.5 clears the flag for good.
            whole = whole && std::floor(f) == f;
            triangles.push_back(static_cast<int>(f));
        }
        // With a fraction in the list SetTriangles is not called; otherwise it refuses, for
        // example, four indices or an index equal to the vertex count. Either way the mesh keeps
        // no triangles.
        if (!whole || !mesh->SetTriangles(std::move(triangles))) {
            m.Error("triangles", "expected groups of three indices of vertices");
        }
    }
    return mesh;
}

void ReadMeshRenderer(MeshRendererBase& c, const PropertyReader& p) {
    // Text gives a mesh with that name and no vertices, which still draws as a labelled item at
    // the object's position. An object is read in full, and without either the renderer keeps the
    // mesh it has.
    if (const nlohmann::json* raw = p.Raw("mesh"); raw && raw->is_string()) {
        c.SetSharedMesh(std::make_shared<Mesh>(raw->get<std::string>()));
    } else if (std::optional<PropertyReader> m = p.Object("mesh")) {
        c.SetSharedMesh(ReadInlineMesh(*m));
    }
    if (p.Has("materials")) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const PropertyReader& m : p.Objects("materials"))
            materials.push_back(ReadMaterialDescription(m));
        // An empty list leaves the renderer's present materials in place.
        if (!materials.empty()) c.SetSharedMaterials(std::move(materials));
    }
    // The current value serves as the default here and in the next two lines, so an absent key
    // changes nothing.
    c.SetSortingOrder(p.Int("sortingOrder", c.SortingOrder()));
    c.SetSortingLayerID(p.Int("sortingLayer", c.SortingLayerID()));
    c.SetEnabled(p.Bool("enabled", c.Enabled()));
}

}  // namespace

std::shared_ptr<Material> ReadMaterialDescription(const PropertyReader& p) {
    auto material = std::make_shared<Material>(p.String("name", "Material"),
                                               p.String("shader", Material::kSpriteDefault));
    // The texture carries a name and no pixels, which is enough for mesh renderers, as they use
    // the name for their label.
    if (const std::string texture = p.String("mainTexture"); !texture.empty()) {
        auto named = std::make_shared<Texture2D>();
        named->SetName(texture);
        material->SetMainTexture(std::move(named));
    }
    // Without the key "_Color" stays unset: it reads as white, but HasProperty does not report it.
    if (p.Has("color")) material->SetColor(p.Color("color", material->GetColor()));
    return material;
}

void RegisterMeshPrefabTypes() {
    ComponentRegistry::Register<MeshRenderer>(
        "MeshRenderer", [](MeshRenderer& c, const PropertyReader& p) { ReadMeshRenderer(c, p); });
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer",
                                                     [](SkinnedMeshRenderer& c, const PropertyReader& p) {
                                                         ReadMeshRenderer(c, p);
                                                         // Without the key the renderer keeps its bone paths.
                                                         if (p.Has("bones"))
                                                             c.SetBonePaths(p.Strings("bones"));
                                                     });
}

}  // namespace engine
