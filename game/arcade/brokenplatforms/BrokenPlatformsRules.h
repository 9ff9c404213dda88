// Breaking platforms without a scene: the 18 x 9 grid, a platform's crumbling stages, the platforms a
// character stands on and the computer's choice of the soundest neighbour.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

namespace QV::Main {

struct GridIndex {
    int column = 0;
    int row = 0;
    bool operator==(const GridIndex&) const = default;
};

class BrokenPlatformsRules {
public:
    static constexpr int kMapWidth = 18;
    static constexpr int kMapHeight = 9;
    static constexpr float kCell = 0.7f;
    static constexpr int kFullHP = 3;
    // How long a platform stays at HP 2 and at HP 1.
    static constexpr std::array<float, 2> kDelayTime{7.0f, 3.0f};
    static constexpr float kShakeTime = 0.2f;
    static constexpr float kMoveSpeed = 2.6f;
    static constexpr float kKnockTime = 0.15f;
    static constexpr float kKnockSpeed = 2.0f;
    static constexpr float kDeadShrink = 0.6f;
    static constexpr float kBgScale = 1.4f;
    // The computer's "no target" marker.
    static constexpr engine::Vector2 kNoTarget{10.0f, 10.0f};

    static constexpr std::array<engine::Vector2, 4> kPlayerPos{
        engine::Vector2{3.8f, -1.4f}, engine::Vector2{-3.8f, 1.4f}, engine::Vector2{-3.8f, -1.4f},
        engine::Vector2{3.8f, 1.4f}};
    static constexpr std::array<float, 4> kFacing{90.0f, -90.0f, -90.0f, 90.0f};

    // The centre of a cell.
    static engine::Vector2 Centre(GridIndex index);
    static bool InGrid(GridIndex index);
    // Joysticks (and characters' minimum) of a mode: the mode above 2, else 2.
    static int PlayerCount(int mode) { return mode > 2 ? mode : 2; }
    // Joysticks the form makes active: one against the computer, else PlayerCount.
    static int ActiveJoysticks(int mode) { return mode == 1 ? 1 : PlayerCount(mode); }

    // One platform's stages: HP 3 until first trampled, 7 s at HP 2, 3 s at HP 1, then HP 0 and still.
    class Tile {
    public:
        enum class Event { None, Changed };
        // A touch: only the first one (at HP 3) starts the crumbling.
        Event Touch();
        // One step of the running countdown; Changed when the HP fell.
        Event Step(float dt);
        int HP() const { return hp; }
        float Timer() const { return timer; }
        bool Counting() const { return counting; }

    private:
        Event Trample();
        int hp = kFullHP;
        float timer = 0.0f;
        bool counting = false;
    };

    // The platforms one character overlaps, each as often as it overlaps it.
    class Touched {
    public:
        Touched() { indices.reserve(8); }
        void Add(GridIndex index) { indices.push_back(index); }
        // One occurrence; false when it held none.
        bool Remove(GridIndex index);
        void Clear() { indices.clear(); }
        std::span<const GridIndex> Indices() const { return indices; }

    private:
        std::vector<GridIndex> indices;
    };

    // The target among the neighbours of the touched platforms: the HP 3 ones, else HP 2, else HP 1, each
    // drawn uniformly in grid order (no draw for one), whatever the order of touched; none when all are gone. hpAt gives a cell's HP (0 when hidden).
    template <class HpAt>
    static std::optional<GridIndex> PickTarget(std::span<const GridIndex> touched, HpAt hpAt,
                                               engine::RandomStream& random);

    // A uniform element of the list (no draw for one); none for an empty list.
    static std::optional<GridIndex> GetRandomPlatform(std::span<const GridIndex> list, engine::RandomStream& random);
};

template <class HpAt>
std::optional<GridIndex> BrokenPlatformsRules::PickTarget(std::span<const GridIndex> touched, HpAt hpAt,
                                                          engine::RandomStream& random) {
    // Fixed room: at most 8 neighbours around each of the few touched cells, no allocation per pick.
    constexpr int kRoom = 64;
    std::array<std::array<GridIndex, kRoom>, 3> byHp{};
    std::array<int, 3> counts{};
    for (const GridIndex& at : touched) {
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                if (dc == 0 && dr == 0) continue;
                const GridIndex n{at.column + dc, at.row + dr};
                if (!InGrid(n)) continue;
                const int hp = hpAt(n);
                if (hp < 1 || hp > 3) continue;
                auto& list = byHp[static_cast<size_t>(hp - 1)];
                int& count = counts[static_cast<size_t>(hp - 1)];
                bool seen = false;
                for (int i = 0; i < count && !seen; ++i) seen = list[static_cast<size_t>(i)] == n;
                if (!seen && count < kRoom) list[static_cast<size_t>(count++)] = n;
            }
        }
    }
    for (int hp = 3; hp >= 1; --hp) {
        const int count = counts[static_cast<size_t>(hp - 1)];
        // In grid order, so the draw does not depend on the order the overlaps were reported in.
        auto& list = byHp[static_cast<size_t>(hp - 1)];
        std::sort(list.begin(), list.begin() + count, [](const GridIndex& a, const GridIndex& b) {
            return a.column != b.column ? a.column < b.column : a.row < b.row;
        });
        if (count > 0)
            return GetRandomPlatform(
                std::span<const GridIndex>(byHp[static_cast<size_t>(hp - 1)].data(), static_cast<size_t>(count)),
                random);
    }
    return std::nullopt;
}

}  // namespace QV::Main
