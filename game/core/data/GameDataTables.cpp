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
namespace {

// Ties each table name to the row class that parses it, then starts the loads. LoadAll calls
// RegisterRowClasses first, so the classes are bound before a load is requested. Bind looks the
// prefixed name up in the component's registry and returns if it is there, which lets both public
// methods run repeatedly on one component.
template <class TRow>
void Bind(appfw::DataTableComponent& component, std::string_view name) {
    if (component.Registry().IsRegistered(std::string(DataTableExtension::DataRowClassPrefixName) +
                                          std::string(name))) {
        return;
    }
    DataTableExtension::RegisterRowClass<TRow>(component, name);
}

}  // namespace

// Each name here equals the file-independent table name, without the class prefix that Bind adds
// for its lookup. A new table needs a line here, and an entry in QVDataTableNameList if LoadAll is
// to request it.
void GameDataTables::RegisterRowClasses(appfw::DataTableComponent& c) {
    Bind<QVBuyInfo>(c, "BuyInfo");
    Bind<QVChessItemCardInfo>(c, "ChessItemCardInfo");
    Bind<QVDailyTaskInfo>(c, "DailyTaskInfo");
    Bind<QVEntityInfo>(c, "EntityInfo");
    Bind<QVGameInfo>(c, "GameInfo");
    Bind<QVGuideInfo>(c, "GuideInfo");
    Bind<QVMapsInfo>(c, "MapsInfo");
    Bind<QVSceneInfo>(c, "SceneInfo");
    Bind<QVShopInfo>(c, "ShopInfo");
    Bind<QVSignInfo>(c, "SignInfo");
    Bind<QVSkinInfo>(c, "SkinInfo");
    Bind<QVSoundInfo>(c, "SoundInfo");
    Bind<QVSpaceWarLvInfo>(c, "SpaceWarLvInfo");
    Bind<QVUIFormInfo>(c, "UIFormInfo");
    Bind<QVWheelSurfInfo>(c, "WheelSurfInfo");
}

void GameDataTables::LoadAll(appfw::DataTableComponent& component, QVLoadType type, std::any userData) {
    RegisterRowClasses(component);
    // The name list, not the bindings above, decides what is loaded. A second call binds nothing
    // new but requests each load again, and userData is passed without a move because later rounds
    // need it.
    for (std::string_view name : QVDataTableNameList::DataTableNames) {
        DataTableExtension::LoadDataTable(component, name, AssetUtility::GetDataTableAsset(name, type),
                                          userData);
    }
}

}  // namespace QV::Main
