// Football's score, clock and end, and the computer player's choices.
#include "game/racing/freefootball/FreeFootballRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/match/StateHash.h"
#include "game/core/pieces/FatBoyMotion.h"

namespace QV::Main {

// Holds the match rules as plain state and arithmetic, with no scene objects. Start resets
// everything, Begin opens play and starts the clock, Score opens a pending goal, and KickOff
// closes it for the next round. Tick only reports that time has run out; End is what marks the
// match as over, after which Begin, Score, KickOff and Tick have no effect until the next Start.
// The static helpers supply the angles and the computer player's choices.
int FreeFootballRules::TeamOf(int seat) {
    if (seat < 0 || seat >= kSeats) return -1;
    return kTeam[static_cast<size_t>(seat)];
}

engine::Vector2 FreeFootballRules::UnitToward(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-5f) return {0.0f, 0.0f};
    return {d.x / length, d.y / length};
}

engine::Vector2 FreeFootballRules::UpOf(float degrees) {
    return FatBoyMotion::Rotate({0.0f, 1.0f}, degrees);
}

float FreeFootballRules::FacingOf(engine::Vector2 v) {
    return FatBoyMotion::FacingOf(v);
}

float FreeFootballRules::AngleGap(float a, float b) {
    return std::fabs(engine::Mathf::DeltaAngle(a, b));
}

// From 0 toward 90 with dt 0.02 the step is a fifth of the gap, giving 18. From 89 it would reach
// 89.2, which is within one degree, so it returns exactly 90 and the turning ends.
float FreeFootballRules::TurnToward(float facing, float target, float dt) {
    const float next = engine::Mathf::LerpAngle(facing, target, dt * kTurnRate);
    return AngleGap(next, target) < kSnapAngle ? target : next;
}

void FreeFootballRules::Start() {
    clock_ = MatchClock{};
    blue_ = 0;
    red_ = 0;
    haveInDoor_ = false;
    canInteract_ = false;
    winPending_ = false;
    ended_ = false;
}

void FreeFootballRules::Begin() {
    if (ended_) return;
    canInteract_ = true;
    clock_.Start(kMatchSeconds);
}

FreeFootballRules::Goal FreeFootballRules::Score(int side) {
    // The pending flag stays set until KickOff, so a ball resting in the goal counts once.
    if (!canInteract_ || haveInDoor_ || ended_) return Goal::Ignored;
    haveInDoor_ = true;
    if (side == 1)
        ++blue_;
    else
        ++red_;
    if (blue_ >= kGoalsToWin || red_ >= kGoalsToWin) {
        // Play goes on for the second before the end; no further goal counts.
        winPending_ = true;
        return Goal::Won;
    }
    // Only play stops here; the clock is left running between rounds.
    canInteract_ = false;
    return Goal::NewRound;
}

void FreeFootballRules::KickOff() {
    // Refusing after a winning goal keeps the pending flag set, and that flag is what blocks
    // further goals while play goes on.
    if (ended_ || winPending_) return;
    canInteract_ = true;
    haveInDoor_ = false;
}

bool FreeFootballRules::Tick(float dt) {
    if (ended_) return false;
    return clock_.Tick(dt);
}

bool FreeFootballRules::End() {
    // Goals and time can both end a match; only the first caller gets true.
    if (ended_) return false;
    ended_ = true;
    canInteract_ = false;
    clock_.Stop();
    return true;
}

std::optional<int> FreeFootballRules::Leader() const {
    if (blue_ > red_) return kBlue;
    if (red_ > blue_) return kRed;
    return std::nullopt;
}

std::uint64_t FreeFootballRules::Hash() const {
    return StateHash()
        .Add(blue_)
        .Add(red_)
        .Add(haveInDoor_)
        .Add(canInteract_)
        .Add(winPending_)
        .Add(ended_)
        .Add(clock_.TimeLeft())
        .Value();
}

FootballAIState FreeFootballRules::Decide(const AIView& view) {
    if (view.holding) {
        const engine::Vector2 d{view.targetDoor.x - view.position.x, view.targetDoor.y - view.position.y};
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance < kShootRange) {
            const float up = std::sqrt(view.facing.x * view.facing.x + view.facing.y * view.facing.y);
            const float door = std::sqrt(view.targetDoor.x * view.targetDoor.x + view.targetDoor.y * view.targetDoor.y);
            // A zero vector has no direction to compare, so in range the shot is taken without the
            // angle test.
            if (up < 1e-6f || door < 1e-6f) return FootballAIState::Shoot;
            const float gap = AngleGap(FacingOf(view.facing), FacingOf(view.targetDoor));
            if (gap < kShootAngle) return FootballAIState::Shoot;
        }
        return FootballAIState::Attack;
    }
    // Order matters: a teammate's ball is supported even while a goal is pending, and the ball is
    // chased only when neither holds.
    if (view.teammateHolds) return FootballAIState::Assist;
    if (view.goalPending) return FootballAIState::Idle;
    return FootballAIState::Loot;
}

engine::Vector2 FreeFootballRules::WanderTarget(engine::Vector2 at, engine::Vector2 min, engine::Vector2 max,
                                                engine::RandomStream& rng) {
    // With at.x 5 and bounds -6 to 6, x is drawn from 2 to 6. Drawing x before y fixes how the
    // random stream is used.
    const float x = rng.Range(std::max(at.x - 3.0f, min.x), std::min(at.x + 3.0f, max.x));
    const float y = rng.Range(std::max(at.y - 3.0f, min.y), std::min(at.y + 3.0f, max.y));
    return {x, y};
}

float FreeFootballRules::IdleTime(bool teammateIsPerson, engine::RandomStream& rng) {
    return teammateIsPerson ? rng.Range(0.3f, 0.8f) : rng.Range(0.5f, 1.5f);
}

}  // namespace QV::Main
