// Ping-pong's glue object on the root glue base: the match start on "StartGame", play on the countdown's end,
// pause and continue.
#pragma once

#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/pingpong/PingPongMgr_Russian.h"

namespace QV::Main {

class PingPongGame_Russian
    : public GameGlue_Russian<PingPongMgr_Russian, UIFormId::PingPongForm, GameBase_Russian> {
public:
    QVGameType GameType() const override { return QVGameType::PINGPONG; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#342D36"; }

protected:
    // Two seats: a person against the computer or two people.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("PingPong", mode, QVPlayerType::PLAYER, QVPlayerType::PLAYER, "two people");
    }
    void BeginPlay() override { PingPongMgr_Russian::Instance().BeginPlay(); }
    void PauseGame() override { PingPongMgr_Russian::Instance().PauseGame(); }
    void ContinueGame() override { PingPongMgr_Russian::Instance().ContinueGame(); }
};

}  // namespace QV::Main
