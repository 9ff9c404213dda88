// Engine set-up and tear-down around one mini-game, and the running-game channel of the 25 ZQ games.
#include "game/core/frame/GameBase_Russian.h"

#include <string>

#include "appfw/event/EntityEventArgs.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/UIFormEventArgs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UIExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

namespace {
// Sets the engine up for a mini-game and puts it back afterwards. The root class listens to the
// entity-shown and form-opened events; the ZQ class replaces that set-up with the running-game
// channel and does not call the root's Initialize or Shutdown. Both share the static helpers for
// touch, camera, flags and banner. Initialize and Shutdown must come in pairs, because the
// registered handlers hold a pointer to the game object. The tags tell apart the handlers of one
// object.
constexpr int kShowEntityTag = 1;
constexpr int kOpenFormTag = 2;
constexpr int kGameChannelTag = 3;
}  // namespace

// Builds a new handler on each call. Joining and leaving the channel both use it, so owner and tag
// are the same both times and the removal can find the entry.
appfw::EventHandler GameBase_Russian::GameChannelHandler() {
    return appfw::EventHandler(this, kGameChannelTag, [this](const void* sender, appfw::GameEventArgs& e) {
        HandleGameChannel(sender, e);
    });
}

void GameBase_Russian::SetMultiTouch(bool on) {
    engine::Input::Current().SetMultiTouchEnabled(on);
}

void GameBase_Russian::PlaceMainCamera() {
    if (engine::Camera* camera = GameEntryBase::MainCamera())
        camera->transform().SetPosition(Constant::DftCamPos);
}

void GameBase_Russian::ResetEngineAndFlags() {
    // A game left while paused or slowed would otherwise pass its time scale on to the menu.
    engine::Time::SetTimeScale(1.0f);
    SetMultiTouch(false);
    auto& state = GameRuningTimeData_Russian::Instance();
    state.SetIsInGame(false);
    state.SetCanPlayPauseAds(false);
}

void GameBase_Russian::CloseBottomBanner(std::string_view placeId) {
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, placeId);
    }
}

void GameBase_Russian::Initialize() {
    QVDebug::Log("------------进入GameBase", QVDebug::Amber);
    if (appfw::EventComponent* events = GameEntryBase::Event()) {
        events->Subscribe(
            appfw::ShowEntitySuccessEventArgs::EventId,
            appfw::EventHandler(this, kShowEntityTag,
                                [this](const void* s, appfw::GameEventArgs& e) { HandleShowEntity(s, e); }));
        events->Subscribe(
            appfw::OpenUIFormSuccessEventArgs::EventId,
            appfw::EventHandler(this, kOpenFormTag,
                                [this](const void* s, appfw::GameEventArgs& e) { HandleOpenForm(s, e); }));
    }
    SetMultiTouch(MultiTouchActive());
    PlaceMainCamera();
}

void GameBase_Russian::Shutdown() {
    QVDebug::Log("------------关闭GameBase", QVDebug::Amber);
    if (appfw::EventComponent* events = GameEntryBase::Event()) {
        // The callback is left empty: owner and tag identify the handler to remove, so they must
        // match those used in Initialize.
        events->Unsubscribe(appfw::ShowEntitySuccessEventArgs::EventId,
                            appfw::EventHandler(this, kShowEntityTag, {}));
        events->Unsubscribe(appfw::OpenUIFormSuccessEventArgs::EventId,
                            appfw::EventHandler(this, kOpenFormTag, {}));
    }
    ResetEngineAndFlags();
    CloseBottomBanner("ba_001");
}

// Since the root's Initialize is not called, a ZQ game gets no OnShowEntitySuccess or
// OnOpenUIFormSuccess calls from here.
void ZQGameBase_Russian::Initialize() {
    QVDebug::Log("------------进入GameBase", QVDebug::Amber);
    SetMultiTouch(MultiTouchActive());
    QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, GameChannelHandler());
    PlaceMainCamera();
    IsStartGame = true;
    QVDebug::Log("游戏 " + EnumText(GameType()) + " 的多点触控激活状态为 " +
                 (MultiTouchActive() ? "True" : "False"));
    const QVGameInfo* row = GameRuningTimeData_Russian::Instance().CurrentGameInfo;
    // By now the game is set up and on the channel, so a missing row costs only the banner step
    // below.
    if (row == nullptr) {
        QVDebug::LogError("Game " + std::to_string(static_cast<int>(GameType())) +
                          " started without a catalogue row");
        return;
    }
    if (!row->ShowBanner) {
        for (std::string_view id : {"ba_004", "ba_001", "ba_005"}) CloseBottomBanner(id);
    }
}

void ZQGameBase_Russian::Reset() {
    // Sent at once rather than queued, so listeners have handled the restart before the countdown
    // form is opened.
    QVNotification::PushNow(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::RESTART);
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, UIFormId::CountDown);
}

void ZQGameBase_Russian::Shutdown() {
    QVDebug::Log("------------关闭GameBase", QVDebug::Amber);
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::CLOS_PRO);
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, GameChannelHandler());
    ResetEngineAndFlags();
    IsStartGame = false;
    CloseBottomBanner("ba_001");
}

void ZQGameBase_Russian::OnEventHandle(const void* /*sender*/, appfw::GameEventArgs& gameEventArgs) {
    const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
    // From gives null for arguments of another type; those and all other notices on the channel
    // are ignored.
    if (args == nullptr || args->EventType != Constant::Notification::STARTGAME) return;
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        // The colour is applied when the start notice arrives, not in Initialize, so the camera
        // keeps its earlier background until then.
        camera->SetBackgroundColor(ColorUtils::TryParseHtmlString(CameraBackgroundColor()));
    }
}

}  // namespace QV::Main
