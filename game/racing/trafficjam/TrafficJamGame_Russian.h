// Traffic jam's glue object: the river-blue background, the manager's start with the countdown and HUD, and
// at the countdown's end the steering, the music and the first crossing vehicle.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/trafficjam/TrafficJamGameMgr_Russian.h"

namespace QV::Main {

class TrafficJamGame_Russian : public GameGlue_Russian<TrafficJamGameMgr_Russian, UIFormId::TrafficJam> {
public:
    QVGameType GameType() const override { return QVGameType::TRAFFICJAM; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#80C4D9"; }

protected:
    // One to four people; the other cars are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("TrafficJam", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
    void BeginPlay() override { TrafficJamGameMgr_Russian::Instance().BeginPlay(); }
};

}  // namespace QV::Main
