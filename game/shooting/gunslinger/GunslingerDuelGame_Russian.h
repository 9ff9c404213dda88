// The gunslinger duel's glue object: its camera, the manager's start with the countdown and HUD, and the
// started flag when the countdown ends.
#pragma once

#include "engine/math/Vector3.h"
#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

class GunslingerDuelGame_Russian : public ZQGameBase_Russian {
public:
    static constexpr engine::Vector3 camDftPos{0.0f, -0.4f, -8.9f};

    QVGameType GameType() const override { return QVGameType::GUNSLINGERDUEL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#71AC38"; }
    void Initialize() override;
    void Reset() override;
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;
};

}  // namespace QV::Main
