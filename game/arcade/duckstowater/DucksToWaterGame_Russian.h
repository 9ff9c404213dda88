// The duck stampede's glue object: multi-touch, its camera colour, the frame's start and countdown.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/arcade/duckstowater/DucksToWaterGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class DucksToWaterGame_Russian : public GameGlue_Russian<DucksToWaterGameMgr_Russian, UIFormId::DucksToWater> {
public:
    QVGameType GameType() const override { return QVGameType::DUCKSTOWATER; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#FDCC62"; }

protected:
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("DucksToWater", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::PLAYER,
                                   "two people");
    }
};

}  // namespace QV::Main
