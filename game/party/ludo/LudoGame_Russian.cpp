// Ludo glue: the modes it offers and the first turn.
#include "game/party/ludo/LudoGame_Russian.h"

#include <string>

#include "appfw/ui/UIComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/ui/UIExtension.h"

namespace QV::Main {

std::optional<QVPlayerType> LudoGame_Russian::CheckMode(int mode) {
    if (LudoRules::ModeOffered(mode)) return static_cast<QVPlayerType>(mode);
    // No teams would play: an empty board that never ends. Back to the game list instead.
    QVDebug::Error("Ludo: player mode " + std::to_string(mode) + " is not offered");
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::CLOS_PRO);
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, UIFormId::GameSelectForm);
    return std::nullopt;
}

void LudoGame_Russian::BeginPlay() {
    GameGlue_Russian::BeginPlay();
    // The first turn opens with the match: Blue's dice light up (and a computer seat rolls).
    LudoGameMgr_Russian::Instance().StartRoll();
}

}  // namespace QV::Main
