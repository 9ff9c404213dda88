// Hot-potato dynamite's glue object: multi-touch, its camera colour, the frame's start and countdown.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/arcade/dynamite/DynamiteGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class DynamiteGame_Russian : public GameGlue_Russian<DynamiteGameMgr_Russian, UIFormId::Dynamite> {
public:
    QVGameType GameType() const override { return QVGameType::DYNAMITE; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#FCBC64"; }

protected:
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("Dynamite", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::PLAYER, "two people");
    }
};

}  // namespace QV::Main
