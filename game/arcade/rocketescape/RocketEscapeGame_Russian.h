// Rocket escape's glue object: multi-touch, the sea-blue background, the camera a little lower and back.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/arcade/rocketescape/RocketEscapeGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

// Answers the questions GameGlue_Russian asks about this game and ties the manager to its form
// through the template arguments. It keeps no state of its own; the match lives in the manager.
class RocketEscapeGame_Russian : public GameGlue_Russian<RocketEscapeGameMgr_Russian, UIFormId::RocketEscape> {
public:
    QVGameType GameType() const override { return QVGameType::ROCKETESCAPE; }
    // Up to four rockets share one screen, each person with a button, so presses that overlap in
    // time must all get through.
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#5DB0C6"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return engine::Vector3{0.0f, -0.6f, -9.0f}; }
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("RocketEscape", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
};

}  // namespace QV::Main
