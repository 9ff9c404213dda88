// The Ludo glue object: starts the match in the chosen mode (refusing a mode Ludo does not offer), starts
// play when the countdown ends, restarts and shuts down.
#pragma once

#include "framework/core/QVEnums.h"
#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

class LudoGame_Russian : public ZQGameBase_Russian {
public:
    QVGameType GameType() const override { return QVGameType::LUDO; }
    bool MultiTouchActive() const override { return false; }
    std::string_view CameraBackgroundColor() const override { return "#BFA388"; }
    void Initialize() override;
    void Reset() override;
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;
};

}  // namespace QV::Main
