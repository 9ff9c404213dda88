// The gunslinger duel's glue object: its camera, the manager's start with the countdown and HUD, and the
// started flag when the countdown ends.
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"

namespace QV::Main {

class GunslingerDuelGame_Russian
    : public GameGlue_Russian<GunslingerDuelGameMgr_Russian, UIFormId::GunslingerDuel> {
public:
    static constexpr engine::Vector3 camDftPos{0.0f, -0.4f, -8.9f};

    QVGameType GameType() const override { return QVGameType::GUNSLINGERDUEL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#71AC38"; }

protected:
    std::optional<engine::Vector3> CameraPosition() const override { return camDftPos; }
};

}  // namespace QV::Main
