// Racing cars form.
#include "game/racing/racingcars/QVRacingCarsGameForm_Russian.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"
#include "game/racing/racingcars/RacingCarsPlayerEntity_Russian.h"

namespace QV::Main {

// Links up to four seats to the race: sticks take a person's input to the cars and counters bring
// the lap numbers back. InitLogic lays out sticks and counters from the roster, while the cars are
// bound later, when INITGAMESTATE arrives. From then on each update writes the sticks first and
// closes the input frame after them. A restart resets the texts and sticks but keeps the layout
// that InitLogic made.
void QVRacingCarsGameForm_Russian::OnInit(const std::any& userData) {
    ZQ4DVOGameForm_Russian::OnInit(userData);
    for (int i = 0; i < 4; ++i) {
        const std::string path = "PlayerScores/Player" + std::to_string(i + 1) + "Score/txt";
        m_PlayerScoreTxts[static_cast<size_t>(i)] = FindChild<engine::Text>(transform(), path);
    }
    m_FinalCountDownTxt = FindChild<engine::Text>(transform(), "TheFinals/CountDown");
}

engine::Text* QVRacingCarsGameForm_Russian::Counter(int seat) const {
    // Gives null for a seat outside 0 to 3 as well as for a text that is not there, so callers
    // test the result once.
    return seat >= 0 && seat < 4 ? m_PlayerScoreTxts[static_cast<size_t>(seat)].Get() : nullptr;
}

void QVRacingCarsGameForm_Russian::SwitchSticks() {
    const SeatRoster& roster = RacingCarsGameMgr_Russian::Instance().Roster();
    for (int seat = 0; seat < 4; ++seat) {
        if (JoyStickFLW_Russian* stick = Joystick(seat)) {
            const bool person = roster.DrivenByPerson(seat);
            // The object and the stick's own active state are switched together, and to off as
            // well, so a seat that a person held earlier does not keep a live stick.
            QVZintraExtension::TrySetActive(&stick->gameObject(), person);
            stick->ActiveJoy(person);
        }
    }
}

void QVRacingCarsGameForm_Russian::ResetCounters() {
    // The 3 is written out here, while UpdateTextPlayerScore takes it from kWinLaps; a change to
    // that constant has to be made here too.
    for (int seat = 0; seat < 4; ++seat)
        if (engine::Text* t = Counter(seat)) t->SetText("0/3");
}

void QVRacingCarsGameForm_Russian::InitLogic() {
    const SeatRoster& roster = RacingCarsGameMgr_Russian::Instance().Roster();
    SwitchSticks();
    if (m_FinalCountDownTxt) {
        m_FinalCountDownTxt->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        QVZintraExtension::TrySetActive(&m_FinalCountDownTxt->gameObject(), false);
    }
    ResetCounters();
    // The far seats' counters face their players when more than one person plays.
    const bool turn = roster.PersonCount() > 1;
    for (int seat = 0; seat < 4; ++seat) {
        engine::Text* t = Counter(seat);
        // The text's parent is what gets hidden and turned, so whatever else hangs under it
        // follows the number.
        engine::Transform* holder = t != nullptr ? t->transform().Parent() : nullptr;
        if (holder == nullptr) continue;
        QVZintraExtension::TrySetActive(&holder->gameObject(), roster.Present(seat));
        const bool far = seat == 1 || seat == 3;
        // Zero is written out too, which undoes a turn left from an earlier match with more
        // people. With two people, seats 1 and 3 turn by 180 degrees; with one, none do.
        holder->SetLocalEulerAngles({0.0f, 0.0f, far && turn ? 180.0f : 0.0f});
    }
}

void QVRacingCarsGameForm_Russian::BindJoyStick() {
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        if (!mgr.Roster().DrivenByPerson(seat)) continue;
        // A car still loading is skipped; its stick stays up but moves nothing.
        if (RacingCarsPlayerEntity_Russian* car = mgr.Car(seat)) car->BindJoyPad(Joystick(seat));
    }
}

void QVRacingCarsGameForm_Russian::UpdateTextPlayerScore() {
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    for (const RacingCarsPlayerEntityData_Russian* data : mgr.Players()) {
        engine::Text* t = Counter(data->PlayerId);
        if (t == nullptr) continue;
        // snprintf stops at seven characters and the terminator, so a long number is cut short
        // instead of running past the buffer.
        std::snprintf(buffer.data(), buffer.size(), "%d/%d", data->Laps, RacingCarsRules::kWinLaps);
        t->SetText(buffer.data());
    }
}

void QVRacingCarsGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQ4DVOGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    WriteSticks(mgr);
    // The steps have read this frame's presses and releases; a frame without a step keeps them for the next.
    mgr.Inputs().EndFrame(engine::Time::FixedTime());
}

void QVRacingCarsGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQ4DVOGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    // Events of another kind have had their handling in the base call above and end here.
    if (args == nullptr) return;
    if (args->EventType == Constant::Notification::RESTART) {
        ResetCounters();
        SwitchSticks();
        if (m_FinalCountDownTxt) QVZintraExtension::TrySetActive(&m_FinalCountDownTxt->gameObject(), false);
    } else if (args->EventType == Constant::Notification::INITGAMESTATE) {
        BindJoyStick();
    }
}

}  // namespace QV::Main
