// Registers the air-fighter race with the game registry.
#pragma once

namespace QV::Main {

void RegisterZephraFighters();

}  // namespace QV::Main
