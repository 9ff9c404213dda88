// Registers the party HUDs' form logics and rank-panel components by name.
#pragma once

namespace QV::Main {

void RegisterPartyHud();

}  // namespace QV::Main
