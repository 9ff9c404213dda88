// The main procedure: active while one mini-game runs. Owns the 29 glue objects, starts the chosen one,
// resets it on "restartGame" and leaves for the menu on "Procedure" (channel 10001).
#pragma once

#include <map>
#include <memory>

#include "appfw/event/EventHandler.h"
#include "framework/core/QVEnums.h"
#include "game/core/frame/GameBase_Russian.h"
#include "game/core/procedure/ProcedureBase.h"

namespace QV::Main {

class ProcedureMain : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return false; }
    GameBase_Russian* CurrentGame() const { return m_CurrentGame; }
    GameBase_Russian* GetGame(QVGameType type) const;
    const std::map<QVGameType, std::unique_ptr<GameBase_Russian>>& AllGames() const { return m_AllGames; }

protected:
    void OnInit(ProcedureOwner& fsm) override;
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void OnGameStateChange(const void* sender, appfw::GameEventArgs& e);
    appfw::EventHandler Handler();

    std::map<QVGameType, std::unique_ptr<GameBase_Russian>> m_AllGames;
    GameBase_Russian* m_CurrentGame = nullptr;
    bool m_IsLeave = false;
};

}  // namespace QV::Main
