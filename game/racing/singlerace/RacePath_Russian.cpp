// Path tables built once from each track's centre line: straights and arcs, lanes offset to either side of it
// (outside on the top, inside on the bottom, crossing at the ends), and a lane change before the start rows.
#include "game/racing/singlerace/RacePath_Russian.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QV::Main {

namespace {

using engine::Vector3;

struct Segment {
    float length;
    float turn;  // radians, negative clockwise; 0 for a straight
};

enum class Region { Straight, Curve, LaneChange };

struct Span {
    float s0, s1;
    Region kind;
};

struct TrackLayout {
    int rows;
    std::array<int, 4> order;      // lanes in path order
    std::array<int, 4> startRows;  // per lane
    float startX;
    std::array<float, 4> offset;    // per lane, outward of the centre line on the top
    float cx, cy;                   // the centre line's first point is (cx, cy)
    std::vector<Segment> segments;  // clockwise from the left end of the top straight, heading +x
    float topLength;                // length of the top straight
    float endRamp;                  // where the lanes cross: the ramp regions of the two ends
};

struct Pose {
    float x, y, hx, hy;
};

class CentreLine {
public:
    explicit CentreLine(const TrackLayout& m) : layout(m) {
        float s = 0.0f;
        Pose p{m.cx, m.cy, 1.0f, 0.0f};
        for (const Segment& seg : m.segments) {
            starts.push_back({s, p});
            p = Advance(p, seg, seg.length);
            s += seg.length;
        }
        total = s;
    }
    Pose At(float s) const {
        s = std::fmod(s, total);
        if (s < 0.0f) s += total;
        size_t i = 0;
        while (i + 1 < starts.size() && starts[i + 1].first <= s) ++i;
        return Advance(starts[i].second, layout.segments[i], s - starts[i].first);
    }
    bool CurvedAt(float s) const {
        s = std::fmod(s, total);
        size_t i = 0;
        while (i + 1 < starts.size() && starts[i + 1].first <= s) ++i;
        return layout.segments[i].turn != 0.0f;
    }
    float Total() const { return total; }
    const std::vector<std::pair<float, Pose>>& Starts() const { return starts; }

private:
    static Pose Advance(Pose p, const Segment& seg, float t) {
        if (seg.turn == 0.0f) return {p.x + p.hx * t, p.y + p.hy * t, p.hx, p.hy};
        const float radius = seg.length / std::abs(seg.turn);
        const float side = seg.turn < 0.0f ? -1.0f : 1.0f;
        // The centre lies to the right of the heading for a clockwise arc.
        const float ox = -p.hy * side * radius, oy = p.hx * side * radius;
        const float cxArc = p.x + ox, cyArc = p.y + oy;
        const float b = seg.turn * (t / seg.length);
        const float c = std::cos(b), s = std::sin(b);
        const float rx = -ox, ry = -oy;
        return {cxArc + rx * c - ry * s, cyArc + rx * s + ry * c, p.hx * c - p.hy * s, p.hx * s + p.hy * c};
    }

    const TrackLayout& layout;
    std::vector<std::pair<float, Pose>> starts;
    float total = 0.0f;
};

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLongStraight = 4.5f;
constexpr int kLaneChangeRows = 8;
constexpr float kLaneChangeLength = 4.4f;
constexpr float kLaneChangeGap = 0.35f;

// Side weight of the lane offsets: +1 along the top, -1 along the bottom, a cosine across each end.
float SideWeight(const TrackLayout& m, float s, float total) {
    const float rightEnd0 = m.topLength, rightEnd1 = m.topLength + m.endRamp;
    const float leftEnd0 = total - m.endRamp;
    if (s < rightEnd0) return 1.0f;
    if (s < rightEnd1) return std::cos(kPi * (s - rightEnd0) / m.endRamp);
    if (s < leftEnd0) return -1.0f;
    return -std::cos(kPi * (s - leftEnd0) / m.endRamp);
}

std::vector<Span> LoopSpans(const CentreLine& line, float sStart) {
    const float total = line.Total();
    const float end = sStart + total;
    const float lc1 = end - kLaneChangeGap, lc0 = lc1 - kLaneChangeLength;
    // Region borders along one loop from the start row: segment ends and the lane change.
    std::vector<float> cuts{sStart, end, lc0, lc1};
    for (const auto& [s, pose] : line.Starts()) cuts.push_back(s >= sStart ? s : s + total);
    std::sort(cuts.begin(), cuts.end());
    std::vector<Span> spans;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = cuts[i], b = cuts[i + 1];
        if (b - a <= 1e-4f) continue;
        const Region kind = a >= lc0 - 1e-4f && b <= lc1 + 1e-4f         ? Region::LaneChange
                            : line.CurvedAt(std::fmod(a + 1e-3f, total)) ? Region::Curve
                                                                         : Region::Straight;
        spans.push_back({a, b, kind});
    }
    return spans;
}

std::vector<Vector3> BuildPath(const TrackLayout& m) {
    const CentreLine line(m);
    const float total = line.Total();
    const float sStart = m.startX - m.cx;
    std::vector<Vector3> rows;
    std::array<int, 4> loopRows{};
    for (int i = 0; i < 4; ++i) {
        const int lane = m.order[static_cast<size_t>(i)];
        const int next = m.order[static_cast<size_t>((i + 1) % 4)];
        int count = m.startRows[static_cast<size_t>(next)] - m.startRows[static_cast<size_t>(lane)];
        if (count <= 0) count += m.rows - 1;
        loopRows[static_cast<size_t>(i)] = count;
    }
    const std::vector<Span> spans = LoopSpans(line, sStart);
    // Straights take a row per long stretch and the lane change a fixed few; every loop gives its curves the
    // same number of rows, so a car meets the same rows in a curve whatever its lane, and the loops' extra
    // rows split the straights further.
    std::vector<int> base(spans.size(), 0);
    int fixed = 0;
    float curved = 0.0f, straight = 0.0f;
    for (size_t k = 0; k < spans.size(); ++k) {
        const float len = spans[k].s1 - spans[k].s0;
        if (spans[k].kind == Region::Straight) {
            base[k] = std::max(1, static_cast<int>(std::ceil(len / kLongStraight)));
            straight += len;
        }
        if (spans[k].kind == Region::LaneChange) base[k] = kLaneChangeRows;
        if (spans[k].kind == Region::Curve) curved += len;
        fixed += base[k];
    }
    const int curveRows = *std::min_element(loopRows.begin(), loopRows.end()) - fixed;
    auto share = [&](std::vector<int>& counts, Region kind, int rows, float length) {
        int given = 0;
        std::vector<std::pair<float, size_t>> remainders;
        for (size_t k = 0; k < spans.size(); ++k) {
            if (spans[k].kind != kind) continue;
            const float part = rows * (spans[k].s1 - spans[k].s0) / length;
            counts[k] += static_cast<int>(part);
            given += static_cast<int>(part);
            remainders.push_back({part - static_cast<int>(part), k});
        }
        std::sort(remainders.begin(), remainders.end(), [](auto& l, auto& r) { return l.first > r.first; });
        for (size_t k = 0; given < rows && !remainders.empty(); ++k, ++given)
            ++counts[remainders[k % remainders.size()].second];
    };
    for (int i = 0; i < 4; ++i) {
        const int lane = m.order[static_cast<size_t>(i)];
        const int next = m.order[static_cast<size_t>((i + 1) % 4)];
        const float a = m.offset[static_cast<size_t>(lane)], b = m.offset[static_cast<size_t>(next)];
        std::vector<int> counts = base;
        share(counts, Region::Curve, curveRows, curved);
        share(counts, Region::Straight, loopRows[static_cast<size_t>(i)] - fixed - curveRows, straight);
        const float lc1 = sStart + total - kLaneChangeGap;
        const float lc0 = lc1 - kLaneChangeLength;
        for (size_t k = 0; k < spans.size(); ++k) {
            for (int j = 0; j < counts[k]; ++j) {
                const float s = spans[k].s0 + (spans[k].s1 - spans[k].s0) * j / counts[k];
                const float local = std::fmod(s, total);
                const float lane = s < lc0 ? a : a + (b - a) * SmoothStep((s - lc0) / (lc1 - lc0));
                const float offset = s >= lc0 ? lane : lane * SideWeight(m, local, total);
                const Pose p = line.At(local);
                // Outward is left of the clockwise heading.
                rows.emplace_back(p.x - p.hy * offset, p.y + p.hx * offset, 0.0f);
            }
        }
    }
    // The first lane of the order starts at its start row: rows before it belong to the last loop.
    const int shift = m.startRows[static_cast<size_t>(m.order[0])];
    std::rotate(rows.begin(), rows.end() - shift, rows.end());
    // The closing row sits just before row 0 and is never a target.
    const Vector3 first = rows.front();
    const Vector3 last = rows.back();
    const Vector3 d = first - last;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    rows.push_back(len > 0.0f ? first - d * (0.1f / len) : first);
    return rows;
}

std::vector<Segment> Stadium(float half, float radius, bool chicane, float chicaneRadius, float chicaneTurn) {
    std::vector<Segment> s{{2 * half, 0.0f}, {kPi * radius, -kPi}};
    if (chicane) {
        const float span = 4.0f * chicaneRadius * std::sin(chicaneTurn);
        const float side = (2 * half - span) * 0.5f;
        s.push_back({side, 0.0f});
        s.push_back({chicaneRadius * chicaneTurn, -chicaneTurn});
        s.push_back({chicaneRadius * 2 * chicaneTurn, 2 * chicaneTurn});
        s.push_back({chicaneRadius * chicaneTurn, -chicaneTurn});
        s.push_back({side, 0.0f});
    } else {
        s.push_back({2 * half, 0.0f});
    }
    s.push_back({kPi * radius, -kPi});
    return s;
}

std::vector<Segment> RoundedBox(float halfW, float halfH, float corner, bool chicane, float chicaneRadius,
                                float chicaneTurn) {
    const float w = 2 * (halfW - corner), h = 2 * (halfH - corner), arc = corner * kPi * 0.5f;
    std::vector<Segment> s{{w, 0.0f}, {arc, -kPi * 0.5f}, {h, 0.0f}, {arc, -kPi * 0.5f}};
    if (chicane) {
        const float span = 4.0f * chicaneRadius * std::sin(chicaneTurn);
        const float side = (w - span) * 0.5f;
        s.push_back({side, 0.0f});
        s.push_back({chicaneRadius * chicaneTurn, -chicaneTurn});
        s.push_back({chicaneRadius * 2 * chicaneTurn, 2 * chicaneTurn});
        s.push_back({chicaneRadius * chicaneTurn, -chicaneTurn});
        s.push_back({side, 0.0f});
    } else {
        s.push_back({w, 0.0f});
    }
    s.push_back({arc, -kPi * 0.5f});
    s.push_back({h, 0.0f});
    s.push_back({arc, -kPi * 0.5f});
    return s;
}

TrackLayout Map(int i) {
    switch (i) {
        case 0: {
            const float half = 4.33f, radius = 2.51f;
            return {372,
                    {3, 2, 1, 0},
                    {271, 172, 81, 0},
                    3.25f,
                    {0.59f, 0.19f, -0.19f, -0.59f},
                    -0.035f - half,
                    -0.32f + radius,
                    Stadium(half, radius, false, 0, 0),
                    2 * half,
                    kPi * radius};
        }
        case 1: {
            const float half = 4.33f, radius = 2.51f;
            return {327,
                    {3, 2, 1, 0},
                    {240, 150, 70, 0},
                    3.25f,
                    {0.59f, 0.19f, -0.19f, -0.59f},
                    -0.035f - half,
                    -0.32f + radius,
                    Stadium(half, radius, true, 1.4f, 48.0f * kPi / 180.0f),
                    2 * half,
                    kPi * radius};
        }
        case 2: {
            const float halfW = 6.45f, halfH = 2.475f, corner = 1.3f;
            return {268,
                    {0, 1, 2, 3},
                    {3, 77, 144, 206},
                    3.55f,
                    {0.58f, 0.19f, -0.19f, -0.58f},
                    -0.02f - halfW + corner,
                    -0.335f + halfH,
                    RoundedBox(halfW, halfH, corner, false, 0, 0),
                    2 * (halfW - corner),
                    corner * kPi + 2 * (halfH - corner)};
        }
        default: {
            const float halfW = 6.45f, halfH = 2.505f, corner = 1.6f;
            return {296,
                    {3, 2, 1, 0},
                    {215, 138, 64, 0},
                    3.25f,
                    {0.605f, 0.205f, -0.225f, -0.605f},
                    0.1f - halfW + corner,
                    -0.33f + halfH,
                    RoundedBox(halfW, halfH, corner, true, 1.2f, 55.0f * kPi / 180.0f),
                    2 * (halfW - corner),
                    corner * kPi + 2 * (halfH - corner)};
        }
    }
}

struct Tables {
    std::array<std::vector<Vector3>, 4> ways;
    std::array<std::array<int, 4>, 4> starts;
    std::array<std::array<int, 4>, 4> orders;
};

const Tables& All() {
    static const Tables tables = [] {
        Tables t;
        for (int i = 0; i < 4; ++i) {
            const TrackLayout m = Map(i);
            t.ways[static_cast<size_t>(i)] = BuildPath(m);
            if (i == 0) {
                // Rows of the first track that stand at fixed coordinates: the first after the start, and
                // the two that close the loop before it.
                auto& way = t.ways[0];
                for (const auto& [row, at] : {std::pair{1, Vector3(5.2191f, 1.5428f, 0.0f)},
                                              std::pair{370, Vector3(2.5179f, 1.5500f, 0.0f)},
                                              std::pair{371, Vector3(3.1359f, 1.5481f, 0.0f)}}) {
                    if (static_cast<size_t>(row) < way.size()) way[static_cast<size_t>(row)] = at;
                }
            }
            t.starts[static_cast<size_t>(i)] = m.startRows;
            t.orders[static_cast<size_t>(i)] = m.order;
        }
        return t;
    }();
    return tables;
}

size_t Clamp(int i) {
    return static_cast<size_t>(std::clamp(i, 0, RacePath_Russian::kMapCount - 1));
}

}  // namespace

const std::vector<engine::Vector3>& RacePath_Russian::GetNowWay(int i) {
    return All().ways[Clamp(i)];
}

const std::array<int, 4>& RacePath_Russian::GetNowStartPoint(int i) {
    return All().starts[Clamp(i)];
}

const std::array<int, 4>& RacePath_Russian::LaneOrder(int i) {
    return All().orders[Clamp(i)];
}

}  // namespace QV::Main
