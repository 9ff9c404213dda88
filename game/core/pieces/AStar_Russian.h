// A* path search on a rectangular grid laid over the world around the origin, with walls and eight-way moves.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QV::Main {

// One grid cell: X is the row, Y the column.
class AStarPoint_Russian {
public:
    AStarPoint_Russian() = default;
    AStarPoint_Russian(int x, int y, AStarPoint_Russian* parent) : Parent(parent), X(x), Y(y) {}

    void UpdateParent(AStarPoint_Russian* parent, float g) {
        Parent = parent;
        G = g;
        F = H + g;
    }

    AStarPoint_Russian* Parent = nullptr;
    float F = 0.0f;
    float G = 0.0f;
    float H = 0.0f;
    int X = 0;
    int Y = 0;
    bool IsWall = false;
};

// Cell (r, c) stands at world (c - width / 2, height / 2 - r, 0), halves by integer division.
class AStar_Russian {
public:
    AStar_Russian() = default;

    void Init(int width, int height);
    // A fresh grid without parents or walls.
    void InitMap();
    // Centre position to size; an even size covers the next odd number of cells. Cells off the grid are
    // skipped.
    void SetWallIndex(const std::map<std::pair<float, float>, engine::Vector2>& walls);
    void SetWall(engine::Vector2 centre, engine::Vector2 size);
    // World points from the target back to the current position; empty when there is no path or either
    // position is off the grid.
    std::deque<engine::Vector3> GetMovePath(engine::Vector3 current, engine::Vector3 target);

    // (row, column); may lie off the grid, see IsInside.
    engine::Vector2 VectorToIndex(engine::Vector3 position);
    engine::Vector2 VectorToIndex(engine::Vector2 position);
    engine::Vector3 IndexToVector(engine::Vector2 index) const;
    bool IsInside(int row, int column) const;
    void ResetMap();
    bool SetCurrentIndex(engine::Vector3 position);
    bool SetEndIndex(engine::Vector3 position);
    // True when the end cell was reached (closed).
    bool FindPath(AStarPoint_Russian* start, AStarPoint_Russian* end);
    std::deque<engine::Vector3> ShowPath(AStarPoint_Russian* start, AStarPoint_Russian* end) const;

    AStarPoint_Russian* Cell(int row, int column);
    int MapWidth() const { return mapWidth; }
    int MapHeight() const { return mapHeight; }

private:
    AStarPoint_Russian* FindMinFOfAStarPoint(const std::vector<AStarPoint_Russian*>& open) const;
    std::vector<AStarPoint_Russian*> GetSurroundAStarPoints(const AStarPoint_Russian& p);
    static float CalculateG(const AStarPoint_Russian& n, const AStarPoint_Russian& parent);
    static void CalculateF(AStarPoint_Russian& n, const AStarPoint_Russian& end);
    // Octile distance: admissible with unit straight and sqrt(2) diagonal steps.
    static float Estimate(const AStarPoint_Russian& n, const AStarPoint_Russian& end);
    AStarPoint_Russian* CellOf(engine::Vector3 position, const char* what);

    int mapWidth = 0;
    int mapHeight = 0;
    std::vector<std::vector<AStarPoint_Russian>> map;
    AStarPoint_Russian* start = nullptr;
    AStarPoint_Russian* end = nullptr;
    engine::Vector2 tempV2;
    engine::Vector2 tempStartIndex;
    engine::Vector2 tempEndIndex;
    std::vector<AStarPoint_Russian*> mapItems;
    bool reachedEnd = false;
};

}  // namespace QV::Main
