// Shell registration.
#include "game/shell/ShellRegistration.h"

#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "game/core/frame/FrameRegistration.h"
#include "game/shell/ConfirmBuyForm_Russian.h"
#include "game/shell/GameSelectForm_Russian.h"
#include "game/shell/GoodsItem_Russian.h"
#include "game/shell/HomeForm_Russian.h"
#include "game/shell/SelectPlayer_Russian.h"
#include "game/shell/SettingForm_Russian.h"
#include "game/shell/ShopForm_Russian.h"

namespace QV::Main {

void RegisterShellTypes() {
    RegisterFrameTypes();
    engine::LogicRegistry::Register<HomeForm_Russian>("HomeForm_Russian");
    engine::LogicRegistry::Register<GameSelectForm_Russian>("GameSelectForm_Russian");
    engine::LogicRegistry::Register<SelectPlayer_Russian>("SelectPlayer_Russian");
    engine::LogicRegistry::Register<QVBanner_Russian>("QVBanner_Russian");
    engine::LogicRegistry::Register<SettingForm_Russian>("SettingForm_Russian");
    engine::LogicRegistry::Register<ShopForm_Russian>("ShopForm_Russian");
    engine::LogicRegistry::Register<ConfirmBuyForm_Russian>("ConfirmBuyForm_Russian");
    engine::ComponentRegistry::Register<GoodsItem_Russian>(
        "GoodsItem_Russian", [](GoodsItem_Russian&, const engine::PropertyReader&) {});
    engine::ComponentRegistry::Register<GoodsTypeItem_Russian>(
        "GoodsTypeItem_Russian", [](GoodsTypeItem_Russian&, const engine::PropertyReader&) {});
    engine::ComponentRegistry::Register<ShopPlayerBtnItem_Russian>(
        "ShopPlayerBtnItem_Russian", [](ShopPlayerBtnItem_Russian&, const engine::PropertyReader&) {});
    engine::ComponentRegistry::Register<SelectGameItem_Russian>(
        "SelectGameItem_Russian", [](SelectGameItem_Russian&, const engine::PropertyReader&) {});
}

}  // namespace QV::Main
