// The boxing ring's glue object: the green camera background, the camera placed over the ring, and the
// manager's start with the countdown and HUD.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"

namespace QV::Main {

class BoxingGame_Russian : public GameGlue_Russian<BoxingGameMgr_Russian, UIFormId::Boxing> {
public:
    QVGameType GameType() const override { return QVGameType::BOXING; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#5BBD2F"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override {
        return engine::Vector3{0.0f, -0.36f, -8.5f};
    }
    // One to four people, each for itself; the other boxers are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("BoxingGame", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
};

}  // namespace QV::Main
