// Tank battle HUD.
#include "game/shooting/tank/QVGameTankForm_Russian.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Links the players' sticks and hit-point bars to the tank manager. OnInit collects the widgets,
// InitLogic resets them, and InitPlayer, run by the INITGAMESTATE message, shows a person's or a
// computer tank for each seat present. Each tank gets a callback that moves its bar as it drives.
// In the other direction, OnUpdate copies the sticks into the manager's inputs each frame, and the
// tanks read them in their physics step.
engine::RectTransform* RectOf(engine::Component* c) {
    return c != nullptr ? dynamic_cast<engine::RectTransform*>(&c->transform()) : nullptr;
}

}  // namespace

void QVGameTankForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    // Emptied first because the index in these lists is the seat: a second set appended behind the
    // first would never be reached through Bar or Stick.
    hpbar_players.clear();
    jst_players.clear();
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        // The children are numbered from 1 and the seats from 0, so hpbar_player1 is seat 0. An
        // entry is added on each pass, which keeps index and seat equal.
        hpbar_players.emplace_back(FindChild<engine::Slider>(transform(), "BgImage/PlayerHUDs/hpbar_player" + n));
        jst_players.emplace_back(
            FindChild<JoyStickFLW_Russian>(transform(), "BgImage/PlayerJoySticks/JoyStickFLW" + n));
    }
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Stick(seat);
        if (stick == nullptr) continue;
        // The seat is captured by value, as the loop variable is gone when the stick calls back.
        // The manager is looked up at each press, not held.
        stick->OnStickDown = [seat] { TankGameMgr_Russian::Instance().Inputs().Press(seat); };
        stick->OnStickUp = [seat] { TankGameMgr_Russian::Instance().Inputs().Release(seat); };
    }
}

// Gives null for a seat outside the list, which includes any call before OnInit has filled it, so
// callers test the result.
engine::Slider* QVGameTankForm_Russian::Bar(int seat) const {
    return seat >= 0 && seat < static_cast<int>(hpbar_players.size()) ? hpbar_players[static_cast<size_t>(seat)].Get()
                                                                      : nullptr;
}

JoyStickFLW_Russian* QVGameTankForm_Russian::Stick(int seat) const {
    return seat >= 0 && seat < static_cast<int>(jst_players.size()) ? jst_players[static_cast<size_t>(seat)].Get()
                                                                    : nullptr;
}

void QVGameTankForm_Russian::InitLogic() {
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        if (engine::Slider* bar = Bar(seat)) {
            // Parks the bar at (-100, -100), below and left of the screen's origin in the mapping
            // OnTanksHUDUpdate uses, until its tank reports a position.
            if (engine::RectTransform* rect = RectOf(bar)) rect->SetAnchoredPosition(dftHUDPos);
            // A seat outside a two- or three-seat party has no tank and no bar.
            const bool seated = mgr.Roster().Present(seat);
            QVZintraExtension::TrySetActive(&bar->gameObject(), seated);
            if (seated) bar->SetValue(1.0f);
        }
        if (JoyStickFLW_Russian* stick = Stick(seat)) stick->ActiveJoy(false);
    }
    // Outside ROBOT mode the bars of seats 1 and 3 are turned upside down. The angle is written in
    // both cases, so a bar turned in an earlier match comes back to 0.
    const float turn = mgr.GameMode() == QVPlayerType::ROBOT ? 0.0f : 180.0f;
    for (int seat : {1, 3})
        if (engine::Slider* bar = Bar(seat)) bar->transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
}

void QVGameTankForm_Russian::InitPlayer() {
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();
    const SeatRoster& roster = mgr.Roster();
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Stick(seat);
        if (!roster.Present(seat)) {
            if (stick != nullptr) QVZintraExtension::TrySetActive(&stick->gameObject(), false);
            continue;
        }
        // Called by the tank when it is shown and after each step it drives. It holds this form by
        // plain pointer, so it must not outlive the form.
        auto onHud = [this](int s, engine::Vector3 world) { OnTanksHUDUpdate(s, world); };
        const bool person = roster.DrivenByPerson(seat);
        if (stick != nullptr) {
            QVZintraExtension::TrySetActive(&stick->gameObject(), person);
            stick->ActiveJoy(person);
        }
        if (person) {
            mgr.ShowTankPlayer(seat, onHud);
        } else {
            mgr.ShowTankAI(seat, onHud);
        }
    }
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::UPDATESCORE);
}

// Bars are only updated or switched off here; InitLogic is what switches them on again. Both nowHP
// and isDead are tested because TakingDmg reports the last hit before TankOver sets isDead.
void QVGameTankForm_Russian::UpdateTanksHP() {
    for (const TankEntityData* data : TankGameMgr_Russian::Instance().PlayerDatas()) {
        engine::Slider* bar = Bar(data->playerId);
        if (bar == nullptr) continue;
        if (data->nowHP != 0 && !data->isDead) {
            bar->SetValue(TankRules::BarValue(data->nowHP));
            continue;
        }
        QVZintraExtension::TrySetActive(&bar->gameObject(), false);
        // A person's tank is gone: its stick goes off.
        if (JoyStickFLW_Russian* stick = Stick(data->playerId)) stick->ActiveJoy(false);
    }
}

void QVGameTankForm_Russian::OnTanksHUDUpdate(int seat, engine::Vector3 world) {
    if (!TankGameMgr_Russian::Instance().Roster().Present(seat)) return;
    engine::Camera* camera = GameEntryBase::MainCamera();
    engine::RectTransform* rect = RectOf(Bar(seat));
    const float height = static_cast<float>(engine::Screen::Height());
    if (camera == nullptr || rect == nullptr || height <= 0.0f) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Scales pixels to a layout 720 units high, with one factor for both axes. On a
    // 1080-pixel-high screen k is 2/3, so a tank at pixel (960, 540) puts its bar at x 640 and y
    // 360 less kHudDrop.
    const float k = 720.0f / height;
    rect->SetAnchoredPosition({screen.x * k, screen.y * k - TankRules::kHudDrop});
}

void QVGameTankForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    TankGameMgr_Russian& mgr = TankGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Stick(seat);
        // Computer seats are skipped: their tanks steer by their own plan and take nothing from
        // the stick.
        if (stick != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, stick->Value());
    }
    // The steps have read this frame's presses and releases; a frame without a step keeps them for the next.
    mgr.Inputs().EndFrame(engine::Time::FixedTime());
}

void QVGameTankForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    TankGameMgr_Russian::Instance().PlayerFinGame();
}

void QVGameTankForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    // From gives null for an event of another type, which is then left to the base class alone.
    if (args != nullptr && args->EventType == Constant::Notification::INITGAMESTATE) InitPlayer();
}

}  // namespace QV::Main
