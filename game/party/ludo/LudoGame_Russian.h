// The Ludo glue object: starts the match in the chosen mode (refusing a mode Ludo does not offer), starts
// play when the countdown ends, restarts and shuts down.
#pragma once

#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"

namespace QV::Main {

class LudoGame_Russian : public GameGlue_Russian<LudoGameMgr_Russian, UIFormId::Ludo> {
public:
    QVGameType GameType() const override { return QVGameType::LUDO; }
    bool MultiTouchActive() const override { return false; }
    std::string_view CameraBackgroundColor() const override { return "#BFA388"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return engine::Vector3{0.0f, -0.7f, -9.0f}; }
    std::optional<QVPlayerType> CheckMode(int mode) override;
    void BeginPlay() override;
};

}  // namespace QV::Main
