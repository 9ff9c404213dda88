// The fruit duel's discrete rules, free of the scene: the computer's chances by AI level, the target draws,
// score changes and the winner.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

struct CutFruitAIChances {
    float cutFruitPercent = 0.0f;
    float cutUNFruitPercent = 0.0f;
};

class CutFruitRules {
public:
    static constexpr int kPointsToWin = 5;
    static constexpr int kMaxShownScore = 15;
    static constexpr int kFruitCount = 4;
    static constexpr int kUnfruitCount = 2;
    static constexpr int kPumpkinIndex = 3;
    static constexpr int kBombIndex = 1;
    static constexpr float kUnfruitPercent = 0.33f;
    static constexpr float kFirstChange = 2.0f;
    static constexpr float kMinChange = 2.0f;
    static constexpr float kMaxChange = 3.0f;
    static constexpr float kMinAIDelay = 0.4f;
    static constexpr float kMaxAIDelay = 0.6f;

    // Chances by AI level (0 easy, 1 normal, 2 hard); any other level swings at everything.
    static CutFruitAIChances ChancesFor(int aiLevel);
    // A random index below count that differs from last (any index when last is -1).
    static int GetOneRandomIdx(int count, int last, engine::RandomStream& random);
    // A bomb costs a point but never goes below 0.
    static int AfterBomb(int score) { return score - 1 >= 0 ? score - 1 : score; }
    // The first seat at five points, blue before red.
    static std::optional<PlayerId> Winner(int blue, int red);
    static int ShownScore(int score);
};

}  // namespace QV::Main
