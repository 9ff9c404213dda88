// The tank battle without a scene: the seats' spawn layout, headings and colours, the tank type a skin gives,
// hull and turret turns, the turret's target, the computer's re-plan, backing out of walls, shells and smoke.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Vector2.h"

namespace QV::Main {

class TankRules {
public:
    static constexpr int kPlainTankType = 107001;
    static constexpr int kShellType = 107002;
    static constexpr int kMaxHP = 10;
    static constexpr float kMoveSpeed = 2.0f;
    static constexpr float kAIMoveSpeed = 1.6f;
    // Interpolation factors per second toward the aim.
    static constexpr float kRotSpeed = 5.0f;
    static constexpr float kHeadRotSpeed = 10.0f;
    static constexpr float kShellSpeed = 6.0f;
    static constexpr float kShellLife = 3.0f;
    // The fire point puts a shell this far ahead, and the shell moves as far again when shown.
    static constexpr float kShellAhead = 0.4f;
    static constexpr float kReplanMin = 1.5f;
    static constexpr float kReplanMax = 2.2f;
    static constexpr int kSmokeAtOrBelow = 4;
    // The bars hang this many canvas units below their tank.
    static constexpr float kHudDrop = 60.0f;

    static constexpr std::array<engine::Vector2, 4> spownPos{
        engine::Vector2{4.0f, -2.6f}, engine::Vector2{-4.0f, 2.6f}, engine::Vector2{-4.0f, -2.6f},
        engine::Vector2{4.0f, 2.6f}};
    static constexpr std::array<std::string_view, 4> teamColorString{"#61c3eb", "#fb684e", "#61EB65", "#FBF64E"};
    static constexpr std::array<std::string_view, 4> bodySprites{"ui_tanke_B", "ui_tanke_R", "ui_tanke_G",
                                                                 "ui_tanke_Y"};

    // A person's tank faces up in an even seat and down in an odd one; a computer tank always faces down.
    static float StartHeading(int seat, bool computer);
    // Degrees about z whose up axis points along the direction (0 for the zero vector).
    static float HeadingOf(engine::Vector2 direction);
    static engine::Vector2 Up(float degrees);
    // One turn step toward a heading by the factor × dt (at most all the way).
    static float TurnToward(float degrees, float target, float factor, float dt);
    // The tank type a seat plays: its skin's entity id, or the plain tank when it has none.
    static int TankType(int skinEntityId) { return skinEntityId != 0 ? skinEntityId : kPlainTankType; }

    // The nearest tank in play other than `self`; -1 when there is none.
    static int Nearest(int self, std::span<const engine::Vector2> positions, std::span<const bool> inPlay);

    // The computer's chance to turn rather than stop: 0.4 while it has 7 hit points or more, else 0.2.
    static float TurnChance(int nowHP) { return nowHP >= 7 ? 0.4f : 0.2f; }
    struct Plan {
        engine::Vector2 move;
        bool fire = false;
    };
    // One re-plan: a stopped tank, or a roll r under the chance, sets off along `direction` and fires; a
    // moving one otherwise stops.
    static Plan Replan(engine::Vector2 move, int nowHP, float r, engine::Vector2 direction);
    // A point in the unit circle normalised; zero when it is no longer than 1e-5.
    static engine::Vector2 UnitOf(engine::Vector2 point);
    // The move after a step's contacts: reversed once however many there were, so the two walls of a corner
    // send the tank back out rather than cancel out.
    static engine::Vector2 BackOut(engine::Vector2 move, int contactsThisStep) {
        return contactsThisStep > 0 ? move * -1.0f : move;
    }

    // A shell harms a tank of another seat only.
    static bool ShellHarms(int shooterSeat, int tankSeat) { return shooterSeat != tankSeat; }
    // Its own tank and its own seat's shells never spend a shell (it would die at its birth otherwise).
    static bool ShellSpentBy(int shooterSeat, int otherSeat) { return otherSeat < 0 || otherSeat != shooterSeat; }
    static bool ShellExpired(float age) { return age >= kShellLife; }
    static bool Smoking(int nowHP) { return nowHP <= kSmokeAtOrBelow; }
    // A bar's value: the share of hit points left.
    static float BarValue(int nowHP) { return static_cast<float>(nowHP) / static_cast<float>(kMaxHP); }
};

}  // namespace QV::Main
