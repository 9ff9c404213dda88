// Bumper boats' glue object: the pool-blue background, the camera a little back, the manager's start with
// the countdown and HUD, and the whistle with the started flag when the countdown ends.
#pragma once

#include "framework/core/SoundType.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class BumperShipGame_Russian
    : public GameGlue_Russian<BumperShipGameMgr_Russian, UIFormId::QVBumperShipForm> {
public:
    static constexpr engine::Vector3 camDftPos{0.0f, 0.08f, -8.73f};

    QVGameType GameType() const override { return QVGameType::BUMPERSHIP; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#01a7c1"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return camDftPos; }
    // One to four people; the other boats are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("BumperShip", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
    void BeginPlay() override {
        PlayFrameSound(SoundType::Custom_Whistle);
        BumperShipGameMgr_Russian::Instance().SetHaveStartGame(true);
    }
};

}  // namespace QV::Main
