// What the start-up loads beyond the frame fixture's tables and the party's mini-game hand-over reads: the
// shipped guide and map tables (with the maps by game), and the English texts.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "engine/io/PreferenceStore.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PreferenceExtension.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"

namespace partytest {

inline void LoadGuidesAndMaps() {
    appfw::DataTableComponent* tables = QV::GameEntryBase::DataTable();
    for (const char* table : {"GuideInfo", "MapsInfo"}) {
        QV::Main::DataTableExtension::LoadDataTable(
            *tables, table, QV::AssetUtility::GetDataTableAsset(table, QV::QVLoadType::Text));
    }
    tables->Update(0.0f, 0.0f);
    QV::Main::MapMgr_Russian::Instance().Init();
}

// Every game's how-to-play counts as seen (with the map a game would be played on), so a party's mini-games
// start without their guides.
inline void MarkEveryGuideSeen() {
    for (auto& [type, info] : QV::Main::GameRuningTimeData_Russian::Instance().GameInfoDic) {
        QV::Main::MapMgr_Russian& maps = QV::Main::MapMgr_Russian::Instance();
        const QV::Main::QVMapsInfo* map = maps.GameCanSelectMap(info->Id()) ? maps.GetNowMap(info->Id()) : nullptr;
        QV::PreferenceExtension::Store().SetInt(
            QV::Main::GameGuide_Russian::GuideKey(*info, map != nullptr ? map->EntityID : 0), 1);
    }
}

inline void LoadEnglishTexts() {
    std::ifstream words(std::string(QV_TEST_ASSET_DIR) + "/Localization/English/Dictionaries/Default.json");
    std::stringstream dictionary;
    dictionary << words.rdbuf();
    if (appfw::LocalizationComponent* l = QV::GameEntryBase::Localization()) l->ParseData(dictionary.str());
}

}  // namespace partytest
