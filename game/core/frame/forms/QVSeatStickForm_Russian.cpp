// Four-seat joystick form base.
#include "game/core/frame/forms/QVSeatStickForm_Russian.h"

#include "engine/math/Quaternion.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Looks up each seat's widgets once by path and keeps them in arrays that the accessors, SetClock,
// InitSeats and OnUpdate read, so Bind has to run before those. Paths count from 1 and seats from
// 0: seat 2 gets the joystick whose path ends in 3. With oneClock the clocks path is used whole
// and only slot 0 is filled, while an empty path leaves both slots unset.
void QVSeatStickForm_Russian::Bind(const Paths& paths) {
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        joysticks[static_cast<size_t>(i)] = FindChild<JoyStickFLW_Russian>(transform(), paths.joysticks + n);
        scores[static_cast<size_t>(i)] = FindChild<engine::Text>(transform(), paths.scores + n + paths.scoreTail);
    }
    clocks = {};
    if (paths.oneClock) {
        clocks[0] = FindChild<engine::Text>(transform(), paths.clocks);
        return;
    }
    if (paths.clocks.empty()) return;
    for (int i = 0; i < 2; ++i)
        clocks[static_cast<size_t>(i)] =
            FindChild<engine::Text>(transform(), paths.clocks + std::to_string(i + 1) + "/txt");
}

JoyStickFLW_Russian* QVSeatStickForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < 4 ? joysticks[static_cast<size_t>(seat)].Get() : nullptr;
}
engine::Text* QVSeatStickForm_Russian::ScoreText(int seat) const {
    return seat >= 0 && seat < 4 ? scores[static_cast<size_t>(seat)].Get() : nullptr;
}
engine::Text* QVSeatStickForm_Russian::ClockText(int i) const {
    return i >= 0 && i < 2 ? clocks[static_cast<size_t>(i)].Get() : nullptr;
}

// Goes over both slots and skips an unset one, so a game with one clock or none can call it just
// the same.
void QVSeatStickForm_Russian::SetClock(int seconds) {
    for (const auto& text : clocks)
        if (text) text->SetText(std::to_string(seconds));
}

// The seat count is tested first, so the roster is asked only about seats that belong to the
// match.
bool QVSeatStickForm_Russian::PersonSteers(int seat) const {
    return seat < Seats() && Manager().Roster().DrivenByPerson(seat);
}

void QVSeatStickForm_Russian::InitSeats(const std::string& first) {
    // With several people the panels of the far side (seats 1 and 3, the first clock) face the players there.
    const bool onePerson = Manager().GameMode() == QVPlayerType::ROBOT;
    // The rotation is written even when it is zero, which sets a panel upright again if an earlier
    // match had turned it.
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 0.0f, onePerson ? 0.0f : 180.0f);
    for (int seat = 0; seat < 4; ++seat) {
        if (engine::Text* text = ScoreText(seat)) {
            text->SetText(first);
            if (engine::Transform* panel = text->transform().Parent()) {
                // The text's parent is switched, so the whole panel of a seat beyond Seats()
                // disappears, not just its number.
                panel->gameObject().SetActive(seat < Seats());
                if (seat == 1 || seat == 3) panel->SetLocalRotation(facing);
            }
        }
        if (JoyStickFLW_Russian* joy = Joystick(seat)) {
            joy->gameObject().SetActive(PersonSteers(seat));
            joy->ActiveJoy(PersonSteers(seat));
        }
    }
    // A single clock stays upright for everyone; of two, the far side's turns.
    if (engine::Text* clock = ClockText(0); clock != nullptr && ClockText(1) != nullptr)
        if (engine::Transform* panel = clock->transform().Parent()) panel->SetLocalRotation(facing);
}

void QVSeatStickForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* joy = Joystick(seat);
        // Computer seats are skipped, so an idle stick does not overwrite the input of a seat no
        // person drives.
        if (joy != nullptr && PersonSteers(seat)) Manager().Inputs().SetStick(seat, joy->Value());
    }
}

}  // namespace QV::Main
