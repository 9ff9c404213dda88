// The render phase: simulates trails and particles, tests visibility against the main camera, builds the
// frame's draw list over every camera and hands it to the back end.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class DrawSource;
class Renderer;
class RenderBackend;

class RenderSystem final : public EngineSystem {
public:
    explicit RenderSystem(Application& app);
    ~RenderSystem() override;
    void RunPhase(FramePhase phase) override;

    // The current application's render system (created on first use).
    static RenderSystem& Current();

    // Enabled cameras and renderers, in creation order (components register themselves when enabled).
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);
    size_t RendererCount() const;
    // Cameras in draw order: render-texture cameras first, then by depth, then creation.
    std::vector<Camera*> CamerasInDrawOrder() const;
    // The same order, fixed once per frame while the draw list is built (draw sources read it); outside a
    // build it is worked out afresh.
    const std::vector<Camera*>& FrameCameras();

    // Extra item producers (UI canvases); called per camera after the renderers.
    void AddDrawSource(DrawSource* source);
    void RemoveDrawSource(DrawSource* source);

    // The back end that shows each frame; none = the list is only kept here.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* Backend() const { return backend_.get(); }

    // Off: the render phase still simulates and tests visibility, but builds no list and presents nothing.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_; }

    // This frame's list (rebuilt in every render phase).
    const DrawList& CurrentDrawList() const { return list_; }
    // Runs the render phase now (benchmarks and tools).
    void RenderNow();

private:
    void Simulate();
    void UpdateVisibility();
    void Build();
    template <class T>
    static void Insert(std::vector<T*>& list, T* item);
    void Compact();

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;  // null = removed while iterating
    std::vector<DrawSource*> sources_;
    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    std::vector<CameraPass> spentPasses_;  // the previous frame's passes, reused for their strings' room
    // Reused each frame by the sort: the keys the last sort ran on, in build order, with the order it found
    // (the same keys again take that order without sorting).
    std::vector<SortKey> sortedKeys_;
    std::vector<uint32_t> sortedOrder_;
    bool sortedInOrder_ = true;         // that order is the build order
    std::vector<Camera*> frameCameras_;
    // Whether each renderer was seen by the main camera this frame, and whether that still holds for the
    // build (no visibility hook fired and the renderer list did not change since the test).
    std::vector<char> mainSeen_;
    const Camera* mainSeenBy_ = nullptr;
    bool mainSeenValid_ = false;
    bool building_ = false;
    int iterating_ = 0;
    bool dirty_ = false;
    bool drawing_ = true;
};

}  // namespace engine
