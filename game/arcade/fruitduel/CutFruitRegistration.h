// Registers the fruit duel's form and entity logics and its glue object.
#pragma once

namespace QV::Main {
void RegisterCutFruit();
}
