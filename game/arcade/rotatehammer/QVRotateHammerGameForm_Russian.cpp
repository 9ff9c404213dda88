// Spinning-hammer cars HUD.
#include "game/arcade/rotatehammer/QVRotateHammerGameForm_Russian.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"

namespace QV::Main {

namespace {

// The bar's parent: the seat's HUD, which rides with the car.
engine::RectTransform* HudOf(engine::Slider* bar) {
    if (bar == nullptr || bar->transform().Parent() == nullptr) return nullptr;
    return dynamic_cast<engine::RectTransform*>(bar->transform().Parent());
}

}  // namespace

void QVRotateHammerGameForm_Russian::OnInit(const std::any& userData) {
    ZQ4DVOGameForm_Russian::OnInit(userData);
    InitHPBar(m_HPbars);
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Joystick(seat);
        if (stick == nullptr) continue;
        stick->OnStickDown = [seat] { RotateHammerGameMgr_Russian::Instance().Inputs().Press(seat); };
        stick->OnStickUp = [seat] { RotateHammerGameMgr_Russian::Instance().Inputs().Release(seat); };
    }
}

engine::Slider* QVRotateHammerGameForm_Russian::Bar(int seat) const {
    return seat >= 0 && seat < static_cast<int>(m_HPbars.size()) ? m_HPbars[static_cast<size_t>(seat)].Get()
                                                                 : nullptr;
}

void QVRotateHammerGameForm_Russian::SwitchSticks() {
    const SeatRoster& roster = RotateHammerGameMgr_Russian::Instance().Roster();
    for (int seat = 0; seat < 4; ++seat) {
        if (JoyStickFLW_Russian* stick = Joystick(seat)) {
            const bool person = roster.DrivenByPerson(seat);
            QVZintraExtension::TrySetActive(&stick->gameObject(), person);
            stick->ActiveJoy(person);
        }
    }
}

void QVRotateHammerGameForm_Russian::InitLogic() {
    const SeatRoster& roster = RotateHammerGameMgr_Russian::Instance().Roster();
    SwitchSticks();
    for (int seat = 0; seat < 4; ++seat) {
        engine::Slider* bar = Bar(seat);
        if (bar == nullptr) continue;
        if (engine::RectTransform* hud = HudOf(bar)) {
            hud->SetAnchoredPosition(dftHUDPos);
            // A seat outside a two- or three-seat party has no car and no HUD.
            QVZintraExtension::TrySetActive(&hud->gameObject(), roster.Present(seat));
        }
        bar->SetValue(1.0f);
        QVZintraExtension::TrySetActive(&bar->gameObject(), roster.Present(seat));
    }
}

void QVRotateHammerGameForm_Russian::BindJoyStickAndHP() {
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    for (RotateHammerPlayerEntityData_Russian* data : mgr.Players()) {
        data->OnPlayerMove = [this](int id, engine::Vector3 at) { OnPlayersHPUpdatePos(id, at); };
        OnPlayersHPUpdatePos(data->PlayerId, data->CurPos);
    }
}

void QVRotateHammerGameForm_Russian::OnPlayersHPUpdatePos(int id, engine::Vector3 wordPos) {
    if (!RotateHammerGameMgr_Russian::Instance().Roster().Present(id)) return;
    engine::Camera* camera = GameEntryBase::MainCamera();
    engine::RectTransform* hud = HudOf(Bar(id));
    const float height = static_cast<float>(engine::Screen::Height());
    if (camera == nullptr || hud == nullptr || height <= 0.0f) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(wordPos);
    const float k = 720.0f / height;
    hud->SetAnchoredPosition({screen.x * k, screen.y * k});
}

void QVRotateHammerGameForm_Russian::UpdatePlayersHP() {
    for (const RotateHammerPlayerEntityData_Russian* data : RotateHammerGameMgr_Russian::Instance().Players()) {
        engine::Slider* bar = Bar(data->PlayerId);
        if (bar == nullptr) continue;
        bar->SetValue(static_cast<float>(data->HP) / static_cast<float>(RotateHammerRules::m_PlayerMaxHP));
        if (data->HP <= 0) {
            QVZintraExtension::TrySetActive(&bar->gameObject(), false);
            // A person's car is out: its stick goes off.
            if (JoyStickFLW_Russian* stick = Joystick(data->PlayerId)) stick->ActiveJoy(false);
        }
    }
}

void QVRotateHammerGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQ4DVOGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Joystick(seat);
        if (stick != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, stick->Value());
    }
    // The step has read this frame's presses and releases.
    mgr.Inputs().EndStep();
}

void QVRotateHammerGameForm_Russian::PlayerFinGame() {
    ZQ4DVOGameForm_Russian::PlayerFinGame();
    RotateHammerGameMgr_Russian::Instance().PlayerFinGame();
}

void QVRotateHammerGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQ4DVOGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    if (args->EventType == Constant::Notification::RESTART) {
        SwitchSticks();
    } else if (args->EventType == Constant::Notification::INITGAMESTATE) {
        BindJoyStickAndHP();
    }
}

}  // namespace QV::Main
