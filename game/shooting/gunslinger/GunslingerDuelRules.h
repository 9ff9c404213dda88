// The gunslinger duel without a scene: seats and teams, the spin and run steps, which bullets may hit whom,
// where and how long a bullet flies, and who wins when the clock runs out.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace QV::Main {

class GunslingerDuelRules {
public:
    static constexpr int kTwoVsTwo = 20;
    static constexpr int MAXTIMER = 31;
    static constexpr float kMovingSpeed = 3.6f;
    static constexpr float kRotaSpeed = 150.0f;
    static constexpr float kBulletSpeed = 10.0f;
    // A bullet ends after this long, or once it leaves the arena's rectangle, whichever comes first.
    static constexpr float kBulletLifetime = 3.0f;
    static constexpr float kArenaHalfWidth = 7.0f;
    static constexpr float kArenaHalfHeight = 4.5f;
    static constexpr float RESPOWN_CD = 2.0f;
    static constexpr float SHIELD_TIME = 2.0f;

    static constexpr std::array<engine::Vector2, 4> kSpawn{
        engine::Vector2{4.8f, -2.66f}, engine::Vector2{-4.8f, 2.66f}, engine::Vector2{-4.8f, -2.66f},
        engine::Vector2{4.8f, 2.66f}};
    static constexpr std::array<float, 4> kSpawnAngle{0.0f, 180.0f, 90.0f, -90.0f};

    // Two against two: seats 0 and 3 are team 0, seats 1 and 2 team 1 (the match roster's pairing).
    static constexpr std::array<int, 4> kTeams{0, 1, 1, 0};
    // The seat's team in two against two; -1 in other modes.
    static int TeamOf(int seat, int gameMode);
    // The facing (local up) of a heading in degrees about z.
    static engine::Vector2 Facing(float degrees);
    // One spin step: the heading turns by rotaSpeed × direction × dt.
    static float Spin(float degrees, float direction, float dt);
    // One run step: the speed closes in on the running speed and stops changing within 0.1 of it.
    static float Accelerate(float nowSpeed, float dt);
    // A bullet may hit a gunslinger only when it is someone else's and, in two against two, the other
    // team's.
    static bool CanHit(int shooterSeat, int shooterTeam, int targetSeat, int targetTeam);
    // Whether a bullet ends: out of the arena's rectangle or past its lifetime.
    static bool BulletExpired(engine::Vector2 position, float age);

    struct Winner {
        // Zero-based winning seats: one, or the two of the winning team.
        std::vector<int> seats;
    };
    // The lowest seat with the highest score, or in two against two the team with more points (ties to
    // seats 0 and 3).
    static Winner ChackWinner(std::span<const int> playerScores, int gameMode);
};

}  // namespace QV::Main
