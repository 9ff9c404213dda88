// The end form's reward and advertisement counters: the multiplier by play time, the drawn reward and the
// interstitial rules of "Again" and "Next".
#pragma once

namespace QV::Main {

class EndFormRules {
public:
    static constexpr int kMinReward = 20;
    static constexpr int kMaxReward = 40;

    // 1 below 30 s, 1.5 below 60 s, 2 from 60 s; a negative time keeps the current multiplier.
    static float MultiplierFor(int seconds, float current);
    // trunc(draw * multiplier) for a draw of 20 to 40.
    static int Reward(int draw, float multiplier);
    // A uniform draw of 20 to 40 (both included) times the multiplier.
    static int DrawReward(float multiplier);
    // "Again": true (show "cp_002") when the counter has reached 2, which resets it; else it counts up.
    static bool AgainShowsInterstitial(int& endAgainClickCount);
    // "Next": true (show "cp_008") when the counter has reached 3, which resets it; else it counts up.
    static bool NextShowsInterstitial(int& nextGameClickCount);
};

}  // namespace QV::Main
