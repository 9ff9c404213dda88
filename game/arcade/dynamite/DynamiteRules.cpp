// Hot-potato dynamite rules.
#include "game/arcade/dynamite/DynamiteRules.h"

#include <algorithm>

namespace QV::Main {

namespace {

// Computes the match's rules from plain values, with no scene: seat draws, the victim, directions,
// and the step-by-step fuse and knock-back. Both public draws go through one helper that collects
// the living seats and picks one evenly, and the two timers keep their own state and advance only
// through Step.
int DrawAmong(std::span<const DynamitePlayerState> states, int skip, engine::RandomStream& random) {
    std::array<int, 4> seats{};
    int count = 0;
    for (int seat = 0; seat < static_cast<int>(states.size()) && count < 4; ++seat)
        if (seat != skip && states[static_cast<size_t>(seat)] != DynamitePlayerState::Dead)
            seats[static_cast<size_t>(count++)] = seat;
    if (count == 0) return -1;
    // The upper bound is exclusive, so count itself is not drawn.
    return seats[static_cast<size_t>(random.Range(0, count))];
}

}  // namespace

DynamiteRules::Fuse::Event DynamiteRules::Fuse::Step(float dt) {
    // Runs before the blown check, so the cool-down drains even after the blast.
    if (passOnCD > 0.0f) passOnCD = std::max(0.0f, passOnCD - dt);
    if (haveBoom) return Event::None;
    if (boomDelay > 0.0f) {
        boomDelay -= dt;
        if (boomDelay > 0.0f) {
            // A step from 2.51 to 2.49 reports Glow and the next reports None. A step long enough
            // to burn the rest goes to Boom without a Glow.
            if (boomDelay < kGlowBelow && !glowing) {
                glowing = true;
                return Event::Glow;
            }
            return Event::None;
        }
    }
    haveBoom = true;
    glowing = false;
    boomDelay = 0.0f;
    return Event::Boom;
}

DynamiteRules::KnockBack::KnockBack(float startSpeed) : timer(kKnockTime), speed(startSpeed), start(startSpeed) {}

float DynamiteRules::KnockBack::Step(float dt) {
    if (timer <= 0.0f) return 0.0f;
    // Capped at the time left, so a long last step does not overshoot.
    const float step = std::min(dt, timer);
    const float moved = speed * step;
    timer -= dt;
    // From 2.5 with steps of 0.1 the speed falls by 0.5 each time, moving 0.25, 0.2, 0.15, 0.1 and
    // 0.05, which is 0.75 in all.
    speed = std::max(0.0f, speed - start * step / kKnockTime);
    return moved;
}

int DynamiteRules::BlastVictim(std::span<const DynamitePlayerState> states) {
    for (int seat = 0; seat < static_cast<int>(states.size()); ++seat)
        if (states[static_cast<size_t>(seat)] == DynamitePlayerState::HaveBomb) return seat;
    return -1;
}

engine::Vector2 DynamiteRules::Toward(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float length = d.Magnitude();
    // Nearly equal points would mean dividing by about zero.
    return length <= 0.00001f ? engine::Vector2{0.0f, 0.0f} : d / length;
}

int DynamiteRules::RandomTarget(std::span<const DynamitePlayerState> states, int self,
                                engine::RandomStream& random) {
    return DrawAmong(states, self, random);
}

int DynamiteRules::RandomHolder(std::span<const DynamitePlayerState> states, engine::RandomStream& random) {
    // No seat is numbered -1, so none is skipped.
    return DrawAmong(states, -1, random);
}

}  // namespace QV::Main
