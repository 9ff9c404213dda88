// Decaying sine shake of the local pose.
#include "framework/core/ShakeCamera.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace QV {
namespace {
// Adds a sine offset to the local pose captured by Begin and puts that pose back when the shake
// ends or the component is disabled. Update advances the time, counts finished cycles, shrinks the
// amplitude and writes start plus offset. Each write starts from the stored pose, so offsets do
// not add up, but other moves of a shaken pose are overwritten meanwhile. The constant is a
// squared length: a shake vector shorter than 0.00001 counts as zero and its part of the pose is
// not written by the sine step.
constexpr float kZeroSquared = 1e-10f;
}

void ShakeCamera::OnEnable() {
    Begin();
}

void ShakeCamera::OnDisable() {
    RestorePose();
}

// Takes the current local pose as the rest pose, so the object must not be displaced by a running
// shake when this is called. The first cycle runs at full amplitude. A float count of 2.5 gives 2
// cycles and 3.5 gives 4.
void ShakeCamera::Begin() {
    mCurrentTime = 0.0f;
    mCurCycle = 0;
    mCurPositonShake = mPositionShake;
    mCurAngleShake = mAngleShake;
    mStartPosition = transform().LocalPosition();
    mStartAngles = transform().LocalEulerAngles();
    // Halves round to even, as the default rounding mode does.
    if (mFCycleCount > 0.0f) mCycleCount = static_cast<int>(std::nearbyint(mFCycleCount));
}

void ShakeCamera::RestorePose() {
    transform().SetLocalPosition(mStartPosition);
    transform().SetLocalEulerAngles(mStartAngles);
}

void ShakeCamera::Restart() {
    if (!Enabled()) {
        SetEnabled(true);
        return;
    }
    // Must come before Begin, which would otherwise store the half-shaken pose as the new rest
    // pose.
    RestorePose();
    Begin();
}

void ShakeCamera::Update() {
    if (mCurCycle >= mCycleCount) return;
    // The negated comparison also catches NaN.
    if (!(mCycleTime > 0.0f) || !std::isfinite(mCycleTime)) {
        // No cycle length: nothing to shake (the sine would divide by zero), so the shake ends at rest.
        engine::Log::Warning("ShakeCamera: the cycle time must be above 0; the shake ends");
        // Marks the shake as finished, so without auto-disable the warning is not logged again on
        // every frame.
        mCurCycle = mCycleCount;
        RestorePose();
        if (mAutoDisable) SetEnabled(false);
        return;
    }
    mCurrentTime += mUnscaleTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // A long frame can finish several cycles. With 0.2 s cycles, a count of 6 and a first step of
    // 0.45 s, two cycles end, 0.05 s remains and the amplitude drops to 4/6.
    while (mCurrentTime >= mCycleTime) {
        mCurrentTime -= mCycleTime;
        ++mCurCycle;
        if (mCurCycle >= mCycleCount) {
            RestorePose();
            if (mAutoDisable) SetEnabled(false);
            return;
        }
        if (!mFixShake) {
            const float left = static_cast<float>(mCycleCount - mCurCycle) / static_cast<float>(mCycleCount);
            if (mPositionShake.SqrMagnitude() >= kZeroSquared) mCurPositonShake = mPositionShake * left;
            if (mAngleShake.SqrMagnitude() >= kZeroSquared) mCurAngleShake = mAngleShake * left;
        }
    }
    // A full sine period per cycle swings to both sides; half a period stays on the positive side.
    // With 0.05 s into a 0.2 s cycle, the full period gives sin(pi/2) = 1, the peak.
    const float k = mBothDir ? 2.0f * std::numbers::pi_v<float> : std::numbers::pi_v<float>;
    const float s = std::sin(mCurrentTime * k / mCycleTime);
    if (mPositionShake.SqrMagnitude() >= kZeroSquared) {
        transform().SetLocalPosition(mStartPosition + mCurPositonShake * s);
    }
    if (mAngleShake.SqrMagnitude() >= kZeroSquared) {
        transform().SetLocalEulerAngles(mStartAngles + mCurAngleShake * s);
    }
}

}  // namespace QV
