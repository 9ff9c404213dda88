// Samples a linear, quadratic or cubic Bezier curve through two to four control objects into a point array.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace QV::Main {

class BezierCurve_Russian : public engine::Behaviour {
    ENGINE_COMPONENT(BezierCurve_Russian)
public:
    BezierCurve_Russian() : BzlPoints(static_cast<size_t>(accuracy + 1)) {}
    BezierCurve_Russian(const BezierCurve_Russian& other) = default;

    // The curve through two to four control points at t (a line, quadratic or cubic); zero for other counts.
    static engine::Vector3 Evaluate(std::span<const engine::Vector3> controls, float t);

    // Cubic with four control objects, quadratic with three, otherwise the zero point.
    engine::Vector3 formula(float t) const;
    engine::Vector3 lineBezier(float t) const;
    engine::Vector3 quardaticBezier(float t) const;
    engine::Vector3 cubicBezier(float t) const;
    // Samples again from the control objects' current positions into the array made at creation.
    const std::vector<engine::Vector3>& ResetPath();

    std::vector<engine::Handle<engine::Transform>> points;
    int accuracy = 20;
    std::vector<engine::Vector3> BzlPoints;

protected:
    // Creation: the array takes the accuracy set on the object, once.
    void Awake() override;

private:
    engine::Vector3 P(size_t i) const;
};

}  // namespace QV::Main
