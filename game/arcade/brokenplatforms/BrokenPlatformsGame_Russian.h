// Breaking platforms' glue object: multi-touch, its camera colour, the frame's start and countdown.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/arcade/brokenplatforms/BrokenPlatformsGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

// Binds the match manager and the form id into the shared glue template and answers its questions
// for this game; a requested mode goes through glue::OfferedModeOr with PLAYERFOUR and PLAYER, and
// CheckMode returns that result, an optional, unchanged.
class BrokenPlatformsGame_Russian
    : public GameGlue_Russian<BrokenPlatformsGameMgr_Russian, UIFormId::BrokenPlatforms> {
public:
    QVGameType GameType() const override { return QVGameType::BROKENPLATFORMS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#2C0B35"; }

protected:
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("BrokenPlatforms", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::PLAYER,
                                   "two people");
    }
};

}  // namespace QV::Main
