// Ping-pong form: each pad moves its seat's paddle while a finger is on it.
#include "game/racing/pingpong/PingPongForm_Russian.h"

#include <string>

#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/pingpong/PingPongMgr_Russian.h"

namespace QV::Main {

// Turns touches on the two pads into pointer calls on the manager and writes the scores into the
// texts. InitLogic attaches the handlers after the base class has set up, and CloseLogic takes
// them off again. Paddles are not moved here: the manager notes the finger and applies it in its
// next step.
void PingPongForm_Russian::OnInit(const std::any& userData) {
    ZQ2PlayerGameForm_Russian::OnInit(userData);
    pad1 = FindChild<EventButton_Russian>(transform(), "TouchPad1");
    pad2 = FindChild<EventButton_Russian>(transform(), "TouchPad2");
}

void PingPongForm_Russian::InitLogic() {
    ZQ2PlayerGameForm_Russian::InitLogic();
    PingPongMgr_Russian& mgr = PingPongMgr_Russian::Instance();
    for (int seat = 0; seat < PingPongRules::kSeats; ++seat) {
        EventButton_Russian* pad = Pad(seat);
        if (pad == nullptr) continue;
        // A computer seat's pad takes no finger.
        pad->SetInteractable(seat == 0 || mgr.GameMode() != QVPlayerType::ROBOT);
        // The seat is captured by value because the loop variable is gone when the handler runs.
        // Press and drag share one handler, so each drag simply replaces the finger's last
        // position.
        auto down = [seat](engine::PointerEventData& e) { PingPongMgr_Russian::Instance().OnPointDown(seat, e.position); };
        pad->onPointDown = down;
        pad->onDrag = down;
        pad->onPointUp = [seat](engine::PointerEventData&) { PingPongMgr_Russian::Instance().OnPointUp(seat); };
    }
    SetScore(0, 0);
}

// Empty handlers keep a closed form's pads from steering a later match.
void PingPongForm_Russian::CloseLogic() {
    for (int seat = 0; seat < PingPongRules::kSeats; ++seat) {
        if (EventButton_Russian* pad = Pad(seat)) {
            pad->onPointDown = nullptr;
            pad->onDrag = nullptr;
            pad->onPointUp = nullptr;
        }
    }
}

void PingPongForm_Russian::UpdateTextPlayerScore() {
    const PingPongMgr_Russian& mgr = PingPongMgr_Russian::Instance();
    // Blue is seat 0 and red is seat 1, in the order of the two texts.
    SetScore(mgr.BlueScore(), mgr.RedScore());
}

void PingPongForm_Russian::SetScore(int blue, int red) {
    if (m_Text1) m_Text1->SetText(std::to_string(blue));
    if (m_Text2) m_Text2->SetText(std::to_string(red));
}

}  // namespace QV::Main
