// The cross-road runner's glue object: the frame's flow over its manager and form 10034.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/crossroad/CrossRoadGameMgr_Russian.h"

namespace QV::Main {

class CrossRoadGame_Russian : public GameGlue_Russian<CrossRoadGameMgr_Russian, UIFormId::CrossRoad> {
public:
    QVGameType GameType() const override { return QVGameType::HIGHWAY; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#72BC2A"; }

protected:
    // One to four people, each for itself; the other seats are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("CrossRoad", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
};

}  // namespace QV::Main
