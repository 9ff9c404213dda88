// The game's data tables, in load order.
#pragma once

#include <array>
#include <string_view>

namespace QV::Main {

struct QVDataTableNameList {
    static constexpr std::array<std::string_view, 15> DataTableNames{
        "BuyInfo",  "ChessItemCardInfo", "DailyTaskInfo", "EntityInfo", "GameInfo",
        "GuideInfo", "MapsInfo",         "SceneInfo",     "ShopInfo",   "SignInfo",
        "SkinInfo",  "SoundInfo",        "SpaceWarLvInfo", "UIFormInfo", "WheelSurfInfo"};
};

}  // namespace QV::Main
