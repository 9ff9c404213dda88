// Scale factor: width and height ratios blended in log2 space, so a 0.5 match is their geometric mean.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

// Turns a screen size into screen pixels per canvas unit, either a fixed factor or a blend of the
// ratios to the reference; the setters keep sizes and factors positive.
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        Log::Error("CanvasScaler::SetReferenceResolution: both sides must be positive.");
        return;
    }
    reference_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Log::Error("CanvasScaler::SetConstantScaleFactor: the factor must be positive.");
        return;
    }
    constantScale_ = factor;
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    // An empty screen has no usable logarithm, so it gets a neutral factor.
    if (!(screenWidth > 0.0f && screenHeight > 0.0f)) return 1.0f;
    const float logW = std::log2(screenWidth / reference_.x);
    const float logH = std::log2(screenHeight / reference_.y);
    // Width ratio 2 and height ratio 1 have logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(Mathf::Lerp(logW, logH, match_));
}

}  // namespace engine
