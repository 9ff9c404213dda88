// Ludo's fixed squares, paths, captures, shared-square layout, weighted dice and the computer's choice.
#include "game/party/ludo/LudoRules.h"

#include <algorithm>
#include <map>

#include "engine/core/Random.h"

namespace QV::Main {

namespace {

// Works out Ludo's rules from the arguments alone and keeps nothing between calls; the random
// stream given to GetRollNum is the one thing it changes. The results build on each other:
// MovablePieces yields the list AiChoice picks from, and the path functions turn one piece's
// progress into squares. That progress is stepNum: 0 in base, 1 on the take-off square, 27 on the
// last ring square, 30 on the last home square.
constexpr std::array<LudoTeamInfo, 4> kTeams{{
    {22, {37, 38, 39}, 20, PlayerId::Player1},
    {1, {28, 29, 30}, 27, PlayerId::Player3},
    {8, {31, 32, 33}, 6, PlayerId::Player2},
    {15, {34, 35, 36}, 13, PlayerId::Player4},
}};

// Slots fill centre, left, right and then repeat, so k = 4 lands in the left column (4 % 3 = 1).
int ColumnOffset(int k) {
    static constexpr int kColumns[3] = {0, -1, 1};
    return kColumns[k % 3];
}

}  // namespace

// The rows of kTeams follow the ChessTeam values. Out-of-range values are clamped, so Last yields
// Yellow's row, whereas GetTaskOffDataByTeam returns nothing for it.
const LudoTeamInfo& LudoRules::Team(ChessTeam team) {
    const int t = std::clamp(static_cast<int>(team), 0, 3);
    return kTeams[static_cast<size_t>(t)];
}

std::optional<int> LudoRules::GetTaskOffDataByTeam(ChessTeam team) {
    const int t = static_cast<int>(team);
    if (t < 0 || t > 3) return std::nullopt;
    return kTeams[static_cast<size_t>(t)].takeOff;
}

std::vector<ChessTeam> LudoRules::TeamsForMode(int playerMode) {
    using T = ChessTeam;
    switch (playerMode) {
        case static_cast<int>(QVPlayerType::ROBOT):
        case static_cast<int>(QVPlayerType::PLAYER):
            // Their take-off squares, 22 and 8, lie half of the 28-square ring apart.
            return {T::Blue, T::Red};
        case static_cast<int>(QVPlayerType::PLAYERTHREE):
            return {T::Blue, T::Green, T::Red};
        case static_cast<int>(QVPlayerType::PLAYERFOUR):
            return {T::Blue, T::Green, T::Red, T::Yellow};
        default:
            return {};
    }
}

std::vector<int> LudoRules::GetChessPathByRoll(const LudoPieceState& piece, int roll) {
    std::vector<int> path;
    if (roll <= 0 || piece.isFinish) return path;
    const int s = piece.stepNum;
    constexpr int T = TurnToDestinationStepNum;
    // At step 25 a roll of 5 gives 2 ring squares and leaves 3 for home. On the home stretch T - s
    // is negative and the ring loop does not run.
    const int ringSteps = s + roll <= T ? roll : T - s;
    int at = piece.curMapPosIndex;
    for (int i = 0; i < ringSteps; ++i) {
        at = at >= kRingSquares - 1 ? 0 : at + 1;
        path.push_back(at);
    }
    if (s + roll > T) {
        int homeSteps = roll - std::max(0, T - s);
        for (int square : Team(piece.team).home) {
            if (homeSteps <= 0) break;
            // Home squares are numbered above the ring, so a piece leaving the ring may take all
            // three, while Blue on 37 gets 38 and 39. Steps past the last one are dropped.
            if (square > piece.curMapPosIndex) {
                path.push_back(square);
                --homeSteps;
            }
        }
    }
    return path;
}

std::vector<int> LudoRules::GetChessBackToStartPath(const LudoPieceState& piece) {
    std::vector<int> path;
    int at = piece.curMapPosIndex;
    // Blue at step 3 on square 24 gives 24, 23, 22; a piece in base gives an empty path.
    for (int i = 0; i < piece.stepNum; ++i) {
        path.push_back(at);
        at = at <= 0 ? kRingSquares - 1 : at - 1;
    }
    return path;
}

std::vector<size_t> LudoRules::Captures(ChessTeam mover, bool starSquare,
                                        std::span<const ChessTeam> onSquare) {
    std::vector<size_t> captured;
    if (starSquare) return captured;
    // Teams are counted first because two or more pieces of one team protect each other: Blue
    // landing on Green, Red, Red captures index 0 alone.
    std::map<ChessTeam, int> perTeam;
    for (ChessTeam t : onSquare)
        if (t != mover) ++perTeam[t];
    for (size_t i = 0; i < onSquare.size(); ++i) {
        if (onSquare[i] != mover && perTeam[onSquare[i]] == 1) captured.push_back(i);
    }
    return captured;
}

std::optional<LudoOverlapSlot> LudoRules::OverlapSlot(int count, int k) {
    if (count < 1 || count > 16 || k < 0 || k >= count) return std::nullopt;
    const float x = 0.15f * static_cast<float>(ColumnOffset(k));
    if (count == 1) return LudoOverlapSlot{{0, 0, 0}, 1.0f};
    if (count == 2) return LudoOverlapSlot{{k == 0 ? -0.1f : 0.1f, 0, 0}, kChess2Size};
    float y = 0.0f;
    if (count == 3) {
        y = 0.0f;
    } else if (count <= 6) {
        y = k >= 3 ? -0.2f : 0.0f;
    } else if (count <= 9) {
        y = k <= 2 ? 0.1f : (k <= 5 ? -0.1f : -0.3f);
    } else {
        y = k <= 2 ? 0.2f : (k <= 8 ? -0.2f : -0.4f);
    }
    return LudoOverlapSlot{{x, y, 0}, kChess9Size};
}

std::pair<float, bool> LudoRules::DiceWeights(bool anyPieceOut, std::optional<QVAILevel> computerLevel) {
    if (!computerLevel) return anyPieceOut ? std::pair{0.7f, false} : std::pair{0.8f, true};
    switch (*computerLevel) {
        case QVAILevel::Easy:
            return {0.35f, false};
        case QVAILevel::Normal:
            return anyPieceOut ? std::pair{0.6f, false} : std::pair{0.6f, true};
        default:
            return anyPieceOut ? std::pair{0.8f, false} : std::pair{0.8f, true};
    }
}

int LudoRules::GetRollNum(engine::RandomStream& rng, bool anyPieceOut, std::optional<QVAILevel> computerLevel) {
    const auto [p, sixAlone] = DiceWeights(anyPieceOut, computerLevel);
    const float v = rng.Value();
    // Range excludes its upper bound, so this fallback gives 1 to 5 and a six has exactly the
    // chance p. In the other case p is shared by 4, 5 and 6: 0.7 makes a six about 0.23.
    if (sixAlone) return v < p ? 6 : rng.Range(1, 6);
    return v < p ? rng.Range(4, 7) : rng.Range(1, 4);
}

std::optional<size_t> LudoRules::AiChoice(int roll, std::span<const LudoPieceState> movable) {
    if (movable.empty()) return std::nullopt;
    // The result is an index into `movable`, not into the team's list.
    if (roll == 6) {
        for (size_t i = 0; i < movable.size(); ++i)
            if (movable[i].InBase()) return i;
    }
    return 0;
}

std::vector<size_t> LudoRules::MovablePieces(int roll, std::span<const LudoPieceState> team) {
    std::vector<size_t> out;
    // Steps {5, 0, 12, 0} on a six give {1, 3, 0, 2}.
    if (roll == 6) {
        for (size_t i = 0; i < team.size(); ++i)
            if (team[i].InBase()) out.push_back(i);
    }
    for (size_t i = 0; i < team.size(); ++i)
        if (!team[i].InBase() && !team[i].isFinish) out.push_back(i);
    return out;
}

}  // namespace QV::Main
