// Base of everything a canvas draws and raycasts: colour, material, raycast target, and its quad mesh.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;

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
    // A stamp of everything ModifyMesh reads besides the mesh and the rect, different whenever any of it
    // changed; false (the default) when the effect cannot tell, and its graphic is then rebuilt every frame.
    virtual bool MeshStamp(uint64_t& stamp) const {
        (void)stamp;
        return false;
    }
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color GetColor() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        SetVerticesDirty();
    }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) {
        color_.a = alpha;
        SetVerticesDirty();
    }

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
    DrawItem ItemTemplate(int tag) const {
        DrawItem item;
        FillItem(tag, item);
        return item;
    }
    // The same into a default item in place (the draw list's own slot).
    virtual void FillItem(int tag, DrawItem& item) const;
    // The mesh with the effects applied.
    void BuildMesh(VertexHelper& mesh) const;

    // Marks the mesh changed: the canvas builds this graphic's items again at the next frame.
    void SetVerticesDirty();
    // Whether the canvas may keep this graphic's items between frames while nothing they are built from
    // changed (content, rect, pose, camera, clip, alpha, sorting, effects). The stock graphics say yes, as
    // their setters mark the mesh; a subclass that draws more state says yes only by overriding this, and
    // must then call SetVerticesDirty whenever that state changes.
    virtual bool RetainsMesh() const { return false; }
    // Advances with every SetVerticesDirty (values never repeat across graphics).
    uint64_t MeshVersion() const { return meshVersion_; }
    // Settings every graphic reads changed (fonts, text metrics): no kept mesh holds.
    static void MarkAllMeshesChanged();
    static uint64_t AllMeshesStamp();

    void OnEnable() override;
    void OnDisable() override;

    // Canvas plumbing.
    void SetDepth(int depth) { depth_ = depth; }

private:
    friend class CanvasSystem;
    // What the canvas built this graphic's items from besides where they land on screen: while it holds,
    // a move only projects the kept local corners again.
    struct KeptKey {
        uint64_t mesh = 0, all = 0;
        const Material* material = nullptr;
        uint64_t materialVersion = 0;
        int64_t transform = 0;  // instance ids: never reused, unlike addresses
        Rect rect;
        const std::string* path = nullptr;  // the kept items hold it, so it cannot be reused while kept
        float alpha = 1.0f;
        int layer = 0, order = 0, depth = 0, cameraRank = 0, pass = 0;
        int64_t group = 0;
        bool operator==(const KeptKey&) const = default;
    };
    // Where the kept items land: the world pose, the camera's projection and the mask clip.
    struct KeptPlace {
        uint64_t pose = 0;
        int64_t camera = 0;
        uint64_t cameraPose = 0;
        bool orthographic = false;
        float fieldOfView = 0.0f, orthographicSize = 0.0f;
        int width = 0, height = 0;
        bool clipped = false;
        Vector2 clipMin, clipMax;
        bool operator==(const KeptPlace&) const = default;
    };
    struct KeptItems {
        bool valid = false;     // items hold what key and place name
        bool hasKey = false;    // key names the last build, whether or not its items were kept
        int changedBuilds = 0;  // builds in a row whose key differed from the one before
        KeptKey key;
        KeptPlace place;
        size_t components = 0;  // the object's component list the effects were found in
        int64_t newestComponent = -1;
        uint64_t effectsShape = 0;             // the scene's shape when the component list was last looked at
        const Transform* transform = nullptr;  // the object's transform as of transformShape
        uint64_t transformShape = 0;
        std::vector<BaseMeshEffect*> effects;  // every mesh effect on the object, in component order
        std::vector<uint64_t> effectStamps;    // per effect: 0 off, else its stamp marked on
        // One item per mesh quad, those the masks cut away included, and the quad's corners in local space.
        KeptDrawItems items;
        std::vector<std::array<Vector3, 4>> corners;
    };

    // Finds the object's mesh effects again when its component list changed; true when it did.
    bool RefreshEffects() const;

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_ = DefaultUIMaterial();
    int depth_ = -1;
    uint64_t meshVersion_ = 0;
    mutable KeptItems kept_;
};

}  // namespace engine
