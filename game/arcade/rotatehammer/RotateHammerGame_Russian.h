// Spinning-hammer cars' glue object: the warm orange background, the manager's start with the countdown and
// HUD, and the whistle with the started flag when the countdown ends.
#pragma once

#include "framework/core/SoundType.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class RotateHammerGame_Russian : public GameGlue_Russian<RotateHammerGameMgr_Russian, UIFormId::RotateHammer> {
public:
    QVGameType GameType() const override { return QVGameType::ROTATEHAMMER; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#D08438"; }

protected:
    // One to four people; the other cars are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("RotateHammer", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
    void BeginPlay() override {
        PlayFrameSound(SoundType::Custom_Whistle);
        RotateHammerGameMgr_Russian::Instance().SetHaveStartGame(true);
    }
};

}  // namespace QV::Main
