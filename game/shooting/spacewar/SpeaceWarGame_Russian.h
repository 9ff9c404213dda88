// The space shooter's glue object: the near-black camera background, the manager's start with the countdown
// and the HUD, and the started flag when the countdown ends. One to four ships; two against two is no mode
// of this game.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"

namespace QV::Main {

class SpeaceWarGame_Russian : public GameGlue_Russian<SpeaceWarGameMgr_Russian, UIFormId::SpeaceWarForm> {
public:
    QVGameType GameType() const override { return QVGameType::SPEACEWAR; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#111111"; }

protected:
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("SpeaceWarGame", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one ship");
    }
};

}  // namespace QV::Main
