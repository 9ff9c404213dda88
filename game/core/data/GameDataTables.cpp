// Row-class binding of the game's tables.
#include "game/core/data/GameDataTables.h"

#include "framework/core/AssetUtility.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/QVDataTableNameList.h"
#include "framework/core/QVGuideInfo.h"
#include "framework/core/QVSceneInfo.h"
#include "framework/ui/QVUIFormInfo.h"
#include "game/core/data/QVBuyInfo.h"
#include "game/core/data/QVChessItemCardInfo.h"
#include "game/core/data/QVDailyTaskInfo.h"
#include "game/core/data/QVEntityInfo.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/data/QVMapsInfo.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/data/QVSignInfo.h"
#include "game/core/data/QVSkinInfo.h"
#include "game/core/data/QVSoundInfo.h"
#include "game/core/data/QVSpaceWarLvInfo.h"
#include "game/core/data/QVWheelSurfInfo.h"

namespace QV::Main {

void GameDataTables::RegisterRowClasses(appfw::DataTableComponent& c) {
    DataTableExtension::RegisterRowClass<QVBuyInfo>(c, "BuyInfo");
    DataTableExtension::RegisterRowClass<QVChessItemCardInfo>(c, "ChessItemCardInfo");
    DataTableExtension::RegisterRowClass<QVDailyTaskInfo>(c, "DailyTaskInfo");
    DataTableExtension::RegisterRowClass<QVEntityInfo>(c, "EntityInfo");
    DataTableExtension::RegisterRowClass<QVGameInfo>(c, "GameInfo");
    DataTableExtension::RegisterRowClass<QVGuideInfo>(c, "GuideInfo");
    DataTableExtension::RegisterRowClass<QVMapsInfo>(c, "MapsInfo");
    DataTableExtension::RegisterRowClass<QVSceneInfo>(c, "SceneInfo");
    DataTableExtension::RegisterRowClass<QVShopInfo>(c, "ShopInfo");
    DataTableExtension::RegisterRowClass<QVSignInfo>(c, "SignInfo");
    DataTableExtension::RegisterRowClass<QVSkinInfo>(c, "SkinInfo");
    DataTableExtension::RegisterRowClass<QVSoundInfo>(c, "SoundInfo");
    DataTableExtension::RegisterRowClass<QVSpaceWarLvInfo>(c, "SpaceWarLvInfo");
    DataTableExtension::RegisterRowClass<QVUIFormInfo>(c, "UIFormInfo");
    DataTableExtension::RegisterRowClass<QVWheelSurfInfo>(c, "WheelSurfInfo");
}

void GameDataTables::LoadAll(appfw::DataTableComponent& component, QVLoadType type, std::any userData) {
    RegisterRowClasses(component);
    for (std::string_view name : QVDataTableNameList::DataTableNames) {
        DataTableExtension::LoadDataTable(component, name, AssetUtility::GetDataTableAsset(name, type),
                                          userData);
    }
}

}  // namespace QV::Main
