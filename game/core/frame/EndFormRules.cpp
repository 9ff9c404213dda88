// Reward and advertisement counter rules of the end form.
#include "game/core/frame/EndFormRules.h"

#include "engine/core/Random.h"

namespace QV::Main {

// Pure rules over values the caller keeps: play time picks a multiplier, the multiplier scales a
// random draw, and two click counters decide when an advertisement is due.
float EndFormRules::MultiplierFor(int seconds, float current) {
    if (seconds < 0) return current;
    if (seconds < 30) return 1.0f;
    if (seconds < 60) return 1.5f;
    return 2.0f;
}

int EndFormRules::Reward(int draw, float multiplier) {
    // The cast drops the fraction: 25 * 1.5 = 37.5 gives 37.
    return static_cast<int>(static_cast<float>(draw) * multiplier);
}

int EndFormRules::DrawReward(float multiplier) {
    // Range excludes its upper end, hence the + 1.
    return Reward(engine::Random::Range(kMinReward, kMaxReward + 1), multiplier);
}

bool EndFormRules::AgainShowsInterstitial(int& endAgainClickCount) {
    if (endAgainClickCount < 2) {
        ++endAgainClickCount;
        return false;
    }
    endAgainClickCount = 0;
    return true;
}

bool EndFormRules::NextShowsInterstitial(int& nextGameClickCount) {
    if (nextGameClickCount < 3) {
        ++nextGameClickCount;
        return false;
    }
    nextGameClickCount = 0;
    return true;
}

}  // namespace QV::Main
