// A polyline through a list of points, with widths and colours from its start to its end.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (reads give zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    // Points in world space, or in the object's local space when off.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float w) { startWidth_ = endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetEndColor(Color c) { endColor_ = c; }
    void SetColor(Color c) { startColor_ = endColor_ = c; }

    Bounds GetBounds() const override;
    void EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const override;

private:
    // The points in the world and their box, mapped again only when the points, the space or the pose changed.
    struct WorldPoints {
        int64_t transform = 0;  // instance id: a copy on another object maps its own
        uint64_t version = 0;
        uint64_t revision = 0;
        bool worldSpace = true;
        std::vector<Vector3> points;
        Vector3 lo, hi;
    };
    const WorldPoints& World() const;

    std::vector<Vector3> positions_;
    uint64_t revision_ = 1;  // advances with every change of the points
    mutable WorldPoints world_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
};

// Pixel width of a world-space width at a point seen by a camera.
float WorldWidthToPixels(const Camera& camera, Vector3 worldPoint, float width);
// Fills a line item through world points (trails and lines share it).
void FillLineItem(DrawItem& item, const Camera& camera, const std::vector<Vector3>& points, float startWidth,
                  float endWidth, Color startColor, Color endColor);

}  // namespace engine
