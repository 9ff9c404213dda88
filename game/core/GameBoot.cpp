// Framework root, registry slots, physics layers, queries, UI groups and the form table.
#include "game/core/GameBoot.h"

#include <string>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/FrameworkBuilder.h"
#include "appfw/base/GameFramework.h"
#include "appfw/base/RegistryOnlyComponents.h"
#include "appfw/config/ConfigComponent.h"
#include "appfw/datanode/DataNodeComponent.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/debugger/DebuggerComponent.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/procedure/ProcedureComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/scene/SceneComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/ui/UIComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ChessPartyGameMgr_Russian.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PhysicsLayers.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIGroupSetup.h"
#include "framework/ui/UILocalization.h"
#include "framework/ui/UIToolkitPrefabTypes.h"

namespace QV::Main {
namespace {

// Brings the game up on top of the framework in one ordered pass. Boot builds the root, registers
// prefab types, fills the GameEntryBase slots from the framework's components, and then uses those
// slots to set up the UI and the form table. The helpers for styles and the form table log or skip
// a file they cannot use, so Boot fails only when the root cannot be built.
void FillRegistry() {
    using appfw::GameFramework;
    // The slots are filled from components GameFramework already holds, so this has to follow
    // FrameworkBuilder::Build. A component added to the framework needs its own line here before
    // game code can reach it through GameEntryBase.
    GameEntryBase::SetBase(GameFramework::Get<appfw::BaseComponent>());
    GameEntryBase::SetConfig(GameFramework::Get<appfw::ConfigComponent>());
    GameEntryBase::SetDataNode(GameFramework::Get<appfw::DataNodeComponent>());
    GameEntryBase::SetDataTable(GameFramework::Get<appfw::DataTableComponent>());
    GameEntryBase::SetDebugger(GameFramework::Get<appfw::DebuggerComponent>());
    GameEntryBase::SetDownload(GameFramework::Get<appfw::DownloadComponent>());
    GameEntryBase::SetEntity(GameFramework::Get<appfw::EntityComponent>());
    GameEntryBase::SetEvent(GameFramework::Get<appfw::EventComponent>());
    GameEntryBase::SetFsm(GameFramework::Get<appfw::FsmComponent>());
    GameEntryBase::SetLocalization(GameFramework::Get<appfw::LocalizationComponent>());
    GameEntryBase::SetNetwork(GameFramework::Get<appfw::NetworkComponent>());
    GameEntryBase::SetObjectPool(GameFramework::Get<appfw::ObjectPoolComponent>());
    GameEntryBase::SetProcedure(GameFramework::Get<appfw::ProcedureComponent>());
    GameEntryBase::SetResource(GameFramework::Get<appfw::ResourceComponent>());
    GameEntryBase::SetScene(GameFramework::Get<appfw::SceneComponent>());
    GameEntryBase::SetSetting(GameFramework::Get<appfw::SettingComponent>());
    GameEntryBase::SetSound(GameFramework::Get<appfw::SoundComponent>());
    GameEntryBase::SetUI(GameFramework::Get<appfw::UIComponent>());
    GameEntryBase::SetWebRequest(GameFramework::Get<appfw::WebRequestComponent>());
}

// Loads the form table from text under the asset root. A missing file or a parse error is logged
// and start-up goes on, so later form lookups may find no rows.
void ReadFormTable(appfw::DataTableComponent& tables, const std::string& assetRoot) {
    const std::string path = assetRoot + "/DataTables/Txt/UIFormInfo.txt";
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) {
        engine::Log::Error("GameBoot: cannot read the form table '" + path + "'.");
        return;
    }
    auto* table = tables.GetDataTable<QVUIFormInfo>();
    // An existing table is reused, so the type is created just once even if it was made earlier.
    if (table == nullptr) table = tables.CreateDataTable<QVUIFormInfo>();
    std::string error;
    if (!table->ParseData(*text, {}, error)) engine::Log::Error("GameBoot: form table: " + error);
}

// The style presets prefabs name ("style"), when the project has them.
void ReadStyles(const std::string& assetRoot) {
    const std::string path = assetRoot + "/UI/Styles.json";
    // The presets are optional: an absent file is no error and is passed over without a log line.
    if (!engine::Files::Exists(path)) return;
    if (const std::optional<std::string> text = engine::Files::ReadAllText(path)) {
        engine::PrefabLoader::AddStyles(*text, "UI/Styles.json");
    }
}

}  // namespace

void GameBoot::InstallFrameworkQueries() {
    // The lambda reads the singleton whenever the framework asks, so the answer follows the
    // current phase instead of the one at start-up.
    UIExtension::SetPartyPhaseQuery([] { return ChessPartyGameMgr_Russian::Instance().NowGameProcess; });
}

engine::GameObject* GameBoot::Boot(const std::string& assetRoot) {
    engine::GameObject* root = appfw::FrameworkBuilder::Build({assetRoot, false});
    // Nothing after this can work without the root, so Boot leaves before any registration is
    // made.
    if (root == nullptr) {
        engine::Log::Error("GameBoot: the framework could not be built.");
        return nullptr;
    }
    // Prefab types and styles are registered before the UI groups are opened, so they are known to
    // whatever loads a prefab from then on.
    RegisterUIToolkitPrefabTypes();
    RegisterUILocalizationPrefabType();
    ReadStyles(assetRoot);
    engine::SpriteAtlasLibrary::Current().SetRoot(assetRoot);
    // From here on GameEntryBase's slots are usable; the UI and DataTable pointers dereferenced
    // below depend on this call having run.
    FillRegistry();
    PhysicsLayers::Register();
    InstallFrameworkQueries();
    appfw::UIComponent& ui = *GameEntryBase::UI();
    UIExtension::Init();
    UIExtension::InitEvent(ui);

    engine::Camera* uiCamera = GameEntryBase::UICamera();
    // A camera that is already set is kept. Otherwise a new one is created under the root's
    // transform and stored, so that later callers of UICamera get the same one.
    if (uiCamera == nullptr) {
        uiCamera = engine::Camera::CreateUI(&root->transform());
        GameEntryBase::SetUICamera(uiCamera);
    }
    UIGroupSetup::AddGroupsFromFile(ui, assetRoot + "/" + UIGroupSetup::DefaultFile);
    // The groups must exist before this loop and the camera before both, because each group's
    // canvas is pointed at the camera here. A group without an object or a canvas is passed over.
    for (appfw::UIGroup* group : ui.GetAllUIGroups()) {
        engine::GameObject* holder = group->Object();
        engine::Canvas* canvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr;
        if (canvas) canvas->SetWorldCamera(uiCamera);
    }
    // A failed read does not undo the boot: the root is returned with the error logged.
    ReadFormTable(*GameEntryBase::DataTable(), assetRoot);
    return root;
}

}  // namespace QV::Main
