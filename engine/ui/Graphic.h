// Base of everything a canvas draws and raycasts: colour, material, raycast target, and its quad mesh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// One mesh vertex in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0, uv1, uv2;
    int tag = 0;  // what the vertex belongs to (a text's line); copies made by effects keep it
};

// A graphic's mesh: quads of four vertices at uv (0,0), (1,0), (1,1), (0,1), drawn in list order.
struct VertexHelper {
    std::vector<UIVertex> vertices;

    void Clear() { vertices.clear(); }
    size_t QuadCount() const { return vertices.size() / 4; }
    // Appends an axis-aligned quad over [min, max] in one colour.
    void AddQuad(Vector2 min, Vector2 max, Color color, int tag = 0);
};

// Hook on a graphic's object that may rewrite its mesh before it is drawn (outline, flip).
class BaseMeshEffect : public Component {
public:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Takes pointer hits (an invisible graphic with this set still does).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The shared UI material unless set; the shader name reaches the back end.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    static const std::shared_ptr<Material>& DefaultUIMaterial();

    // The canvas drawing this graphic (nearest above it), or null outside any canvas.
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const;
    // Position among its sorting canvas's graphics in draw order, as of the last layout (-1 = not drawn).
    int Depth() const { return depth_; }

    // Point test in the graphic's local space past the rect test (alpha threshold, custom shapes).
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const;
    // Whether the screen point hits this graphic as seen through the camera (null = overlay pixels); the
    // canvas must be up to date (CanvasSystem::Batches does that).
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Builds the mesh in local space (mesh effects on the object run after).
    virtual void PopulateMesh(VertexHelper& mesh) const;
    // What every quad of the mesh draws as (kind, sprite, text...); quad, colour and key are filled per quad.
    virtual DrawItem ItemTemplate(int tag) const;
    // The mesh with the effects applied.
    void BuildMesh(VertexHelper& mesh) const;

    void OnEnable() override;
    void OnDisable() override;

    // Canvas plumbing.
    void SetDepth(int depth) { depth_ = depth; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_ = DefaultUIMaterial();
    int depth_ = -1;
};

}  // namespace engine
