// Traffic jam HUD.
#include "game/racing/trafficjam/QVTrafficJamGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"

namespace QV::Main {

void QVTrafficJamGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        const size_t s = static_cast<size_t>(i - 1);
        m_Joysticks[s] =
            FindChild<JoyStickFLW_Russian>(transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + n);
        m_PlayerScoreTxts[s] =
            FindChild<engine::Text>(transform(), "BgImage/PlayerScores/Player" + n + "Score/txt");
    }
}

JoyStickFLW_Russian* QVTrafficJamGameForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < 4 ? m_Joysticks[static_cast<size_t>(seat)].Get() : nullptr;
}

engine::Text* QVTrafficJamGameForm_Russian::ScoreText(int seat) const {
    return seat >= 0 && seat < 4 ? m_PlayerScoreTxts[static_cast<size_t>(seat)].Get() : nullptr;
}

void QVTrafficJamGameForm_Russian::SwitchSticks() {
    const SeatRoster& roster = TrafficJamGameMgr_Russian::Instance().Roster();
    for (int seat = 0; seat < 4; ++seat) {
        if (JoyStickFLW_Russian* stick = Joystick(seat)) {
            const bool person = roster.DrivenByPerson(seat);
            QVZintraExtension::TrySetActive(&stick->gameObject(), person);
            stick->ActiveJoy(person);
        }
    }
}

void QVTrafficJamGameForm_Russian::InitLogic() {
    SwitchSticks();
    const SeatRoster& roster = TrafficJamGameMgr_Russian::Instance().Roster();
    for (int seat = 0; seat < 4; ++seat) {
        engine::Text* text = ScoreText(seat);
        if (text == nullptr) continue;
        // A seat outside a two- or three-seat party has no car and no score.
        const bool seated = roster.Present(seat);
        text->SetText(seated ? std::to_string(TrafficJamRules::kMaxHP) : std::string());
        if (engine::Transform* holder = text->transform().Parent())
            QVZintraExtension::TrySetActive(&holder->gameObject(), seated);
    }
}

void QVTrafficJamGameForm_Russian::UpdateTextPlayerScore() {
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        if (!mgr.Roster().Present(seat)) continue;
        const int score = mgr.PlayerScore(seat);
        if (engine::Text* text = ScoreText(seat)) text->SetText(std::to_string(score));
        // A person's car that is out leaves its stick off.
        if (score <= 0)
            if (JoyStickFLW_Russian* stick = Joystick(seat)) stick->ActiveJoy(false);
    }
}

void QVTrafficJamGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    TrafficJamGameMgr_Russian& mgr = TrafficJamGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Joystick(seat);
        if (stick != nullptr && mgr.Roster().DrivenByPerson(seat))
            mgr.Inputs().SetStick(seat, stick->Value());
    }
    mgr.Inputs().EndStep();
}

void QVTrafficJamGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    TrafficJamGameMgr_Russian::Instance().PlayerFinGame();
}

void QVTrafficJamGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    // After an Again the roster is the new match's: the sticks follow it.
    if (args != nullptr && args->EventType == Constant::Notification::INITGAMESTATE) SwitchSticks();
}

}  // namespace QV::Main
