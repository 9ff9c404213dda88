// Extreme dodge's glue object: the frame's flow over its manager and form 10037, the camera at (0, 0, -10).
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeGameMgr_Russian.h"

namespace QV::Main {

class EXTREMEDODGEGame_Russian
    : public GameGlue_Russian<ExtremeDodgeGameMgr_Russian, UIFormId::EXTREMEDODGE> {
public:
    QVGameType GameType() const override { return QVGameType::EXTREMEDODGE; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#72BC2A"; }

protected:
    // One to four people, each for itself; the other seats are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("ExtremeDodge", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
    std::optional<engine::Vector3> CameraPosition() const override { return ExtremeDodgeGameMgr_Russian::dftCamPos; }
};

}  // namespace QV::Main
