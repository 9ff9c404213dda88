// The pilot that steers a computer-driven ship (autoplay and the tests): it keeps off an enemy about to hit,
// takes one weapon and the revive-others item, and otherwise drifts around the middle of the field. It
// writes the seat's stick like a person's joystick.
#pragma once

#include <optional>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QV::Main {

class SpeaceWarGameMgr_Russian;

class SpaceWarPilot {
public:
    static constexpr float kFleeDistance = 1.0f;
    static constexpr int kWeaponsWanted = 1;
    static constexpr float kFieldRadius = 8.0f;

    // The stick for a ship at `at` with the nearest enemy (if any) and the nearest thing worth taking.
    static engine::Vector2 Stick(engine::Vector3 at, std::optional<engine::Vector3> enemy,
                                 std::optional<engine::Vector3> item, float wander);
    static void Steer(SpeaceWarGameMgr_Russian& mgr, int seat, engine::Vector3 at);
};

}  // namespace QV::Main
