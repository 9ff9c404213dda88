// The tic-tac-toe glue object: starts the match on "StartGame", restarts it, and holds its steps while
// paused.
#pragma once

#include "framework/core/QVEnums.h"
#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

class TictactoeGame_Russian : public GameBase_Russian {
public:
    static constexpr std::string_view kBackgroundColor = "#797979";

    QVGameType GameType() const override { return QVGameType::TICTACTOE; }
    bool MultiTouchActive() const override { return false; }
    void Initialize() override;
    void Reset() override;
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;

    bool HasResetHandle() const { return static_cast<bool>(resetHandle); }
};

}  // namespace QV::Main
