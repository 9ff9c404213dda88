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
#include "game/shell/AdsToReceiveForm_Russian.h"
#include "game/shell/GetGoldForm_Russian.h"
#include "game/shell/ShellDialogs.h"
#include "game/shell/SignForm_Russian.h"
#include "game/shell/WheelSurfForm_Russian.h"

namespace QV::Main {

// Binds the shell's form logics and item components to string names, so that each class can be
// looked up by the name it is registered under. The frame types go in first, through
// RegisterFrameTypes, and the shell's own types follow. Forms go to LogicRegistry with just a
// name, while widgets go to ComponentRegistry with a name and a callback that takes a
// PropertyReader. Each string repeats its class name exactly, so renaming a class means deciding
// separately whether the registered name may change too.
void RegisterShellTypes() {
    RegisterFrameTypes();
    engine::LogicRegistry::Register<HomeForm_Russian>("HomeForm_Russian");
    engine::LogicRegistry::Register<GameSelectForm_Russian>("GameSelectForm_Russian");
    engine::LogicRegistry::Register<SelectPlayer_Russian>("SelectPlayer_Russian");
    engine::LogicRegistry::Register<QVBanner_Russian>("QVBanner_Russian");
    engine::LogicRegistry::Register<SettingForm_Russian>("SettingForm_Russian");
    engine::LogicRegistry::Register<ShopForm_Russian>("ShopForm_Russian");
    engine::LogicRegistry::Register<ConfirmBuyForm_Russian>("ConfirmBuyForm_Russian");
    // The callback is the place where stored properties would be copied into the component. It is
    // empty here and in the other component registrations below, so nothing is taken from the
    // reader and the fields keep their default initializers until code sets them.
    engine::ComponentRegistry::Register<GoodsItem_Russian>(
        "GoodsItem_Russian", [](GoodsItem_Russian&, const engine::PropertyReader&) {});
    // The shop screen fills this tab and the seat button below at run time, through OnItemRender
    // and BindingComponent, and adds the component itself when a cell or button lacks it.
    engine::ComponentRegistry::Register<GoodsTypeItem_Russian>(
        "GoodsTypeItem_Russian", [](GoodsTypeItem_Russian&, const engine::PropertyReader&) {});
    engine::ComponentRegistry::Register<ShopPlayerBtnItem_Russian>(
        "ShopPlayerBtnItem_Russian", [](ShopPlayerBtnItem_Russian&, const engine::PropertyReader&) {});
    engine::ComponentRegistry::Register<SelectGameItem_Russian>(
        "SelectGameItem_Russian", [](SelectGameItem_Russian&, const engine::PropertyReader&) {});
    engine::LogicRegistry::Register<SuggestForm_Russian>("SuggestForm_Russian");
    engine::LogicRegistry::Register<QVRateForm_Russian>("QVRateForm_Russian");
    engine::LogicRegistry::Register<JoinDCForm_Russian>("JoinDCForm_Russian");
    engine::LogicRegistry::Register<MsgDialogForm_Russian>("MsgDialogForm_Russian");
    engine::LogicRegistry::Register<AdsToReceiveForm_Russian>("AdsToReceiveForm_Russian");
    engine::LogicRegistry::Register<SignForm_Russian>("SignForm_Russian");
    engine::LogicRegistry::Register<WheelSurfForm_Russian>("WheelSurfForm_Russian");
    engine::LogicRegistry::Register<GetGoldForm_Russian>("GetGoldForm_Russian");
    engine::ComponentRegistry::Register<ShopItem_Russian>(
        "ShopItem_Russian", [](ShopItem_Russian&, const engine::PropertyReader&) {});
    engine::ComponentRegistry::Register<SignItem_Russian>(
        "SignItem_Russian", [](SignItem_Russian&, const engine::PropertyReader&) {});
}

}  // namespace QV::Main
