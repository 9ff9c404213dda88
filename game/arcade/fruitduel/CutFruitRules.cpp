// Fruit duel rules.
#include "game/arcade/fruitduel/CutFruitRules.h"

#include <algorithm>

namespace QV::Main {

// Holds the duel's decisions as plain functions of their arguments, with no state kept between
// calls; the only outside effect is advancing the random stream passed in.
CutFruitAIChances CutFruitRules::ChancesFor(int aiLevel) {
    switch (aiLevel) {
        case static_cast<int>(QVAILevel::Easy):
            return {0.4f, 0.5f};
        case static_cast<int>(QVAILevel::Normal):
            return {0.96f, 0.9f};
        case static_cast<int>(QVAILevel::Hard):
            return {0.7f, 0.3f};
        default:
            return {100.0f, 100.0f};
    }
}

int CutFruitRules::GetOneRandomIdx(int count, int last, engine::RandomStream& random) {
    if (count <= 0) return -1;
    if (last == -1 || count == 1) return random.Range(0, count);
    // Redraws until the index differs from last. This ends because count is at least 2 here: with
    // count 4 and last 2, a 0, 1 or 3 is accepted.
    int index = last;
    while (index == last) index = random.Range(0, count);
    return index;
}

std::optional<PlayerId> CutFruitRules::Winner(int blue, int red) {
    if (blue >= kPointsToWin) return PlayerId::Player1;
    if (red >= kPointsToWin) return PlayerId::Player2;
    return std::nullopt;
}

// Limits only the display: -1 shows as 0 and 17 as 15.
int CutFruitRules::ShownScore(int score) {
    return std::clamp(score, 0, kMaxShownScore);
}

}  // namespace QV::Main
