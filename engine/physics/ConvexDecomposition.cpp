// Ear clipping into triangles, then greedy merging of neighbours while the union stays convex (Hertel-Mehlhorn).
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn at a, negative for a
// right turn, zero when the three lie on a line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& pts) {
    float twice = 0.0f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice * 0.5f;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Holds only for a counter-clockwise triangle. Points on an edge count as inside, so a vertex
    // that merely touches a candidate ear also blocks it.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// A piece as indices into the cleaned outline, counter-clockwise.
using Piece = std::vector<int>;

bool IsConvex(const Piece& piece, const std::vector<Vector2>& pts) {
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        // The small negative tolerance lets corners through that are flat up to rounding; without
        // it, vertices along a straight side could block a merge.
        if (Cross(pts[piece[i]], pts[piece[(i + 1) % n]], pts[piece[(i + 2) % n]]) < -1e-7f) return false;
    }
    return true;
}

std::vector<Piece> Triangulate(const std::vector<Vector2>& pts) {
    // The ring holds the outline indices not clipped yet. A pass of the loop below removes exactly
    // one, as an ear or as a dropped corner, so it ends even on a bad outline.
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            const Vector2 a = pts[ia], b = pts[ib], c = pts[ic];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (int other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                if (InsideTriangle(pts[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // The neighbours stay in the ring and the cut ia-ic becomes one of its sides, which is
            // how a later triangle comes to share an edge with this one.
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            // No ear: the outline crosses itself or is flat here; drop the flattest corner and go on.
            size_t worst = 0;
            // Corner 0 is measured apart because its previous vertex is the last one; the loop
            // starts at 1, where ring[i - 1] is a valid index.
            float best = Cross(pts[ring[n - 1]], pts[ring[0]], pts[ring[1]]);
            for (size_t i = 1; i < n; ++i) {
                const float c = Cross(pts[ring[i - 1]], pts[ring[i]], pts[ring[(i + 1) % n]]);
                if (Mathf::Abs(c) < Mathf::Abs(best)) {
                    best = c;
                    worst = i;
                }
            }
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(worst));
        }
    }
    // The last three vertices are tested too, so a flat or clockwise remainder adds no triangle.
    if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0.0f) triangles.push_back(ring);
    return triangles;
}

// Joins two pieces sharing the edge a->b (in `p`) / b->a (in `q`); empty when they share none.
Piece Join(const Piece& p, const Piece& q) {
    for (size_t i = 0; i < p.size(); ++i) {
        const int a = p[i], b = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions
            // in the two.
            if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
            Piece joined;
            // p from b round to a, then q's vertices strictly between a and b.
            for (size_t k = 0; k < p.size(); ++k) joined.push_back(p[(i + 1 + k) % p.size()]);
            // With p = {0, 1, 2} and q = {0, 2, 3} the shared edge is 2->0 in p: the loop above
            // gives 0, 1, 2 and this one starts past q's 0 and 2 and adds 3, for {0, 1, 2, 3}.
            for (size_t k = 2; k < q.size(); ++k) joined.push_back(q[(j + k) % q.size()]);
            return joined;
        }
    }
    return {};
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices) {
    std::vector<Vector2> pts;
    for (const Vector2& p : outline) {
        // The limit is a squared length, so points closer than 1e-6 to the last kept one are
        // dropped; a repeated point would give a zero-length side.
        if (!pts.empty() && (p - pts.back()).SqrMagnitude() < 1e-12f) continue;
        pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() < 1e-12f) pts.pop_back();
    if (pts.size() < 3) return {};
    const float area = SignedArea(pts);
    if (Mathf::Abs(area) < 1e-9f) return {};
    // The turn tests take a positive cross product as convex, so a clockwise outline has to be
    // reversed before any of them run.
    if (area < 0.0f) std::reverse(pts.begin(), pts.end());

    std::vector<Piece> pieces;
    Piece whole(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) whole[i] = static_cast<int>(i);
    if (static_cast<int>(whole.size()) <= maxVertices && IsConvex(whole, pts)) {
        pieces.push_back(whole);
    } else {
        pieces = Triangulate(pts);
        // A merge ends both inner loops and starts the scan again, because the erase shifts the
        // later pieces and the grown piece may now fit others. It also leaves one piece fewer, so
        // the loop ends.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < pieces.size() && !merged; ++i) {
                for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                    // The two shared vertices are counted once: a triangle and a quad join into 3
                    // + 4 - 2 = 5.
                    if (pieces[i].size() + pieces[j].size() - 2 > static_cast<size_t>(maxVertices)) continue;
                    Piece joined = Join(pieces[i], pieces[j]);
                    if (joined.empty() || !IsConvex(joined, pts)) continue;
                    pieces[i] = std::move(joined);
                    // Here j is greater than i, so the erase leaves the joined piece in its slot.
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    std::vector<std::vector<Vector2>> out;
    for (const Piece& piece : pieces) {
        std::vector<Vector2> poly;
        for (int index : piece) poly.push_back(pts[index]);
        out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace engine
