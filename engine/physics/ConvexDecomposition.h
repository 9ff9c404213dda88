// Splits a simple polygon outline into convex pieces of at most eight vertices (Box2D's polygon limit).
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// Pieces are counter-clockwise; an outline with fewer than three distinct points, or no area, gives none.
// Self-intersecting outlines are not supported: they give pieces that cover an approximate area.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices = 8);

}  // namespace engine
