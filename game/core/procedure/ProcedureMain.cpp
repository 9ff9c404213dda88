// Main procedure: the registry of glue objects, start, restart and leave of the current game.
#include "game/core/procedure/ProcedureMain.h"

#include "appfw/ui/UIComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityData.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/GameAssets.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"

namespace QV::Main {

// Runs one game at a time, picked from a map of objects that is filled once at init and reused for
// each visit. The menu's choice arrives as a number in the state machine's data; entering looks it
// up and initializes that game. Notifications then either reset the running game or ask to leave,
// and the next update does the actual change to the menu. Leaving shuts the game down and takes
// off the handler added on entering.
appfw::EventHandler ProcedureMain::Handler() {
    return appfw::EventHandler::Member<&ProcedureMain::OnGameStateChange>(this);
}

GameBase_Russian* ProcedureMain::GetGame(QVGameType type) const {
    auto it = m_AllGames.find(type);
    return it != m_AllGames.end() ? it->second.get() : nullptr;
}

void ProcedureMain::OnInit(ProcedureOwner& fsm) {
    ProcedureBase::OnInit(fsm);
    for (const GameRegistryEntry& entry : GameRegistry::Entries()) {
        m_AllGames[entry.type] = GameRegistry::Create(entry.type);
    }
    // Runs after the regular entries, so a test game whose type is already in the map replaces
    // that object.
    for (const GameRegistryEntry& entry : GameRegistry::TestGames()) {
        m_AllGames[entry.type] = GameRegistry::Create(entry.type);
    }
}

void ProcedureMain::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    // Added before the early return below, so the removal in OnLeave has a match on both paths.
    QVNotification::AddNotification(Constant::Notification::EID_PRO_MAIN, Handler());
    const auto type = static_cast<QVGameType>(fsm.GetData<int>(ProcedureMenu::GameTypeVariable));
    GameRuningTimeData_Russian::Instance().endGameState = EndGameState::None;
    GameBase_Russian* game = GetGame(type);
    if (game == nullptr || !game->IsBuilt()) {
        // No glue object to run (a type outside the registry, or one only registered): back to the menu.
        QVDebug::LogError("ProcedureMain: no game to start for game type " + EnumText(type));
        // Only a registered but unbuilt game shows the message; an unknown type is just logged.
        if (game != nullptr) {
            if (appfw::UIComponent* ui = GameEntryBase::UI()) {
                UIExtension::OpenUIForm(*ui, UIFormId::MsgDialog, GameRegistry::NotBuiltMessage());
            }
        }
        m_IsLeave = true;
        return;
    }
    m_CurrentGame = game;
    GameAssets::Started(type);
    m_CurrentGame->Initialize();
}

void ProcedureMain::OnGameStateChange(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    if (args->EventType == Constant::Notification::CLOS_PRO) {
        // Only marks the wish to leave, so the game is not shut down in the middle of its own
        // notification.
        m_IsLeave = true;
        ShopManager_Russian::Instance().CurrentTryId = 0;
    } else if (args->EventType == Constant::Notification::RESTART) {
        ShopManager_Russian::Instance().CurrentTryId = 0;
        if (m_CurrentGame != nullptr) m_CurrentGame->Reset();
    }
}

void ProcedureMain::OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) {
    ProcedureBase::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsLeave) return;
    // Cleared before the change, otherwise the next game would be left on its first update.
    m_IsLeave = false;
    ChangeState<ProcedureMenu>(fsm);
}

void ProcedureMain::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    ProcedureBase::OnLeave(fsm, isShutdown);
    // At shutdown the framework's modules may already be gone: the game is not shut down through them.
    if (isShutdown) {
        m_CurrentGame = nullptr;
        GameAssets::Forget();
        return;
    }
    if (m_CurrentGame != nullptr) {
        m_CurrentGame->Shutdown();
        // Drops only the reference; the object stays in m_AllGames and is initialized again when
        // its type is next chosen.
        m_CurrentGame = nullptr;
        GameAssets::Left();
    }
    auto& state = GameRuningTimeData_Russian::Instance();
    state.SetIsInGame(false);
    state.SetCanPlayPauseAds(false);
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_MAIN, Handler());
}

}  // namespace QV::Main
