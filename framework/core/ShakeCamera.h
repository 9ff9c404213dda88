// Shakes its object's local position and angles for a few decaying cycles.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace QV {

class ShakeCamera : public engine::Behaviour {
    ENGINE_COMPONENT(ShakeCamera)
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Restarts an enabled shake from its rest pose; enables a disabled one.
    void Restart();

    engine::Vector3 mPositionShake{};
    engine::Vector3 mAngleShake{};  // degrees
    float mCycleTime = 0.2f;
    int mCycleCount = 6;
    bool mFixShake = false;  // false: the amplitude decays over the cycles
    bool mUnscaleTime = false;
    bool mBothDir = true;       // false: only to the positive side
    float mFCycleCount = 0.0f;  // above 0 it replaces mCycleCount
    bool mAutoDisable = true;

private:
    void Begin();
    void RestorePose();

    float mCurrentTime = 0.0f;
    int mCurCycle = 0;
    engine::Vector3 mCurPositonShake{};
    engine::Vector3 mCurAngleShake{};
    float mCurFovShake = 0.0f;
    engine::Vector3 mStartPosition{};
    engine::Vector3 mStartAngles{};
};

}  // namespace QV
