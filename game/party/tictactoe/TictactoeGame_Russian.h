// The tic-tac-toe glue object: starts the match on "StartGame", restarts it, and holds its steps while
// paused.
#pragma once

#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"

namespace QV::Main {

class TictactoeGame_Russian
    : public GameGlue_Russian<TictactoeGameMgr_Russian, UIFormId::Tictactoe, GameBase_Russian> {
public:
    QVGameType GameType() const override { return QVGameType::TICTACTOE; }
    bool MultiTouchActive() const override { return false; }
    std::string_view CameraBackgroundColor() const override { return "#797979"; }

    bool HasResetHandle() const { return static_cast<bool>(resetHandle); }

protected:
    // A person against the computer or two people.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("Tictactoe", mode, QVPlayerType::PLAYER, QVPlayerType::PLAYER, "two people");
    }
    void StartManager(QVPlayerType mode) override {
        TictactoeGameMgr_Russian::Instance().StartGame(mode);
        TictactoeGameMgr_Russian::Instance().ShowBoard();
    }
    std::any FormArgument() override { return this; }
    void PauseGame() override { TictactoeGameMgr_Russian::Instance().PauseMatch(); }
    void ContinueGame() override { TictactoeGameMgr_Russian::Instance().ContinueMatch(); }
    // Also during the countdown: the match's pending steps and its music end with it.
    void StopManager() override { TictactoeGameMgr_Russian::Instance().GameOver(); }
};

}  // namespace QV::Main
