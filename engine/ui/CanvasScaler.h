// Sets its canvas's scale factor from the screen size against a reference resolution.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler final : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    // The game's reference: a 1280x720 landscape phone, matched on height.
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode GetScaleMode() const { return mode_; }
    void SetScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);  // non-positive axes are refused
    // 0 = match width, 1 = match height, between = blended in log space.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float factor);

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{kReferenceWidth, kReferenceHeight};
    float match_ = 1.0f;
    float constantScale_ = 1.0f;
};

}  // namespace engine
