// The framework root: modules are components on one persistent object, so lookups by type find them.
#include "appfw/base/FrameworkBuilder.h"

#include <memory>

#include "appfw/base/BaseComponent.h"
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
#include "appfw/resource/EngineAssetLoaders.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/scene/SceneComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/ui/UIComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/EngineTypes.h"
#include "engine/io/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPrefabTypes.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"

namespace appfw {
namespace {

// Text assets named by their full asset path, read through the resource component's folder mapping.
AssetLoader ResourceTextLoader(ResourceComponent* resources) {
    return [resources](const std::string& assetName) -> std::optional<std::string> {
        std::optional<std::string> path = resources->AssetPath(assetName);
        if (!path) return std::nullopt;
        return engine::Files::ReadAllText(*path);
    };
}

}  // namespace

engine::GameObject* FrameworkBuilder::Build(const FrameworkOptions& options) {
    const std::string previousRoot = engine::Paths::AssetRoot();
    if (!options.assetRoot.empty()) engine::Paths::SetAssetRoot(options.assetRoot);
    engine::RegisterEngineTypes();
    engine::RegisterUiPrefabTypes();
    // Touches reach the UI and the world from the first frame, even before a canvas exists.
    engine::EventSystem::Current();
    engine::GameObject* root = engine::GameObject::Create("Builtin");
    engine::GameObject::DontDestroyOnLoad(root);

    auto* base = root->AddComponent<BaseComponent>();
    base->SetEditorResourceMode(options.editorResourceMode);
    if (!options.assetRoot.empty()) base->RestoreAssetRootOnDestroy(previousRoot);
    root->AddComponent<EventComponent>();
    auto* resources = root->AddComponent<ResourceComponent>();
    resources->SetAssetRoot(engine::Paths::AssetRoot());
    resources->SetResourceMode(options.editorResourceMode ? ResourceMode::Editor : ResourceMode::Package);
    // One prefab loader for entities and forms alike, plus atlases, textures and sounds.
    RegisterEngineAssetLoaders(*resources);

    auto* tables = root->AddComponent<DataTableComponent>(engine::Paths::AssetRoot());
    tables->SetAssetLoader(ResourceTextLoader(resources));
    auto* dictionaries = root->AddComponent<LocalizationComponent>(engine::Paths::AssetRoot());
    dictionaries->SetAssetLoader(ResourceTextLoader(resources));
    auto* config = root->AddComponent<ConfigComponent>(engine::Paths::AssetRoot());
    config->SetAssetLoader(ResourceTextLoader(resources));

    root->AddComponent<SettingComponent>();
    root->AddComponent<WebRequestComponent>();
    root->AddComponent<DownloadComponent>(engine::Paths::ReadWritePath());
    root->AddComponent<SceneComponent>();
    root->AddComponent<DataNodeComponent>();
    root->AddComponent<ProcedureComponent>();

    root->AddComponent<SoundComponent>();
    auto* entities = root->AddComponent<EntityComponent>();
    for (const char* group : {"Game", "Effect", "Shop", "Party", "UI"}) entities->AddEntityGroup(group, 60.0f, 64, 60.0f, 0);

    // Forms live under "Builtin/UI/UI Form Instances"; the game adds its UI groups at start.
    engine::GameObject* ui = engine::GameObject::Create("UI", &root->transform());
    ui->AddComponent<UIComponent>();

    root->AddComponent<DebuggerComponent>();
    root->AddComponent<ObjectPoolComponent>();
    root->AddComponent<NetworkComponent>();
    root->AddComponent<FsmComponent>();
    return root;
}

}  // namespace appfw
