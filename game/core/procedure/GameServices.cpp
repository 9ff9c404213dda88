// The game services' start-up calls: the table rows, the launch's flags into the run-time state, and the
// run-time state, profile, shop, sign-in and map services once the preload has every table.
#include "game/core/procedure/GameServices.h"

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "framework/core/ChessPartyGameMgr_Russian.h"
#include "framework/core/EntityData.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/JsonMapperHelper.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/GameRecords.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/SignManager_Russian.h"
#include "game/core/services/SoundExtension.h"

namespace QV::Main {
namespace {
// Lives as long as the process and is put back to zero only by ResetForTests.
int g_setUpCount = 0;
}

void GameServices::RegisterDataRows(appfw::DataTableComponent& tables) {
    GameDataTables::RegisterRowClasses(tables);
}

void GameServices::ApplyLaunchState(const LaunchState& state) {
    GameRuningTimeData_Russian& runtime = GameRuningTimeData_Russian::Instance();
    // The flags are written before the Init calls below, so those already find this launch's
    // values in the run-time state.
    runtime.IsFirstPlay = state.IsFirstPlay;
    runtime.IsSecondDay = state.IsSecondDay;
    runtime.InitPlayGameNumOneDay();
    runtime.InitRewardAdsOneDay();
    runtime.InitInsertAdsOneDay();
    runtime.ActiveVibrate = state.ActiveVibrate;
    runtime.RefreshWorldSpaceSize();
    if (state.abTestData) {
        // Text that does not convert to a record leaves testData as it was; the rest of the launch
        // state is applied all the same.
        if (auto record = JsonMapperHelper::ToObject<ABTestData>(*state.abTestData))
            runtime.testData = *record;
    }
    // What the platform adapter asks of the running game.
    PlatformComponent::SetGameQueries(
        {[] {
             const QVGameInfo* row = GameRuningTimeData_Russian::Instance().CurrentGameInfo;
             // With no current game the banner is allowed; otherwise its row decides.
             return row == nullptr || row->ShowBanner;
         },
         [] { return GameRuningTimeData_Russian::Instance().IsGameRunning; },
         [] { return ChessPartyGameMgr_Russian::Instance().NowGameProcess == PartyProcess::MiniMatch; },
         [] { return GameRuningTimeData_Russian::Instance().ActiveVibrate; }});
}

void GameServices::SetUpGameServices() {
    // Counted on entry, so a run that is broken off by an exception is included.
    ++g_setUpCount;
    GameRuningTimeData_Russian& runtime = GameRuningTimeData_Russian::Instance();
    // The catalogue goes first and the profile second, so both are in the run-time state before
    // the shop, sign-in and map services start. Keep this order when adding a service.
    runtime.SetGameData();
    // A repeated call loads the profile again and puts a new object in place of the former one.
    runtime.PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
    ShopManager_Russian::Instance().Init();
    SignManager_Russian::Instance().Init();
    MapMgr_Russian::Instance().Init();
}

int GameServices::SetUpCount() {
    return g_setUpCount;
}
void GameServices::ResetForTests() {
    g_setUpCount = 0;
    // Drops the whole run-time state, while the shop, sign-in and map services keep their
    // instances and only clear their state.
    GameRuningTimeData_Russian::ResetInstance();
    ShopManager_Russian::Instance().ResetState();
    SignManager_Russian::Instance().ResetState();
    MapMgr_Russian::Instance().ResetState();
    SoundExtension::Reset();
    // An empty set brings back the defaults: banners show, vibration is on and no game counts as
    // running. Until ApplyLaunchState runs again, the platform component no longer asks the
    // run-time state.
    PlatformComponent::SetGameQueries({});
}

}  // namespace QV::Main
