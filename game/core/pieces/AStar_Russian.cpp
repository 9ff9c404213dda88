// A* on the world grid: eight neighbours inside the grid, Euclidean steps, octile estimate, stop on closing
// the end.
#include "game/core/pieces/AStar_Russian.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "framework/core/QVDebug.h"

namespace QV::Main {

// Finds paths over a grid of one-unit cells laid around the world origin, where a cell's X is its
// row and Y its column. Init sizes the grid and SetWall blocks cells; GetMovePath then clears the
// last search, finds both end cells, runs FindPath and reads the result back with ShowPath. The
// search keeps its costs and parent links in the cells themselves, so one grid holds one search at
// a time. The path comes out with the target first and the start last.
void AStar_Russian::Init(int width, int height) {
    if (width <= 0 || height <= 0) {
        QVDebug::LogError("AStar grid size must be positive: " + std::to_string(width) + " x " +
                          std::to_string(height));
        width = 0;
        height = 0;
    }
    mapWidth = width;
    mapHeight = height;
    InitMap();
}

void AStar_Russian::InitMap() {
    map.assign(static_cast<size_t>(mapHeight),
               std::vector<AStarPoint_Russian>(static_cast<size_t>(mapWidth)));
    for (int r = 0; r < mapHeight; ++r) {
        for (int c = 0; c < mapWidth; ++c) map[r][c] = AStarPoint_Russian(r, c, nullptr);
    }
    // Assigning map destroyed the old cells, so the pointers kept to them must go as well.
    mapItems.clear();
    start = end = nullptr;
}

bool AStar_Russian::IsInside(int row, int column) const {
    return row >= 0 && row < mapHeight && column >= 0 && column < mapWidth;
}

AStarPoint_Russian* AStar_Russian::Cell(int row, int column) {
    // The pointer leads into map and holds until the next InitMap.
    return IsInside(row, column) ? &map[row][column] : nullptr;
}

engine::Vector2 AStar_Russian::VectorToIndex(engine::Vector2 position) {
    const int x = engine::Mathf::RoundToInt(position.x);
    const int y = engine::Mathf::RoundToInt(position.y);
    // Rows count downward from the top while world y counts up. On a 10 by 10 grid, world (2, 3)
    // gives row 2, column 7, and the grid spans x from -5 to 4 and y from -4 to 5. The index is
    // not range-checked here; Cell does that.
    tempV2 = engine::Vector2(static_cast<float>(mapHeight / 2 - y), static_cast<float>(x + mapWidth / 2));
    return tempV2;
}

engine::Vector2 AStar_Russian::VectorToIndex(engine::Vector3 position) {
    return VectorToIndex(engine::Vector2(position.x, position.y));
}

engine::Vector3 AStar_Russian::IndexToVector(engine::Vector2 index) const {
    const int r = static_cast<int>(index.x);
    const int c = static_cast<int>(index.y);
    // The inverse of VectorToIndex for whole positions: row 2, column 7 on a 10 by 10 grid gives
    // (2, 3) again.
    return {static_cast<float>(c - mapWidth / 2), static_cast<float>(mapHeight / 2 - r), 0.0f};
}

AStarPoint_Russian* AStar_Russian::CellOf(engine::Vector3 position, const char* what) {
    const engine::Vector2 index = VectorToIndex(position);
    AStarPoint_Russian* cell = Cell(static_cast<int>(index.x), static_cast<int>(index.y));
    if (cell == nullptr) {
        QVDebug::LogError(std::string("AStar ") + what + " off the grid: row " +
                          std::to_string(static_cast<int>(index.x)) + " column " +
                          std::to_string(static_cast<int>(index.y)));
    }
    return cell;
}

void AStar_Russian::SetWall(engine::Vector2 centre, engine::Vector2 size) {
    const engine::Vector2 index = VectorToIndex(centre);
    const int r = static_cast<int>(index.x);
    const int c = static_cast<int>(index.y);
    const int w = engine::Mathf::RoundToInt(size.x);
    const int h = engine::Mathf::RoundToInt(size.y);
    // An even size is raised to the next odd one so the wall stays centred on its cell: 3 covers 3
    // cells, 4 covers 5, and 0 still covers one.
    const int halfH = (h % 2 == 0 ? h + 1 : h) / 2;
    const int halfW = (w % 2 == 0 ? w + 1 : w) / 2;
    bool clipped = false;
    for (int row = r - halfH; row <= r + halfH; ++row) {
        for (int col = c - halfW; col <= c + halfW; ++col) {
            if (AStarPoint_Russian* cell = Cell(row, col)) {
                // Walls only accumulate: ResetMap leaves them standing, and InitMap is what
                // removes them.
                cell->IsWall = true;
            } else {
                clipped = true;
            }
        }
    }
    // Reported after the loops, so a wall gives one warning however many of its cells fall
    // outside.
    if (clipped) QVDebug::LogWarning("AStar wall reaches off the grid; the outside part is skipped");
}

void AStar_Russian::SetWallIndex(const std::map<std::pair<float, float>, engine::Vector2>& walls) {
    for (const auto& [centre, size] : walls) SetWall(engine::Vector2(centre.first, centre.second), size);
}

void AStar_Russian::ResetMap() {
    // Visits only the cells the last search wrote to, not the whole grid. A cell may be listed
    // more than once, which just resets it again.
    for (AStarPoint_Russian* cell : mapItems) {
        cell->Parent = nullptr;
        cell->F = cell->G = cell->H = 0.0f;
    }
    mapItems.clear();
}

bool AStar_Russian::SetCurrentIndex(engine::Vector3 position) {
    start = CellOf(position, "start");
    if (start != nullptr)
        tempStartIndex = engine::Vector2(static_cast<float>(start->X), static_cast<float>(start->Y));
    return start != nullptr;
}

bool AStar_Russian::SetEndIndex(engine::Vector3 position) {
    end = CellOf(position, "target");
    if (end != nullptr)
        tempEndIndex = engine::Vector2(static_cast<float>(end->X), static_cast<float>(end->Y));
    return end != nullptr;
}

std::deque<engine::Vector3> AStar_Russian::GetMovePath(engine::Vector3 current, engine::Vector3 target) {
    ResetMap();
    // Both ends are looked up before either result is tested, so two positions off the grid are
    // both logged.
    const bool haveStart = SetCurrentIndex(current);
    const bool haveEnd = SetEndIndex(target);
    if (!haveStart || !haveEnd) return {};
    QVDebug::Log("X " + std::to_string(end->X) + " Y " + std::to_string(end->Y) + " Pos " +
                 std::to_string(target.x) + "," + std::to_string(target.y) + "," + std::to_string(target.z));
    // The return value is not needed here, because ShowPath learns the outcome from reachedEnd.
    FindPath(start, end);
    return ShowPath(start, end);
}

AStarPoint_Russian* AStar_Russian::FindMinFOfAStarPoint(const std::vector<AStarPoint_Russian*>& open) const {
    AStarPoint_Russian* best = nullptr;
    for (AStarPoint_Russian* p : open) {
        // The strict comparison gives a tie to the cell that entered the open list first, which
        // keeps the chosen path repeatable.
        if (best == nullptr || p->F < best->F) best = p;
    }
    return best;
}

std::vector<AStarPoint_Russian*> AStar_Russian::GetSurroundAStarPoints(const AStarPoint_Russian& p) {
    // Order: above, below, left, right, above-left, below-left, above-right, below-right.
    static constexpr int kSteps[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                         {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    std::vector<AStarPoint_Russian*> result;
    for (const auto& step : kSteps) {
        AStarPoint_Russian* cell = Cell(p.X + step[0], p.Y + step[1]);
        // Cell answers null beyond the edge, so border cells simply have fewer neighbours. For a
        // diagonal, only the landing cell is tested.
        if (cell != nullptr && !cell->IsWall) result.push_back(cell);
    }
    return result;
}

float AStar_Russian::CalculateG(const AStarPoint_Russian& n, const AStarPoint_Russian& parent) {
    // Between neighbours the distance is 1 for a straight step and about 1.414 for a diagonal.
    return std::hypot(static_cast<float>(n.X - parent.X), static_cast<float>(n.Y - parent.Y)) + parent.G;
}

float AStar_Russian::Estimate(const AStarPoint_Russian& n, const AStarPoint_Russian& end) {
    const float dx = static_cast<float>(std::abs(end.X - n.X));
    const float dy = static_cast<float>(std::abs(end.Y - n.Y));
    // The cost of the way without walls: 5 columns and 2 rows apart means 2 diagonal and 3
    // straight steps, 5 + 0.414 * 2 = about 5.83. It must not exceed the real cost, or the search
    // could settle on a longer path.
    return std::max(dx, dy) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dy);
}

void AStar_Russian::CalculateF(AStarPoint_Russian& n, const AStarPoint_Russian& end) {
    // Parent must be set before this call; a cell without one counts as the start, with G 0.
    n.G = n.Parent != nullptr ? CalculateG(n, *n.Parent) : 0.0f;
    n.H = Estimate(n, end);
    n.F = n.G + n.H;
}

bool AStar_Russian::FindPath(AStarPoint_Russian* from, AStarPoint_Russian* to) {
    reachedEnd = false;
    if (from == nullptr || to == nullptr) return false;
    if (from->IsWall || to->IsWall) return false;
    // A parent left on the start would give it a cost and carry the path on beyond it.
    from->Parent = nullptr;
    CalculateF(*from, *to);
    std::vector<AStarPoint_Russian*> open{from};
    std::vector<bool> closed(static_cast<size_t>(mapWidth * mapHeight), false);
    std::vector<bool> inOpen(static_cast<size_t>(mapWidth * mapHeight), false);
    // Flattens row and column into one index; row 2, column 7 at width 10 is 27. Columns stay
    // below mapWidth, so no two cells share a key.
    auto key = [this](const AStarPoint_Russian* p) { return static_cast<size_t>(p->X * mapWidth + p->Y); };
    inOpen[key(from)] = true;
    while (!open.empty()) {
        AStarPoint_Russian* p = FindMinFOfAStarPoint(open);
        open.erase(std::find(open.begin(), open.end(), p));
        inOpen[key(p)] = false;
        closed[key(p)] = true;
        // Tested when the end is taken from the open list, not when it is first seen, since until
        // then a cheaper way in may still replace its parent.
        if (p == to) {
            reachedEnd = true;
            return true;
        }
        for (AStarPoint_Russian* n : GetSurroundAStarPoints(*p)) {
            // A closed cell already has its cheapest cost, because the estimate never drops by
            // more than a step costs.
            if (closed[key(n)]) continue;
            if (!inOpen[key(n)]) {
                n->Parent = p;
                // Listed so that ResetMap can clear this cell before the next search.
                mapItems.push_back(n);
                CalculateF(*n, *to);
                open.push_back(n);
                inOpen[key(n)] = true;
            } else {
                const float g = CalculateG(*n, *p);
                // H depends only on the cell and the target, so comparing G is enough to tell
                // which way in is better.
                if (g < n->G) {
                    n->UpdateParent(p, g);
                    mapItems.push_back(n);
                }
            }
        }
    }
    return false;
}

std::deque<engine::Vector3> AStar_Russian::ShowPath(AStarPoint_Russian* from, AStarPoint_Russian* to) const {
    std::deque<engine::Vector3> path;
    if (from == nullptr || to == nullptr) return path;
    // When start and target share a cell, the path is that one cell, whatever FindPath returned.
    // Otherwise both a finished search and a parent link are required.
    if (to != from && (!reachedEnd || to->Parent == nullptr)) {
        QVDebug::LogWarning("AStar: no path to row " + std::to_string(to->X) + " column " +
                            std::to_string(to->Y));
        return path;
    }
    // A path visits no cell twice, so the cell count bounds its length and ends the walk even if
    // the parent links formed a loop.
    int budget = mapWidth * mapHeight;
    for (const AStarPoint_Russian* cell = to; cell != nullptr && budget > 0; cell = cell->Parent, --budget) {
        path.push_back(
            IndexToVector(engine::Vector2(static_cast<float>(cell->X), static_cast<float>(cell->Y))));
        // Stops after adding the start, so both end cells are part of the path.
        if (cell == from) break;
    }
    return path;
}

}  // namespace QV::Main
