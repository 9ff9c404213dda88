// The fruit duel's glue object: its camera, the match start on "StartGame", play on the countdown's end.
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class CutFruitGame_Russian : public GameGlue_Russian<CutFruitGameMgr_Russian, UIFormId::CutFruit> {
public:
    static constexpr engine::Vector3 kCamDftPos{0.0f, -0.56f, -9.0f};

    QVGameType GameType() const override { return QVGameType::FRUITDUEL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#3C086E"; }

protected:
    // Back on Reset too: a cut's shake may have left it.
    std::optional<engine::Vector3> CameraPosition() const override { return kCamDftPos; }
    // Two seats: a person against the computer or two people.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("FruitDuel", mode, QVPlayerType::PLAYER, QVPlayerType::PLAYER, "two people");
    }
};

}  // namespace QV::Main
