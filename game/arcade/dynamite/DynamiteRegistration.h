// Registers hot-potato dynamite: its form and entity logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterDynamite();

}  // namespace QV::Main
