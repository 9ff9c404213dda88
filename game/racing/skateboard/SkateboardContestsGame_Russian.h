// The skateboard race's glue object: starts the manager and opens the countdown and the HUD on "StartGame",
// starts the race when the countdown ends.
#pragma once

#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

class SkateboardContestsGame_Russian : public ZQGameBase_Russian {
public:
    QVGameType GameType() const override { return QVGameType::SKATEBOARDCONTESTS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#5BBD2F"; }
    void Initialize() override;
    void Reset() override;
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;
};

}  // namespace QV::Main
