// Registers the party board game's screens with the prefab readers and its queries with the frame.
#pragma once

namespace QV::Main {

void RegisterParty();

}  // namespace QV::Main
