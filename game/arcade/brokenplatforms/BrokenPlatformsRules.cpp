// Breaking platforms rules.
#include "game/arcade/brokenplatforms/BrokenPlatformsRules.h"

#include <algorithm>

namespace QV::Main {

// Holds the grid geometry, the crumbling countdown and the list helpers. The grid is centred on
// the origin, so cell {0, 0} lies at (-5.95, -2.8) and {17, 8} at (5.95, 2.8). A tile loses HP
// only in Trample, reached from the first Touch and then from Step as each countdown ends.
engine::Vector2 BrokenPlatformsRules::Centre(GridIndex index) {
    return {(static_cast<float>(index.column) - kMapWidth / 2.0f) * kCell + kCell / 2.0f,
            (static_cast<float>(index.row) - kMapHeight / 2.0f) * kCell + kCell / 2.0f};
}

bool BrokenPlatformsRules::InGrid(GridIndex index) {
    return index.column >= 0 && index.column < kMapWidth && index.row >= 0 && index.row < kMapHeight;
}

BrokenPlatformsRules::Tile::Event BrokenPlatformsRules::Tile::Touch() {
    return hp == kFullHP ? Trample() : Event::None;
}

BrokenPlatformsRules::Tile::Event BrokenPlatformsRules::Tile::Trample() {
    if (hp <= 0) return Event::None;
    --hp;
    // At HP 0 the platform breaks and its countdown stops for good.
    counting = hp > 0;
    // HP 2 reads entry 0, 7 s, and HP 1 reads entry 1, 3 s.
    timer = counting ? kDelayTime[static_cast<size_t>(2 - hp)] : 0.0f;
    return Event::Changed;
}

BrokenPlatformsRules::Tile::Event BrokenPlatformsRules::Tile::Step(float dt) {
    if (!counting) return Event::None;
    timer -= dt;
    if (timer > 0.0f) return Event::None;
    // Time past zero is not carried into the next stage, and one call takes at most one HP,
    // however large dt is.
    return Trample();
}

bool BrokenPlatformsRules::Touched::Remove(GridIndex index) {
    auto it = std::find(indices.begin(), indices.end(), index);
    if (it == indices.end()) return false;
    indices.erase(it);
    return true;
}

std::optional<GridIndex> BrokenPlatformsRules::GetRandomPlatform(std::span<const GridIndex> list,
                                                                 engine::RandomStream& random) {
    if (list.empty()) return std::nullopt;
    if (list.size() == 1) return list.front();
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace QV::Main
