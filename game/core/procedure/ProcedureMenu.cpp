// Menu entry: the overlay and the home form, each requested once.
#include "game/core/procedure/ProcedureMenu.h"

#include <any>

#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIExtension.h"

namespace QV::Main {
namespace {

void OpenOnce(UIFormId id, std::any userData) {
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr) return;
    const int value = static_cast<int>(id);
    if (UIExtension::GetUIFormInfo(value) == nullptr) {
        engine::Log::Info("Form " + std::to_string(value) + " is not in the form table yet; not opened.");
        return;
    }
    if (UIExtension::HasUIForm(*ui, value) || UIExtension::IsLoadingUIForm(*ui, value)) return;
    UIExtension::OpenUIForm(*ui, value, std::move(userData));
}

}  // namespace

void ProcedureMenu::OnEnter(ProcedureOwner& fsm) {
    OpenOnce(UIFormId::AwardFlyingForm, {});
    OpenOnce(UIFormId::HomeForm, std::any(static_cast<ProcedureMenu*>(this)));
    ProcedureBase::OnEnter(fsm);
}

}  // namespace QV::Main
