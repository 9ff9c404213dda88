// Ice ball's glue object: its camera, the match start on "StartGame", play on the countdown's end.
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/iceball/IceBallGameMgr_Russian.h"

namespace QV::Main {

class IceBallGame_Russian : public GameGlue_Russian<IceBallGameMgr_Russian, UIFormId::GameIceBall> {
public:
    static constexpr engine::Vector3 kCamPos{0.0f, 0.0f, -8.5f};

    QVGameType GameType() const override { return QVGameType::ICEBALL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#1E002E"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return kCamPos; }
    // Two seats: a person against the computer or two people.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("IceBall", mode, QVPlayerType::PLAYER, QVPlayerType::PLAYER, "two people");
    }
    void BeginPlay() override { IceBallGameMgr_Russian::Instance().BeginPlay(); }
};

}  // namespace QV::Main
