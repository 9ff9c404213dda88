// Tic-tac-toe rules without a scene: the tap bands of the nine cells, the marks, the line test with the
// winning line's placement, and the computer's choice of cell.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

enum class TictacMark { None = 0, Blue = -1, Red = 1 };

struct TictacCell {
    int row = 0;
    int column = 0;
    bool operator==(const TictacCell&) const = default;
};

// The completed line of a move and where its picture goes (board space, degrees, world length).
struct TictacLine {
    bool red = false;
    engine::Vector2 position;
    float rotation = 0.0f;
    float length = 0.0f;
};

struct TictacComputerMove {
    TictacCell cell;
    // "AIWIN", "PLAYERWIN" or "RANDOM".
    std::string_view reason;
};

class TictactoeRules {
public:
    static constexpr float kCellStep = 1.69f;
    static constexpr float kBandHalfWidth = 0.7f;
    // From cell [0, 0] to cell [2, 2] along one axis.
    static constexpr float kSpan = 3.38f;
    static constexpr float kLineOverhang = 1.46f;

    // Row 0 is the top, column 0 the left.
    static engine::Vector2 CellCentre(TictacCell cell);
    // The cell whose bands hold the board-space point; none in the gaps or outside.
    static std::optional<TictacCell> CellAt(engine::Vector2 point);

    TictacMark At(TictacCell cell) const { return marks_[cell.row][cell.column]; }
    bool IsFree(TictacCell cell) const { return At(cell) == TictacMark::None; }
    // Puts a mark on a free cell; false when the cell is taken or outside the board.
    bool Place(TictacCell cell, TictacMark mark);
    void Clear();
    int Count() const;
    // The free cells in row order.
    std::vector<TictacCell> FreeCells() const;

    // The first line the move at the cell completes: both diagonals (from the top-left first) for a corner
    // or the centre, then the row, then the column.
    std::optional<TictacLine> CheckFinishLine(TictacCell cell) const;
    // Every free cell, once, that completes a line holding two marks of the side.
    std::vector<TictacCell> CompletingCells(TictacMark side) const;

    // The computer (red) with its skill as a percentage: win with a draw of 0..100 at most the skill, else
    // block with a second such draw, else a random free cell. None on a full board.
    std::optional<TictacComputerMove> ChooseComputerMove(engine::RandomStream& rng, int difficultNum) const;

    // 70, 90 and 100 for Easy, Normal and Hard; any other level 100.
    static int DifficultNumFor(int aiLevel);

private:
    std::array<std::array<TictacMark, 3>, 3> marks_{};
};

}  // namespace QV::Main
