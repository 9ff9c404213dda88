// Registers the non-stop runner: its form, entity and speed-tag logics and its glue object.
#pragma once

namespace QV::Main {

void RegisterNonStop();

}  // namespace QV::Main
