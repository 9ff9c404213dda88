// Tap bands, line test and the computer's cell choice of tic-tac-toe.
#include "game/party/tictactoe/TictactoeRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace QV::Main {

namespace {

// Index 0, 1, 2 of the band around -step, 0, +step (or reversed for rows); none in the gaps.
std::optional<int> Band(float v, bool rows) {
    constexpr float s = TictactoeRules::kCellStep;
    // The bands are narrower than the step, which leaves dead strips between cells. The middle
    // band runs from -0.7 to 0.7 and the outer ones from 0.99 to 2.39 on either side, limits
    // excluded, so a tap at 0.8 hits nothing.
    constexpr float h = TictactoeRules::kBandHalfWidth;
    // Rows count downwards while y grows upwards, so row 0 sits at +step and column 0 at -step. A
    // value of 1.5 is therefore index 0 as a row but index 2 as a column.
    const float first = rows ? s : -s;
    if (std::fabs(v - first) < h) return 0;
    if (std::fabs(v) < h) return 1;
    if (std::fabs(v + first) < h) return 2;
    return std::nullopt;
}

using Line = std::array<TictacCell, 3>;

constexpr Line kDiagonalFromTopLeft{{{0, 0}, {1, 1}, {2, 2}}};
constexpr Line kDiagonalFromTopRight{{{0, 2}, {1, 1}, {2, 0}}};

Line RowLine(int row) {
    return {{{row, 0}, {row, 1}, {row, 2}}};
}
Line ColumnLine(int column) {
    return {{{0, column}, {1, column}, {2, column}}};
}

std::vector<Line> AllLines() {
    std::vector<Line> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back(RowLine(i));
        lines.push_back(ColumnLine(i));
    }
    lines.push_back(kDiagonalFromTopLeft);
    lines.push_back(kDiagonalFromTopRight);
    return lines;
}

// Has to be asked before At or IsFree, which index the array without a check of their own.
bool OnBoard(TictacCell c) {
    return c.row >= 0 && c.row < 3 && c.column >= 0 && c.column < 3;
}

}  // namespace

engine::Vector2 TictactoeRules::CellCentre(TictacCell cell) {
    // The centre cell is the origin of board space. Cell {0, 2}, for example, lies at (1.69,
    // 1.69), the top-right.
    return {(cell.column - 1) * kCellStep, (1 - cell.row) * kCellStep};
}

std::optional<TictacCell> TictactoeRules::CellAt(engine::Vector2 point) {
    const std::optional<int> row = Band(point.y, true);
    const std::optional<int> column = Band(point.x, false);
    if (!row || !column) return std::nullopt;
    return TictacCell{*row, *column};
}

bool TictactoeRules::Place(TictacCell cell, TictacMark mark) {
    // The order matters: IsFree may only run once OnBoard has passed. Refusing None keeps a
    // successful call equal to exactly one more mark in Count.
    if (!OnBoard(cell) || !IsFree(cell) || mark == TictacMark::None) return false;
    marks_[cell.row][cell.column] = mark;
    return true;
}

void TictactoeRules::Clear() {
    // None has the value 0, so value-initialising the array empties all nine cells.
    marks_ = {};
}

int TictactoeRules::Count() const {
    int n = 0;
    for (const auto& row : marks_)
        for (TictacMark m : row) n += m != TictacMark::None ? 1 : 0;
    return n;
}

std::vector<TictacCell> TictactoeRules::FreeCells() const {
    std::vector<TictacCell> cells;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (marks_[r][c] == TictacMark::None) cells.push_back({r, c});
    return cells;
}

std::optional<TictacLine> TictactoeRules::CheckFinishLine(TictacCell cell) const {
    if (!OnBoard(cell)) return std::nullopt;
    // Blue counts -1 and Red +1, so three cells add up to 3 or -3 only when one side holds them
    // all. Two reds and a free cell give 2, two reds and a blue give 1.
    auto sum = [this](const Line& line) {
        int s = 0;
        for (TictacCell c : line) s += static_cast<int>(At(c));
        return s;
    };
    auto complete = [&](const Line& line, engine::Vector2 at, float rotation,
                        float length) -> std::optional<TictacLine> {
        const int s = sum(line);
        if (s != 3 && s != -3) return std::nullopt;
        return TictacLine{s == 3, at, rotation, length};
    };
    const float straight = kSpan + kLineOverhang;
    // Row plus column is even exactly for the four corners and the centre, the cells that lie on a
    // diagonal. An edge cell such as {0, 1} goes straight to its row and column.
    if ((cell.row + cell.column) % 2 == 0) {
        // The diagonal of the square is longer than its side by the root of two: about 4.78 plus
        // the overhang gives 6.24, against 4.84 for a straight line.
        const float diagonal = kSpan * std::sqrt(2.0f) + kLineOverhang;
        // The angle follows y pointing up, so the line falling from top-left to bottom-right is
        // -45 degrees. Both diagonals pass through the centre cell, hence the position {0, 0}.
        if (auto line = complete(kDiagonalFromTopLeft, {0, 0}, -45.0f, diagonal)) return line;
        if (auto line = complete(kDiagonalFromTopRight, {0, 0}, 45.0f, diagonal)) return line;
    }
    if (auto line = complete(RowLine(cell.row), CellCentre({cell.row, 1}), 0.0f, straight)) return line;
    return complete(ColumnLine(cell.column), CellCentre({1, cell.column}), 90.0f, straight);
}

std::vector<TictacCell> TictactoeRules::CompletingCells(TictacMark side) const {
    std::vector<TictacCell> cells;
    for (const Line& line : AllLines()) {
        int own = 0;
        std::optional<TictacCell> free;
        for (TictacCell c : line) {
            if (At(c) == side)
                ++own;
            else if (At(c) == TictacMark::None)
                free = c;
        }
        // Two own marks leave one cell, which is either free or the other side's; in the second
        // case the line is blocked and free stays empty. A cell can complete two lines, as {0, 2}
        // does with marks on {0, 0}, {0, 1}, {1, 2} and {2, 2}. Listing it once keeps the later
        // random pick even.
        if (own == 2 && free && std::find(cells.begin(), cells.end(), *free) == cells.end())
            cells.push_back(*free);
    }
    return cells;
}

std::optional<TictacComputerMove> TictactoeRules::ChooseComputerMove(engine::RandomStream& rng, int difficultNum) const {
    const std::vector<TictacCell> free = FreeCells();
    // This check also protects pick, which needs at least one cell to index.
    if (free.empty()) return std::nullopt;
    auto pick = [&rng](const std::vector<TictacCell>& cells) {
        return cells[static_cast<size_t>(rng.Range(0, static_cast<int>(cells.size())))];
    };
    // The draw has 101 outcomes, so a skill of 70 passes on 71 of them and a skill of 100 passes
    // every time. At 100 the computer therefore takes a win or a block whenever one exists.
    if (rng.Range(0, 101) <= difficultNum) {
        const std::vector<TictacCell> win = CompletingCells(TictacMark::Red);
        if (!win.empty()) return TictacComputerMove{pick(win), "AIWIN"};
    }
    // Reached when the first draw failed or no winning cell exists. The draw is a fresh one, so a
    // computer that overlooked its own win may still block.
    if (rng.Range(0, 101) <= difficultNum) {
        const std::vector<TictacCell> block = CompletingCells(TictacMark::Blue);
        if (!block.empty()) return TictacComputerMove{pick(block), "PLAYERWIN"};
    }
    return TictacComputerMove{pick(free), "RANDOM"};
}

int TictactoeRules::DifficultNumFor(int aiLevel) {
    switch (aiLevel) {
        case 0:
            return 70;
        case 1:
            return 90;
        default:
            return 100;
    }
}

}  // namespace QV::Main
