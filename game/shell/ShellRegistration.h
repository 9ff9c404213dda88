// Registers the shell screens' form logics and the game-list tile component, once per process.
#pragma once

namespace QV::Main {

// Logic names: HomeForm_Russian, GameSelectForm_Russian, SelectPlayer_Russian, QVBanner_Russian,
// SettingForm_Russian; component: SelectGameItem_Russian.
void RegisterShellTypes();

}  // namespace QV::Main
