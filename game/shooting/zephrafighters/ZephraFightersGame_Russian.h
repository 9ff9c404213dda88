// The air-fighter race's glue object: the sea-blue camera background, the manager's set-up with the
// countdown and HUD on "StartGame", and play when the countdown ends (after the start whistle).
#pragma once

#include "framework/core/QVEnums.h"
#include "framework/core/SoundType.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/shooting/zephrafighters/ZephraFightersGameMgr_Russian.h"

namespace QV::Main {

class ZephraFightersGame_Russian
    : public GameGlue_Russian<ZephraFightersGameMgr_Russian, UIFormId::ZephraFighters> {
public:
    QVGameType GameType() const override { return QVGameType::ZEPHRAFIGHTERS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#0079d7"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return engine::Vector3{0.0f, 0.0f, -8.0f}; }
    // One to four people; two against two is not offered.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("ZephraFighters", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
    void BeginPlay() override {
        PlayFrameSound(SoundType::Custom_Whistle);
        GameGlue_Russian::BeginPlay();
    }
};

}  // namespace QV::Main
