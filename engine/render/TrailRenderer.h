// Leaves a fading line behind its moving object: points older than Time() drop off.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);  // the copy starts with no points

    // While off, no new points are laid; existing ones still age out.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Removes every point (a teleport without a streak).
    void Clear() { points_.clear(); }
    float Time() const { return time_; }  // seconds a point lives
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    void SetEndWidth(float w) { endWidth_ = w; }
    // Start = at the object, end = the oldest point.
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetEndColor(Color c) { endColor_ = c; }
    int PositionCount() const { return static_cast<int>(points_.size()); }

    void Simulate(float deltaTime) override;
    Bounds GetBounds() const override;
    void EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;  // oldest first
    mutable std::vector<Vector3> scratch_;  // the line drawn this frame, kept for its room
    bool emitting_ = true;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 0.2f;
    float endWidth_ = 0.0f;
    Color startColor_ = Color::white();
    Color endColor_{1.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace engine
