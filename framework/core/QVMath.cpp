// Random ranges, weighted choices and small geometry over the engine's random source and main camera.
#include "framework/core/QVMath.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace QV {

int QVMath::RandomRange(int min, int max) { return engine::Random::Range(min, max); }

float QVMath::RandomFloatRange(float min, float max) { return engine::Random::Range(min, max); }

int QVMath::WeightRandom(std::span<const int> weights) {
    std::int64_t total = 0;
    for (int w : weights) total += w;
    if (weights.empty() || total <= 0) return -1;
    // Weights beyond int range would not fit the draw; such tables do not exist, the clamp keeps it defined.
    std::int64_t r = RandomRange(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0) return static_cast<int>(i);
    }
    return -1;
}

int QVMath::WeightRandom(std::span<const float> weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    if (weights.empty() || !(total > 0.0f)) return -1;
    float r = RandomFloatRange(0.0f, total);
    int lastWeighted = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0.0f) lastWeighted = static_cast<int>(i);
        r -= weights[i];
        if (r < 0.0f) return static_cast<int>(i);
    }
    // The draw includes the total itself (and rounding may leave r at 0): that belongs to the last weight.
    return lastWeighted;
}

engine::Vector3 QVMath::GetWorldPos(engine::Vector2 screenPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        engine::Log::Error("QVMath.GetWorldPos: there is no main camera");
        return {};
    }
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    if (std::fabs(ray.direction.z) < 1e-7f) {
        engine::Log::Error("QVMath.GetWorldPos: the camera ray is parallel to the plane z = 0");
        return {};
    }
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

float QVMath::Atan2(engine::Vector3 p1, engine::Vector3 p2) {
    return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / 3.1415927f;
}

float QVMath::Distance(engine::Vector3 p1, engine::Vector3 p2) { return engine::Vector3::Distance(p1, p2); }

float QVMath::Distance(std::span<const engine::Vector3> points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace QV
