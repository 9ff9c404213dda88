// Home stand-in form.
#include "game/core/forms/HomeStandInForm_Russian.h"

#include "engine/prefab/LogicRegistry.h"
#include "game/core/procedure/UpdateResourceEventArgs.h"

namespace QV::Main {

// Runs the base form's opening first, then fires the CloseLoading event, on which LoadingLayer
// hides itself; the class is registered under kLogicName.
void HomeStandInForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    FireUpdateResourceEvent(this, UpdateResourceEventType::CloseLoading);
}

void RegisterHomeStandInForm() {
    engine::LogicRegistry::Register<HomeStandInForm_Russian>(HomeStandInForm_Russian::kLogicName);
}

}  // namespace QV::Main
