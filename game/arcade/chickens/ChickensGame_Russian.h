// The chicken round-up's glue object: its camera, the match start on "StartGame", play on the countdown's end.
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/chickens/ChickensGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class ChickensGame_Russian : public GameGlue_Russian<ChickensGameMgr_Russian, UIFormId::Chickens> {
public:
    QVGameType GameType() const override { return QVGameType::CHICKENS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#FFD889"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return ChickensGameMgr_Russian::dftCamPos; }
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("Chickens", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
};

}  // namespace QV::Main
