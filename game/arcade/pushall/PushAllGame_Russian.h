// Ice-disk push-out's glue object: multi-touch, the sky-blue background, the camera a little lower and back.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/arcade/pushall/PushAllGameMgr_Russian.h"
#include "game/core/frame/GameGlue_Russian.h"

namespace QV::Main {

class PushAllGame_Russian : public GameGlue_Russian<PushAllGameMgr_Russian, UIFormId::PushAll> {
public:
    QVGameType GameType() const override { return QVGameType::PUSHALL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#1F8BF3"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return engine::Vector3{0.0f, -0.36f, -8.5f}; }
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("PushAll", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT, "one person");
    }
};

}  // namespace QV::Main
