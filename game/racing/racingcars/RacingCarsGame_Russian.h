// Racing cars' glue object: the sea-blue background, the camera a little farther back, the manager's start
// with the countdown and the form, and the whistle with the started flag when the countdown ends.
#pragma once

#include "framework/core/SoundType.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"

namespace QV::Main {

class RacingCarsGame_Russian : public GameGlue_Russian<RacingCarsGameMgr_Russian, UIFormId::RacingCars> {
public:
    QVGameType GameType() const override { return QVGameType::RACINGCARS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#01a7c1"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return engine::Vector3{0.0f, 0.15f, -9.7f}; }
    // One to four people; the other cars are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("RacingCars", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
    void BeginPlay() override {
        PlayFrameSound(SoundType::Custom_Whistle);
        RacingCarsGameMgr_Russian::Instance().SetHaveStartGame(true);
    }
};

}  // namespace QV::Main
