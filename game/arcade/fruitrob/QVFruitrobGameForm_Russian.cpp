// Fruit grab form.
#include "game/arcade/fruitrob/QVFruitrobGameForm_Russian.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

void QVFruitrobGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        m_Joysticks[static_cast<size_t>(i)] =
            FindChild<JoyStickFLW_Russian>(transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + n);
        m_PlayerScoreTxts[static_cast<size_t>(i)] =
            FindChild<engine::Text>(transform(), "BgImage/PlayerScores/Player" + n + "Score/txt");
    }
    for (int i = 0; i < 2; ++i)
        m_CountDown[static_cast<size_t>(i)] =
            FindChild<engine::Text>(transform(), "CountDown/img_count" + std::to_string(i + 1) + "/txt");
}

JoyStickFLW_Russian* QVFruitrobGameForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < 4 ? m_Joysticks[static_cast<size_t>(seat)].Get() : nullptr;
}
engine::Text* QVFruitrobGameForm_Russian::ScoreText(int seat) const {
    return seat >= 0 && seat < 4 ? m_PlayerScoreTxts[static_cast<size_t>(seat)].Get() : nullptr;
}
engine::Text* QVFruitrobGameForm_Russian::ClockText(int i) const {
    return i >= 0 && i < 2 ? m_CountDown[static_cast<size_t>(i)].Get() : nullptr;
}

void QVFruitrobGameForm_Russian::InitLogic() {
    FruitrobGameMgr_Russian& mgr = FruitrobGameMgr_Russian::Instance();
    // With several people the panels of the far side face the players there.
    const bool onePerson = mgr.GameMode() == QVPlayerType::ROBOT;
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 0.0f, onePerson ? 0.0f : 180.0f);
    for (int seat = 0; seat < 4; ++seat) {
        engine::Text* text = ScoreText(seat);
        if (text != nullptr) {
            text->SetText("0");
            // Only the match's seats have a panel.
            if (engine::Transform* panel = text->transform().Parent()) {
                panel->gameObject().SetActive(seat < mgr.Seats());
                if (seat == 1 || seat == 3) panel->SetLocalRotation(facing);
            }
        }
        if (JoyStickFLW_Russian* joy = Joystick(seat)) {
            joy->ActiveJoy(mgr.PersonSteers(seat));
            joy->gameObject().SetActive(mgr.PersonSteers(seat));
        }
    }
    if (engine::Text* clock = ClockText(0))
        if (engine::Transform* panel = clock->transform().Parent()) panel->SetLocalRotation(facing);
    SetCountDown(FruitrobRules::kMatchSeconds);
}

void QVFruitrobGameForm_Russian::SetCountDown(int num) {
    for (const auto& text : m_CountDown)
        if (text) text->SetText(std::to_string(num));
}

void QVFruitrobGameForm_Russian::UpdateTextPlayerScore() {
    const FruitrobRules& rules = FruitrobGameMgr_Russian::Instance().Rules();
    for (int seat = 0; seat < rules.Seats(); ++seat)
        if (engine::Text* text = ScoreText(seat))
            text->SetText(std::to_string(rules.Players()[static_cast<size_t>(seat)].score));
}

void QVFruitrobGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    using N = Constant::Notification;
    if (args->EventType == N::STARTGAME) {
        SetCountDown(FruitrobRules::kMatchSeconds);
    } else if (args->EventType == N::UPDATETIMER) {
        SetCountDown(FruitrobGameMgr_Russian::Instance().Rules().SecondsLeft());
    }
}

void QVFruitrobGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    FruitrobGameMgr_Russian& mgr = FruitrobGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* joy = Joystick(seat);
        if (joy != nullptr && mgr.PersonSteers(seat)) mgr.Inputs().SetStick(seat, joy->Value());
    }
}

}  // namespace QV::Main
