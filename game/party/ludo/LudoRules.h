// Ludo rules without a scene: the teams and their squares, the paths a piece walks, captures, the layout of
// pieces sharing a square, the weighted dice, the computer's choice of piece and the teams of each mode.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

enum class ChessTeam { Blue = 0, Green = 1, Red = 2, Yellow = 3, Last = 4 };

struct LudoTeamInfo {
    int takeOff;
    std::array<int, 3> home;
    int lastRingSquare;
    PlayerId winner;
};

// A piece as the rules see it.
struct LudoPieceState {
    ChessTeam team = ChessTeam::Blue;
    int stepNum = 0;
    int curMapPosIndex = -1;
    bool isFinish = false;
    bool InBase() const { return stepNum == 0; }
};

struct LudoOverlapSlot {
    engine::Vector3 offset;
    float scale = 1.0f;
};

class LudoRules {
public:
    static constexpr int kRingSquares = 28;
    static constexpr int TurnToDestinationStepNum = 27;
    static constexpr int DestinationStepNum = 3;
    static constexpr int FinishStepNum = 30;
    static constexpr int CurChessNum = 4;
    static constexpr float kChess2Size = 0.88f * 0.841f;
    static constexpr float kChess9Size = 0.66f * 0.841f;

    static const LudoTeamInfo& Team(ChessTeam team);
    // The take-off square; none for Last or another value.
    static std::optional<int> GetTaskOffDataByTeam(ChessTeam team);
    // The teams in turn order; empty for a mode Ludo does not offer.
    static std::vector<ChessTeam> TeamsForMode(int playerMode);
    static bool ModeOffered(int playerMode) { return !TeamsForMode(playerMode).empty(); }

    // The squares a piece on the board walks for the roll (ring part, then its home stretch, ending at the
    // last home square).
    static std::vector<int> GetChessPathByRoll(const LudoPieceState& piece, int roll);
    // The squares a captured piece walks back: its square, then backwards to its take-off square.
    static std::vector<int> GetChessBackToStartPath(const LudoPieceState& piece);
    // The indices (into `onSquare`) captured by a piece of `mover` landing on a square: lone opponents only,
    // and nothing on a star square.
    static std::vector<size_t> Captures(ChessTeam mover, bool starSquare,
                                        std::span<const ChessTeam> onSquare);
    // Where piece k of `count` on one square stands relative to the square, and its scale; none above 16.
    static std::optional<LudoOverlapSlot> OverlapSlot(int count, int k);

    // The weighted roll for one uniform v in [0, 1) and the pick that follows it (drawn here).
    // computerLevel: none for a person's team.
    static int GetRollNum(engine::RandomStream& rng, bool anyPieceOut, std::optional<QVAILevel> computerLevel);
    // The chance of the favoured outcome and whether it is the six alone (else 4 to 6).
    static std::pair<float, bool> DiceWeights(bool anyPieceOut, std::optional<QVAILevel> computerLevel);
    // The computer's piece among the movable ones: on a six the first still in base, else the first.
    static std::optional<size_t> AiChoice(int roll, std::span<const LudoPieceState> movable);
    // The movable pieces for a roll among a team's pieces (indices in order): on a six the base pieces
    // first, then those on the board; otherwise those on the board.
    static std::vector<size_t> MovablePieces(int roll, std::span<const LudoPieceState> team);
};

}  // namespace QV::Main
