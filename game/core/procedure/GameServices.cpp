// The game services' start-up calls. The run-time state, profile, shop, sign-in and map services join here as
// they are built; until then only the form table is bound.
#include "game/core/procedure/GameServices.h"

#include "appfw/datatable/DataTableComponent.h"
#include "framework/core/DataTableExtension.h"
#include "framework/ui/QVUIFormInfo.h"

namespace QV::Main {
namespace {
int g_setUpCount = 0;
}

void GameServices::RegisterDataRows(appfw::DataTableComponent& tables) {
    DataTableExtension::RegisterRowClass<QVUIFormInfo>(tables, "UIFormInfo");
}

void GameServices::ApplyLaunchState(const LaunchState& /*state*/) {}

void GameServices::SetUpGameServices() {
    ++g_setUpCount;
}

int GameServices::SetUpCount() {
    return g_setUpCount;
}
void GameServices::ResetForTests() {
    g_setUpCount = 0;
}

}  // namespace QV::Main
