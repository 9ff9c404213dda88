// The glue object of a mini-game: what the main procedure holds for a game type and drives through
// Initialize, Reset and Shutdown. GameBase_Russian is the root; ZQGameBase_Russian joins the running-game
// channel itself.
#pragma once

#include <functional>
#include <string_view>

#include "appfw/event/EventHandler.h"
#include "framework/core/QVEnums.h"

namespace appfw {
class GameEventArgs;
}

namespace QV::Main {

class GameBase_Russian {
public:
    virtual ~GameBase_Russian() = default;

    virtual QVGameType GameType() const = 0;
    virtual bool MultiTouchActive() const = 0;
    // Subscribes the entity-shown and form-opened events, sets multi-touch, places the main camera.
    virtual void Initialize();
    virtual void Reset() = 0;
    // Unsubscribes, time scale 1, touch off, in-game flags cleared, bottom banner "ba_001" closed.
    virtual void Shutdown();
    virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnShowEntitySuccess(const void* /*sender*/, appfw::GameEventArgs& /*args*/) {}
    virtual void OnEventHandle(const void* /*sender*/, appfw::GameEventArgs& /*gameEventArgs*/) {}
    virtual void OnOpenUIFormSuccess(const void* /*sender*/, appfw::GameEventArgs& /*e*/) {}
    // A game that is only registered: choosing it says so instead of starting.
    virtual bool IsBuilt() const { return true; }

    void SetResetCallback(std::function<void()> callback) { resetHandle = std::move(callback); }
    void CleanData() {}

    bool GameOver = false;
    bool gameing = false;
    int Level = 0;

protected:
    // The channel-10002 handler, identified by this object.
    appfw::EventHandler GameChannelHandler();
    static void SetMultiTouch(bool on);
    static void PlaceMainCamera();
    static void ResetEngineAndFlags();
    static void CloseBottomBanner(std::string_view placeId);

    std::function<void()> resetHandle;

private:
    void HandleShowEntity(const void* sender, appfw::GameEventArgs& e) { OnShowEntitySuccess(sender, e); }
    void HandleOpenForm(const void* sender, appfw::GameEventArgs& e) { OnOpenUIFormSuccess(sender, e); }
    void HandleGameChannel(const void* sender, appfw::GameEventArgs& e) { OnEventHandle(sender, e); }
};

// The base of 25 games: joins channel 10002, keeps IsStartGame and turns "StartGame" into the camera colour.
class ZQGameBase_Russian : public GameBase_Russian {
public:
    // An HTML colour text such as "#3C086E".
    virtual std::string_view CameraBackgroundColor() const = 0;

    void Initialize() override;
    // "restartGame" on 10002 at once, then the countdown form.
    void Reset() override;
    // "Procedure" on 10002 (queued), leaves the channel, resets engine state and flags, closes "ba_001".
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;

    bool IsStartGame = false;
};

}  // namespace QV::Main
