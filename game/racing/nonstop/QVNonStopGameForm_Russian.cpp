// The non-stop runner's form.
#include "game/racing/nonstop/QVNonStopGameForm_Russian.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/nonstop/NonStopGameMgr_Russian.h"
#include "game/racing/nonstop/NonStopPlayerEntity_Russian.h"

namespace QV::Main {

// Ties the runner's screen controls to the match and moves the camera with it. OnInit looks up the
// buttons, InitLogic takes the seat count from the manager's game mode and shows the jump buttons,
// and the INITGAMESTATE message hands them to the runners. InitLogic has to come before that
// message, because the binding loop runs over the playerCount it sets. FixedUpdate passes
// physics-rate steps to the manager, while OnUpdate eases the camera speed and gives camera, water
// and boards the same x.
void QVNonStopGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    pauseBtn = FindChild<AniButton_Russian>(transform(), "Center/BtnPause");
    for (int i = 0; i < 4; ++i)
        btns[static_cast<size_t>(i)] = FindChild<AniButton_Russian>(transform(), "BgImage/PlayerBtns/BtnPlayer" + std::to_string(i + 1));
}

AniButton_Russian* QVNonStopGameForm_Russian::Button(int seat) const {
    // A seat outside 0 to 3 gives null rather than reading past the array, the same answer as for
    // a button that was not found.
    return seat >= 0 && seat < 4 ? btns[static_cast<size_t>(seat)].Get() : nullptr;
}

void QVNonStopGameForm_Russian::InitLogic() {
    if (AniButton_Russian* pause = pauseBtn.Get()) pause->SetInteractable(true);
    NonStopGameMgr_Russian& mgr = NonStopGameMgr_Russian::Instance();
    // The mode's number is used as the number of seats. The clamp keeps later loops inside the
    // four buttons: a value of 6 plays as 4, a negative one as 0.
    playerCount = std::clamp(static_cast<int>(mgr.GameMode()), 0, 4);
    cameraPos = {0.0f, 0.0f, NonStopRules::kCameraZ};
    for (int i = 0; i < 4; ++i) {
        AniButton_Russian* button = btns[static_cast<size_t>(i)].Get();
        if (button == nullptr) continue;
        button->transform().SetLocalScale(engine::Vector3::one());
        button->SetInteractable(true);
        // With playerCount 2, seats 2 and 3 are hidden before the roster is asked about them;
        // seats 0 and 1 show a button only when a person drives them.
        QVZintraExtension::TrySetActive(&button->gameObject(), i < playerCount && mgr.Roster().DrivenByPerson(i));
    }
    // The camera starts from rest, so no speed is left over from an earlier match.
    tarSpeed = 0.0f;
}

void QVNonStopGameForm_Russian::BindPlayerCtrlBtn() {
    NonStopGameMgr_Russian& mgr = NonStopGameMgr_Russian::Instance();
    for (int i = 0; i < playerCount; ++i) {
        NonStopPlayerEntityData_Russian* data = mgr.Player(i);
        NonStopPlayerEntity_Russian* runner = data != nullptr ? data->Entity() : nullptr;
        if (runner != nullptr && mgr.Roster().DrivenByPerson(i)) runner->BindCtrlBtn(Button(i));
    }
}

void QVNonStopGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    NonStopGameMgr_Russian::Instance().PlayerFinGame();
}

void QVNonStopGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    using N = Constant::Notification;
    if (args->EventType == N::STARTGAME) {
        // Restores touch and size only; which buttons are visible stays as InitLogic decided.
        for (auto& button : btns) {
            if (AniButton_Russian* b = button.Get()) {
                b->SetInteractable(true);
                b->transform().SetLocalScale(engine::Vector3::one());
            }
        }
    } else if (args->EventType == N::INITGAMESTATE) {
        BindPlayerCtrlBtn();
    } else if (args->EventType == "DisablePause") {
        if (AniButton_Russian* pause = pauseBtn.Get()) pause->SetInteractable(false);
    }
}

void QVNonStopGameForm_Russian::FixedUpdate() {
    NonStopGameMgr_Russian::Instance().FixedStep(engine::Time::FixedDeltaTime());
}

void QVNonStopGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    NonStopGameMgr_Russian& mgr = NonStopGameMgr_Russian::Instance();
    if (!mgr.IsInGaming) return;
    mgr.camSpeed = mgr.FastestSpeed();
    // camSpeed is the goal and tarSpeed the eased value that follows it, so a change of leader
    // does not have to reach the camera as a jump in speed.
    tarSpeed = NonStopRules::EaseCamera(tarSpeed, mgr.camSpeed, elapseSeconds);
    engine::Camera* camera = GameEntryBase::MainCamera();
    if (camera == nullptr) return;
    // The step starts from the camera's present x: at speed 5 and a frame of 0.02 s it moves on by
    // 0.1. Height and depth are written anew each time.
    const float x = camera->transform().Position().x + tarSpeed * elapseSeconds;
    camera->transform().SetPosition({x, 0.0f, NonStopRules::kCameraZ});
    mgr.MoveWater(x);
    mgr.HideOutViewBoard(x);
}

}  // namespace QV::Main
