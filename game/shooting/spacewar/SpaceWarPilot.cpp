// The computer pilot of a ship.
#include "game/shooting/spacewar/SpaceWarPilot.h"

#include <cmath>

#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"
#include "game/shooting/spacewar/SpeaceWarSceneEntity_Russian.h"

namespace QV::Main {

// The first case that applies wins: flee a near enemy, return to the field, go to the item, drift.
// So a ship outside the field ignores items, yet still flees an enemy, even further outward.
engine::Vector2 SpaceWarPilot::Stick(engine::Vector3 at, std::optional<engine::Vector3> enemy,
                                     std::optional<engine::Vector3> item, float wander) {
    const engine::Vector2 p{at.x, at.y};
    if (enemy) {
        const engine::Vector2 away = p - engine::Vector2{enemy->x, enemy->y};
        // An enemy exactly on the ship gives no direction to normalise, so the later cases decide.
        if (away.SqrMagnitude() < kFleeDistance * kFleeDistance && away.SqrMagnitude() > 1e-8f)
            return away.Normalized();
    }
    if (p.SqrMagnitude() > kFieldRadius * kFieldRadius) return (p * -1.0f).Normalized();
    if (item) {
        const engine::Vector2 to = engine::Vector2{item->x, item->y} - p;
        if (to.SqrMagnitude() > 1e-4f) return to.Normalized();
    }
    // A slow circle about the middle.
    return engine::Vector2{std::cos(wander), std::sin(wander)} * 0.5f;
}

void SpaceWarPilot::Steer(SpeaceWarGameMgr_Russian& mgr, int seat, engine::Vector3 at) {
    std::optional<engine::Vector3> enemy;
    float best = 1e9f;
    for (const SpeaceWarEnemyShipEntityData_Russian* e : mgr.EnemyShips()) {
        const float d = (e->CurPos - at).SqrMagnitude();
        // Entries standing exactly at the zero vector are passed over, so they never count as
        // nearest.
        if (e->CurPos != engine::Vector3::zero() && d < best) {
            best = d;
            enemy = e->CurPos;
        }
    }
    std::optional<engine::Vector3> item;
    // A pilot of the harness, not a champion: it arms its ship with one weapon and leaves the rest.
    const SpeaceWarPlayerShipEntity_Russian* ship = mgr.Ship(seat);
    int owned = 0;
    // A null ship counts as owning nothing, so the search is still asked for a weapon.
    for (int k = 0; k < 4; ++k) owned += ship != nullptr && ship->Owns(k) ? 1 : 0;
    if (SpeaceWarSceneEntity_Russian* scene = mgr.Scene()) item = scene->NearestItem(at, owned < kWeaponsWanted);
    // Fixed within a level: seats lie about a quarter turn apart, and seat 1 at level 2 gets 1.57
    // + 1.4 = 2.97 radians.
    const float wander = static_cast<float>(seat) * 1.57f + static_cast<float>(mgr.CurLv()) * 0.7f;
    mgr.Inputs().SetStick(seat, Stick(at, enemy, item, wander));
}

}  // namespace QV::Main
