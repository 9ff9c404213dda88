// Registers the space shooter: its form and entity logics by name and its glue object.
#pragma once

namespace QV::Main {

void RegisterSpeaceWar();

}  // namespace QV::Main
