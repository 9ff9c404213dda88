// A procedure: one state of the game's top-level state machine, owned by the procedure component.
#pragma once

#include "appfw/fsm/Fsm.h"

namespace appfw {

class ProcedureComponent;

// The machine every procedure hook receives.
using ProcedureOwner = Fsm<ProcedureComponent>;

class ProcedureBase : public FsmState<ProcedureComponent> {
  public:
    // Whether this procedure shows its dialogs with the platform's native dialog rather than a form.
    virtual bool UseNativeDialog() const = 0;
};

}  // namespace appfw
