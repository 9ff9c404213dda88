// The menu procedure: active while the shell screens show; waits for "StartGame" on channel 10000 and hands
// the game type to the main procedure. A game that is only registered opens the message dialog instead.
#pragma once

#include "appfw/event/EventHandler.h"
#include "framework/core/QVEnums.h"
#include "game/core/procedure/ProcedureBase.h"

namespace QV::Main {

class ProcedureMenu : public ProcedureBase {
public:
    // The shared procedure variable carrying the game type to the main procedure.
    static constexpr std::string_view GameTypeVariable = "GameType";

    bool UseNativeDialog() const override { return false; }
    bool GameStart() const { return m_GameStart; }
    QVGameType GameType() const { return m_GameType; }
    // Sets the game type and the start mark as the message does; a type that is not built is refused.
    void StartGame(QVGameType gameType);

protected:
    void OnInit(ProcedureOwner& fsm) override;
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& fsm) override;

private:
    void OnGameStateChange(const void* sender, appfw::GameEventArgs& e);
    appfw::EventHandler Handler();

    QVGameType m_GameType = static_cast<QVGameType>(0);
    bool m_GameStart = false;
    bool canOpenHomeForm = true;
};

}  // namespace QV::Main
