// The menu procedure, active while the shell screens show: on entering it opens the coin-award overlay and
// the home form (the mini-game frame fills in the rest).
#pragma once

#include "game/core/procedure/ProcedureBase.h"

namespace QV::Main {

class ProcedureMenu : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return false; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
};

}  // namespace QV::Main
