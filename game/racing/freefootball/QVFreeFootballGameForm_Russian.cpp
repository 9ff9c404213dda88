// Football's form: scores, clock, joysticks and their seats' sticks.
#include "game/racing/freefootball/QVFreeFootballGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"
#include "game/racing/freefootball/FreeFootballPlayerEntity_Russian.h"

namespace QV::Main {

// Shows the scores and clock of a football match and carries the joysticks' values to the manager.
// InitLogic writes the starting texts and switches on the sticks of people's seats, and the
// INITGAMESTATE message binds those seats' players to them. Other messages update the clock or
// switch the sticks off. OnUpdate copies the stick values into the manager's inputs on each call,
// whichever messages have come.
void QVFreeFootballGameForm_Russian::OnInit(const std::any& userData) {
    ZQ2PlayerGameForm_Russian::OnInit(userData);
    // Seats count from 0 but the child names from 1, so seat 0 gets JoyStickFLW1 and seat 3 gets
    // JoyStickFLW4.
    for (int i = 0; i < 4; ++i)
        m_Joysticks[static_cast<size_t>(i)] = FindChild<JoyStickFLW_Russian>(
            transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + std::to_string(i + 1));
    m_CountDownTxt = FindChild<engine::Text>(transform(), "Center/CountDown/Content/Txt");
}

// The range is tested before the cast, which would turn -1 into a huge index. Null means either a
// seat outside 0 to 3 or a stick that OnInit did not find.
JoyStickFLW_Russian* QVFreeFootballGameForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < 4 ? m_Joysticks[static_cast<size_t>(seat)].Get() : nullptr;
}

void QVFreeFootballGameForm_Russian::InitLogic() {
    // The base hides both pop texts.
    ZQ2PlayerGameForm_Russian::InitLogic();
    if (m_Text1) m_Text1->SetText("0");
    if (m_Text2) m_Text2->SetText("0");
    const FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // Seats without a person get an explicit false, so a stick left on by an earlier match goes
    // off.
    for (int seat = 0; seat < 4; ++seat)
        if (JoyStickFLW_Russian* j = Joystick(seat)) j->ActiveJoy(mgr.Roster().DrivenByPerson(seat));
    // Stands until the first UPDATETIMER message writes its own seconds over it.
    if (m_CountDownTxt) m_CountDownTxt->SetText("90");
}

void QVFreeFootballGameForm_Russian::UpdateTextPlayerScore() {
    const FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    if (m_Text1) m_Text1->SetText(std::to_string(mgr.BlueScore()));
    if (m_Text2) m_Text2->SetText(std::to_string(mgr.RedScore()));
}

void QVFreeFootballGameForm_Russian::BindPlayerHUD() {
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // Only the four seats, each a person's.
    for (int seat = 0; seat < 4; ++seat) {
        if (!mgr.Roster().DrivenByPerson(seat)) continue;
        // A seat whose player does not exist yet is passed over and stays unbound until another
        // INITGAMESTATE arrives.
        if (FreeFootballPlayerEntity_Russian* p = mgr.Player(seat)) p->BindJoyStick(Joystick(seat));
    }
}

void QVFreeFootballGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& args) {
    ZQ2PlayerGameForm_Russian::MessageListener(sender, args);
    const QVEventArgs* e = QVEventArgs::From(args);
    if (e == nullptr) return;
    using N = Constant::Notification;
    if (e->EventType == N::INITGAMESTATE) {
        BindPlayerHUD();
    } else if (e->EventType == N::UPDATETIMER) {
        // The pointer form of any_cast gives null instead of throwing when the message carries
        // something other than an int; the clock then keeps its text.
        const int* seconds = std::any_cast<int>(&e->UserData);
        if (seconds != nullptr && m_CountDownTxt) m_CountDownTxt->SetText(std::to_string(*seconds));
    } else if (e->EventType == N::HIDEALLJOYSTICK) {
        for (const auto& j : m_Joysticks)
            if (j) j->ActiveJoy(false);
    }
}

void QVFreeFootballGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQ2PlayerGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        const JoyStickFLW_Russian* j = Joystick(seat);
        // Only people's seats are written, so this loop leaves the input of the other seats as it
        // is.
        if (j != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, j->Value());
    }
}

}  // namespace QV::Main
