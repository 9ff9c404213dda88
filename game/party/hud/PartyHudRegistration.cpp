// The race and prize-cup HUDs, the card shop and the rank panels by the names their prefabs use.
#include "game/party/hud/PartyHudRegistration.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/party/hud/PartyPlayerRank_Russian.h"
#include "game/party/hud/QVChessPartyGameForm_Russian.h"
#include "game/party/hud/QVItemCradShopForm_Russian.h"
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"

namespace QV::Main {

void RegisterPartyHud() {
    engine::LogicRegistry::Register<QVChessPartyGameForm_Russian>("QVChessPartyGameForm_Russian");
    engine::LogicRegistry::Register<QVPrizeCupGameForm_Russian>("QVPrizeCupGameForm_Russian");
    engine::LogicRegistry::Register<QVItemCradShopForm_Russian>("QVItemCradShopForm_Russian");
    engine::ComponentRegistry::Register<PartyPlayerRank_Russian>("PartyPlayerRank_Russian", {});
    engine::ComponentRegistry::Register<PartyPCPlayerRank_Russian>("PartyPCPlayerRank_Russian", {});
}

}  // namespace QV::Main
