// Single-lane race glue.
#include "game/racing/singlerace/RaceGame_Russian.h"

#include <any>

#include "engine/render/Camera.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"

namespace QV::Main {

void RaceGame_Russian::Initialize() {
    GameBase_Russian::Initialize();
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        const engine::Vector3 p = Constant::DftCamPos;
        camera->transform().SetPosition({p.x, p.y - 0.8f, p.z});
    }
    QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, GameChannelHandler());
}

void RaceGame_Russian::OnEventHandle(const void* /*sender*/, appfw::GameEventArgs& gameEventArgs) {
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    if (args == nullptr) return;
    using N = Constant::Notification;
    if (args->EventType == N::STARTGAME) {
        const int* mode = std::any_cast<int>(&args->UserData);
        if (mode == nullptr) return;  // the menu's push with the game type
        int seats = *mode;
        if (seats < 1 || seats > 4) {
            QVDebug::LogError("SingleRace: player mode " + std::to_string(*mode) +
                              " is not offered; one person");
            seats = 1;
        }
        if (engine::Camera* camera = GameEntryBase::MainCamera())
            camera->SetBackgroundColor(ColorUtils::TryParseHtmlString(kBackgroundColor));
        RaceGameMgr_Russian::Instance().ShowRaceGameEntity(static_cast<QVPlayerType>(seats));
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::CountDown, CountdownOption::WaitBannerFinish);
            UIExtension::OpenUIForm(*ui, UIFormId::GameRaceForm, this);
        }
    } else if (args->EventType == N::INITGAMESTATE) {
        PlayFrameSound(SoundType::Game_RaceCar_Countdown);
    }
}

void RaceGame_Russian::Reset() {
    if (resetHandle) {
        resetHandle();
    } else {
        RaceGameMgr_Russian::Instance().ResetGame();
    }
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, UIFormId::CountDown);
}

void RaceGame_Russian::Shutdown() {
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::CLOS_PRO);
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, GameChannelHandler());
    // The form's close tears the match down; without a form (never opened) it goes here.
    RaceGameMgr_Russian::Instance().StopAllCarSound();
    GameBase_Russian::Shutdown();
}

}  // namespace QV::Main
