// Menu entry: the overlay and the home form, each requested once.
#include "game/core/procedure/ProcedureMenu.h"

#include <any>

#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIExtension.h"
#include "game/core/procedure/OpenFormOnce.h"

namespace QV::Main {
void ProcedureMenu::OnEnter(ProcedureOwner& fsm) {
    OpenFormOnce(UIFormId::AwardFlyingForm, {});
    OpenFormOnce(UIFormId::HomeForm, std::any(static_cast<ProcedureMenu*>(this)));
    ProcedureBase::OnEnter(fsm);
}

}  // namespace QV::Main
