// The fruit grab's glue object: its camera, the match start on "StartGame", play on the countdown's end.
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/fruitrob/FruitrobGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class FruitrobGame_Russian : public GameGlue_Russian<FruitrobGameMgr_Russian, UIFormId::Fruitrob> {
public:
    QVGameType GameType() const override { return QVGameType::ROBMONEY; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#ECE0BB"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return FruitrobGameMgr_Russian::dftCamPos; }
    // One to four people; two against two is not offered.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("Fruitrob", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
};

}  // namespace QV::Main
