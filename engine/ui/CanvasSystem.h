// Keeps the live canvases, orders their graphics for drawing and raycasting, and adds them to the draw list.
#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class ICanvasRaycastFilter;
class RectMask2D;
class RenderSystem;

class CanvasSystem final : public EngineSystem, public DrawSource {
public:
    explicit CanvasSystem(Application& app);
    ~CanvasSystem() override;
    void RunPhase(FramePhase phase) override;

    static CanvasSystem& Current();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddGraphic(Graphic* graphic);
    void RemoveGraphic(Graphic* graphic);
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    // One sorting canvas and its graphics in draw order.
    struct Batch {
        Canvas* canvas = nullptr;  // the sorting canvas
        std::vector<Graphic*> graphics;
        std::vector<int> groupOf;   // per graphic: its nearest canvas group node, -1 = none
        std::vector<int> filterOf;  // per graphic: its nearest raycast filter node, -1 = none
    };
    // Sorting canvases bottom to top; rebuilt when the UI changed (cheap otherwise).
    const std::vector<Batch>& Batches();
    // What the canvas groups above a graphic of a batch say (valid until the next change to the UI).
    CanvasGroup::State GroupState(const Batch& batch, size_t index) const;
    // Whether every raycast filter at or above a graphic of a batch lets the screen point through.
    bool PassesFilters(const Batch& batch, size_t index, Vector2 screenPoint, const Camera* camera) const;
    // The screen box every enabled rect mask above a graphic of a batch leaves visible (their intersection);
    // false when no mask is above it.
    bool MaskClip(const Batch& batch, size_t index, const Camera* camera, Vector2& min, Vector2& max) const;
    // Drops every cached order: UI objects were added, removed, moved or re-sorted.
    static void MarkStructureChanged();

    void CollectDrawItems(const Camera& camera, int cameraRank, int passIndex,
                          DrawItems& out) override;

private:
    void Rebuild();
    void SyncCanvases();

    RenderSystem* render_;

    std::vector<Canvas*> canvases_;  // creation order
    struct GroupNode {
        const CanvasGroup* group;
        int parent;
    };
    struct FilterNode {
        const ICanvasRaycastFilter* filter;
        const RectMask2D* mask;  // set when the filter is a rect mask
        int parent;
    };
    friend struct CanvasWalker;
    std::vector<Batch> batches_;
    std::vector<Batch> spareBatches_;  // the last rebuild's batches, reused with their lists' room
    std::vector<GroupNode> groups_;
    std::vector<FilterNode> filters_;
    // Per filter node, during one collection: the screen box its masks and those above it leave visible.
    struct NodeClip {
        bool known = false;
        bool masked = false;
        Vector2 min, max;
    };
    const NodeClip& ClipOf(int node, const Camera* camera);
    // Refreshes the graphic's list of mesh effects and their stamps; false when one cannot be kept.
    static bool EffectsKeepable(const Graphic& g, Graphic::KeptItems& kept);
    std::vector<NodeClip> clips_;
    uint64_t structureStamp_ = 0;
    VertexHelper mesh_;  // reused by every graphic's mesh build
};

}  // namespace engine
