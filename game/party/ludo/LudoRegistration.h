// Registers Ludo's logics, board components and glue object.
#pragma once

namespace QV::Main {
void RegisterLudo();
}
