// The glue flow every mini-game shares, over its manager singleton, its game form and its glue base:
//   Initialize            the base's; a GameBase_Russian game then joins channel 10002 itself; the game's camera.
//   "StartGame" (mode)    the mode checked; the camera background; the manager started; the countdown (10010,
//                         WaitBannerFinish) and the game form with the glue object.
//   "InitGameBeginState"  play begins: the manager's started flag.
//   "PauseGame", "ContinueGame"  the game's own steps, if any.
//   Reset                 ZQ: the base's ("restartGame" at once, countdown), the camera, the manager's ResetGame.
//                         Root: the camera, the form's reset action or the manager's ResetGame, the countdown.
//   Shutdown              the manager stopped (ZQ: while IsStartGame); a GameBase_Russian game pushes
//                         "Procedure" and leaves 10002; then the base's.
// A game's glue derives GameGlue_Russian<Manager, FormId[, GameBase_Russian]>, gives GameType,
// MultiTouchActive and CameraBackgroundColor, and overrides a hook where it differs.
#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/math/Vector3.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEnums.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/GameBase_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

namespace QV::Main {

namespace glue {

// Moves the main camera.
void PlaceCamera(engine::Vector3 position);
// Sets the main camera's background to an HTML colour text.
void SetCameraBackground(std::string_view htmlColor);
// The countdown with WaitBannerFinish, then the game form with its argument.
void OpenCountdownAndForm(int formId, std::any formArgument);
// The countdown without an option.
void OpenCountdown();
// A mode from ROBOT to highest plays as it is; any other logs "<game>: player mode N is not offered; <as>"
// as an error (written in every build, not only with debug logging) and plays as fallback.
QVPlayerType OfferedModeOr(std::string_view game, int mode, QVPlayerType highest, QVPlayerType fallback,
                           std::string_view as);

// The root base has no camera colour of its own; the glue asks a GameBase_Russian game for one.
class RootGlueBase_Russian : public GameBase_Russian {
public:
    virtual std::string_view CameraBackgroundColor() const = 0;
};

}  // namespace glue

template <class Mgr, auto FormId, class Base = ZQGameBase_Russian>
class GameGlue_Russian
    : public std::conditional_t<std::is_same_v<Base, GameBase_Russian>, glue::RootGlueBase_Russian, Base> {
    static_assert(std::is_same_v<Base, ZQGameBase_Russian> || std::is_same_v<Base, GameBase_Russian>,
                  "a glue object stands on ZQGameBase_Russian or GameBase_Russian");
    using Parent = std::conditional_t<std::is_same_v<Base, GameBase_Russian>, glue::RootGlueBase_Russian, Base>;

public:
    // ZQ: the base joins channel 10002 and keeps IsStartGame; root: the glue wires the channel.
    static constexpr bool kOnZQBase = std::is_same_v<Base, ZQGameBase_Russian>;
    // A ZQGameMgrInstance_Russian manager: StartGame, SetHaveStartGame, StopGame and ResetGame of the frame.
    static constexpr bool kFrameManager = std::is_base_of_v<ZQGameMgrBase_Russian, Mgr>;

    void Initialize() override {
        Parent::Initialize();
        if constexpr (!kOnZQBase) {
            QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, this->GameChannelHandler());
        }
        PlaceOwnCamera();
    }

    void Reset() override {
        if constexpr (kOnZQBase) {
            Parent::Reset();
            PlaceOwnCamera();
            Mgr::Instance().ResetGame();
        } else {
            PlaceOwnCamera();
            if (this->resetHandle) {
                this->resetHandle();
            } else {
                Mgr::Instance().ResetGame();
            }
            glue::OpenCountdown();
        }
    }

    void Shutdown() override {
        if constexpr (kOnZQBase) {
            if (this->IsStartGame) StopManager();
        } else {
            StopManager();
            QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::CLOS_PRO);
            QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, this->GameChannelHandler());
        }
        // Nothing the match started outlives the game (Exit after the end form, the framework's end).
        if constexpr (kFrameManager) Mgr::Instance().Scope().End();
        Parent::Shutdown();
    }

    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override {
        // The ZQ base sets the camera background on "StartGame".
        if constexpr (kOnZQBase) Parent::OnEventHandle(sender, gameEventArgs);
        const QVEventArgs* args = QVEventArgs::From(gameEventArgs);
        if (args == nullptr) return;
        using N = Constant::Notification;
        if (args->EventType == N::STARTGAME) {
            const int* mode = std::any_cast<int>(&args->UserData);
            if (mode == nullptr) return;  // the menu's push with the game type
            const std::optional<QVPlayerType> playMode = CheckMode(*mode);
            if (!playMode) return;
            if constexpr (!kOnZQBase) glue::SetCameraBackground(this->CameraBackgroundColor());
            StartManager(*playMode);
            glue::OpenCountdownAndForm(static_cast<int>(FormId), FormArgument());
        } else if (args->EventType == N::INITGAMESTATE) {
            BeginPlay();
        } else if (args->EventType == N::PAUSEGAME) {
            PauseGame();
        } else if (args->EventType == N::CONTINUEGAME) {
            ContinueGame();
        }
    }

protected:
    // The game's own camera position, placed on Initialize and again on Reset; none keeps the frame's.
    virtual std::optional<engine::Vector3> CameraPosition() const { return std::nullopt; }
    // The mode "StartGame" plays; none when the game refuses it (and has done its own leaving).
    virtual std::optional<QVPlayerType> CheckMode(int mode) { return static_cast<QVPlayerType>(mode); }
    // The manager started in the mode (a frame manager's StartGame).
    virtual void StartManager(QVPlayerType mode) {
        if constexpr (kFrameManager) Mgr::Instance().StartGame(mode);
    }
    // What the game form is opened with: the glue object.
    virtual std::any FormArgument() { return static_cast<GameBase_Russian*>(this); }
    // The countdown is over (a frame manager's started flag).
    virtual void BeginPlay() {
        if constexpr (kFrameManager) Mgr::Instance().SetHaveStartGame(true);
    }
    virtual void PauseGame() {}
    virtual void ContinueGame() {}
    // The match torn down at shutdown (a frame manager's StopGame).
    virtual void StopManager() {
        if constexpr (kFrameManager) Mgr::Instance().StopGame();
    }

private:
    void PlaceOwnCamera() {
        if (const std::optional<engine::Vector3> position = CameraPosition()) glue::PlaceCamera(*position);
    }
};

}  // namespace QV::Main
