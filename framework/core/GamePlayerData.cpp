// Pause-time saving.
#include "framework/core/GamePlayerData.h"

#include "appfw/setting/SettingComponent.h"
#include "engine/io/PreferenceStore.h"
#include "framework/core/DataManager.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PreferenceExtension.h"

namespace QV {

// Writes player data out when the application pauses: saved objects first, then the two stores.
void GamePlayerData::OnApplicationPause(bool paused) {
    if (paused) SavePlayerData();
}

void GamePlayerData::SavePlayerData() {
    // A local list keeps this loop valid if a Save registers another object.
    const std::vector<IData*> datas = DataManager::Instance().datas();
    for (IData* data : datas) data->Save();
    PreferenceExtension::Store().Save();
    // Skipped when the component is absent.
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) setting->Save();
}

}  // namespace QV
