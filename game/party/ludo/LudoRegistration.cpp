// Ludo's logics by name and its glue object in place of the "not built" entry.
#include "game/party/ludo/LudoRegistration.h"

#include <memory>

#include "appfw/entity/EntityLogicRegistry.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/GameRegistry.h"
#include "game/party/ludo/LudoChassEntity_Russian.h"
#include "game/party/ludo/LudoChassMapEntity_Russian.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"
#include "game/party/ludo/LudoGame_Russian.h"
#include "game/party/ludo/QVLudoGameForm_Russian.h"

namespace QV::Main {

// Ties Ludo's classes to the string names and the game type they are looked up by. The dice
// picture names read here are the ones the HUD form resolves into sprites when it opens. The
// strings are keys shared with the data that names these classes, so both sides have to change
// together.
void RegisterLudo() {
    RegisterLudoBoardComponents();
    engine::ComponentRegistry::Register<LudoDiceSprites_Russian>(
        "LudoDiceSprites_Russian", [](LudoDiceSprites_Russian& c, const engine::PropertyReader& p) {
            c.atlas = p.String("atlas", c.atlas);
            c.faces = p.Strings("faces", c.faces);
            c.rollFrames = p.Strings("rollFrames", c.rollFrames);
        });
    engine::LogicRegistry::Register<QVLudoGameForm_Russian>("QVLudoGameForm_Russian");
    appfw::EntityLogicRegistry::Register<LudoChassMapEntity_Russian>("QV.Main.LudoChassMapEntity_Russian");
    appfw::EntityLogicRegistry::Register<LudoChassEntity_Russian>("QV.Main.LudoChassEntity_Russian");
    // The glue object is made anew by each factory call, while the hash is read from the one
    // manager instance.
    GameRegistry::Register(
        QVGameType::LUDO, [] { return std::make_unique<LudoGame_Russian>(); },
        [] { return LudoGameMgr_Russian::Instance().HashState(); });
}

}  // namespace QV::Main
