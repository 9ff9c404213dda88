// Start-up assembly and the home-form watch.
#include "game/core/entry/GameStartup.h"

#include <memory>

#include "appfw/base/FrameworkBuilder.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/procedure/ProcedureComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/AwaitableExtension.h"
#include "framework/core/CoreServices.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/platform/CommandService.h"
#include "framework/platform/NetService.h"
#include "framework/ui/UGuiFormBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIGroupSetup.h"
#include "framework/ui/UIToolkitPrefabTypes.h"
#include "framework/ui/UIUtils.h"
#include "game/core/GameBoot.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/entry/LocalizationJsonHelper.h"
#include "game/core/forms/HomeStandInForm_Russian.h"
#include "game/core/forms/LoadingLayer.h"
#include "game/core/forms/PauseForm_Russian.h"
#include "game/core/frame/FrameRegistration.h"
#include "game/core/platform/CommandHandler.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/procedure/GameServices.h"
#include "game/core/procedure/ProcedureCheckVersion.h"
#include "game/core/procedure/ProcedureLaunch.h"
#include "game/core/procedure/ProcedureMain.h"
#include "game/core/procedure/ProcedureMenu.h"
#include "game/core/procedure/ProcedurePreload.h"
#include "game/core/procedure/ProcedureUpdateResource.h"

namespace QV::Main {
namespace {

using Clock = std::chrono::steady_clock;

// Assembles the running game. Boot builds the framework root, fills the registry, adds the config,
// platform and built-in data components, sets up the UI root and registers the procedures, but
// leaves starting them to GameEntry::Start. One static Watch record holds the boot time, the load
// failure text and the moment the home form first appeared. Boot replaces that record first;
// StartupWatch, added last, polls each frame and writes to it, and the static getters read it.
// Reset clears the record along with the static state of the entry and the services.
struct Watch {
    Clock::time_point bootTime{};
    bool shown = false;
    int frame = 0;
    double milliseconds = 0.0;
    std::string loadFailure;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

// Looks for the home form each frame until it first shows.
class StartupWatch : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(StartupWatch)
public:
    // Polls the registry instead of waiting for an event, and counts the form as shown once
    // GetUIForm finds it. Both the UI component and the form may be missing for many frames; those
    // frames simply end early.
    void LateUpdate() override {
        Watch& watch = TheWatch();
        // Once set, the flag keeps the first frame and time from being overwritten when the form
        // is closed and opened again.
        if (watch.shown) return;
        appfw::UIComponent* ui = GameEntryBase::UI();
        if (ui == nullptr || UIExtension::GetUIForm(*ui, static_cast<int>(UIFormId::HomeForm)) == nullptr)
            return;
        watch.shown = true;
        watch.frame = engine::Time::FrameCount();
        watch.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - watch.bootTime).count();
        // Adding 0.5 before the cast rounds to the nearest whole number: 1234.6 ms is logged as
        // 1235, while the record keeps the fraction.
        engine::Log::Info("start-up: home form shown at frame " + std::to_string(watch.frame) + " after " +
                          std::to_string(static_cast<long long>(watch.milliseconds + 0.5)) + " ms");
    }
};

// The UI root: one camera canvas on the design canvas of 1280x720, scaled by height.
void BuildUIRoot(appfw::UIComponent& ui) {
    engine::Camera* camera = engine::Camera::CreateUI(&ui.transform());
    engine::GameObject* instances = ui.InstanceRoot();
    instances->SetLayer(engine::Camera::kUILayer);
    engine::RectTransform::Of(*instances);
    auto* canvas = instances->GetOrAddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(100.0f);
    auto* scaler = instances->GetOrAddComponent<engine::CanvasScaler>();
    scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280.0f, 720.0f});
    // A match of 1 scales by height alone, so the canvas stays 720 units high and only its width
    // varies. A 1920x1080 screen scales by 1.5 and gives 1280x720 units; 2400x1080 gives 1600x720.
    // This fits GameEntry::WtoSX, which also works from a height of 720.
    scaler->SetMatchWidthOrHeight(1.0f);
}

}  // namespace

bool GameStartup::HomeFormShown() {
    return TheWatch().shown;
}
// Stays 0 until the home form has been seen, so ask HomeFormShown first to tell that case apart.
int GameStartup::HomeShownFrame() {
    return TheWatch().frame;
}
double GameStartup::HomeShownMilliseconds() {
    return TheWatch().milliseconds;
}
// Returns a reference into the shared record: its text changes with the next SetLoadFailure, Boot
// or Reset, so copy it to keep it.
const std::string& GameStartup::LoadFailure() {
    return TheWatch().loadFailure;
}
void GameStartup::SetLoadFailure(std::string what) {
    TheWatch().loadFailure = std::move(what);
}

// Clears static state only; the object tree made by Boot is not destroyed here.
void GameStartup::Reset() {
    TheWatch() = Watch{};
    GameEntry::ResetStatics();
    GameServices::ResetForTests();
    UIExtension::Init();
}

// The order matters: the root and registry come first, then the components that GameEntry::Start
// looks up, then the entry and its procedures. Returns null only when the framework root cannot be
// built. Later gaps, such as missing templates or no UI object, leave that part out and the boot
// goes on.
engine::GameObject* GameStartup::Boot(const StartupOptions& options) {
    TheWatch() = Watch{};
    // Taken before any other work, so the reported time covers building the framework as well.
    TheWatch().bootTime = Clock::now();
    const std::string assetRoot = options.assetRoot.empty() ? engine::Paths::AssetRoot() : options.assetRoot;
    engine::GameObject* root = appfw::FrameworkBuilder::Build({assetRoot, false});
    if (root == nullptr) return nullptr;
    // The loading layer and the form opener subscribe through the registry before the entry starts.
    GameEntry::InitBuiltinComponents();
    GameBoot::InstallGameWiring(assetRoot);
    RegisterPauseTypes();
    RegisterHomeStandInForm();
    RegisterFrameTypes();
    AwardFlyAniManager_Russian::RegisterForm();
    // Combined with the current setting, so the option can only turn the switches on: passing
    // false leaves an earlier permission in place.
    PlatformComponent::AllowNativeDebugSwitches(PlatformComponent::NativeDebugSwitchesAllowed() ||
                                                options.allowNativeDebugSwitches);

    auto* resources = root->GetComponent<appfw::ResourceComponent>();
    // A server address does two things: it switches resources to updatable mode here and is stored
    // as OnlineUrl in the config below. Without one, the resource mode stays as the builder left
    // it.
    if (!options.serverUrl.empty() && resources != nullptr) {
        resources->SetResourceMode(appfw::ResourceMode::Updatable);
    }
    // Added before the entry, whose start fetches this component and the next three from the
    // framework and puts them in the registry.
    auto* config = root->AddComponent<QVConfigComponent>();
    config->LoadType = QVLoadType::Text;
    if (!options.serverUrl.empty()) config->netConfigs.Set("OnlineUrl", options.serverUrl);
    root->AddComponent<PlatformComponent>();
    root->AddComponent<BuiltinDataComponent>();
    auto* builtinGame = root->AddComponent<BuiltinDataComponentGame>();
    // A failure is logged but does not stop the boot; the Create methods of this component then
    // return null for a missing template, so their callers must check.
    if (!builtinGame->LoadTemplates(assetRoot)) {
        engine::Log::Error("The start-up form templates are missing under '" + assetRoot + "'.");
    }
    if (auto* localization = root->GetComponent<appfw::LocalizationComponent>()) {
        // The localization component takes ownership of the helper.
        localization->SetHelper(std::make_unique<LocalizationJsonHelper>());
    }
    if (auto* tables = root->GetComponent<appfw::DataTableComponent>())
        GameServices::RegisterDataRows(*tables);

    engine::Camera::CreateMain();
    engine::GameObject* uiObject = engine::GameObject::Find("Builtin/UI");
    auto* ui = uiObject != nullptr ? uiObject->GetComponent<appfw::UIComponent>() : nullptr;
    // Without the UI object, the canvas, the groups and the loading layer are all skipped, and
    // Boot still returns the root.
    if (ui != nullptr) {
        // Comes before the loading layer is made, because that layer is placed under the instance
        // root set up here.
        BuildUIRoot(*ui);
        UIGroupSetup::AddGroupsFromFile(
            *ui, (std::filesystem::path(assetRoot) / UIGroupSetup::DefaultFile).string());
        UIExtension::Init();
        UIExtension::InitEvent(*ui);
        // Needed only to load this one prefab, so the library ends with the block while the copy
        // made from it stays in the scene.
        engine::PrefabLibrary library(assetRoot);
        if (auto prefab = library.Load(LoadingLayer::kPrefabPath)) {
            if (engine::GameObject* layer = prefab->Instantiate(&ui->InstanceRoot()->transform())) {
                layer->SetName("LoadingLayer");
                // The behaviour is attached by code after the copy is made. If the prefab cannot
                // be loaded, the game runs without a loading layer and nothing is logged here.
                layer->AddComponent<LoadingLayer>();
            }
        }
    }

    // Framework wiring the entry owns until the framework has one call for it.
    UIUtils::RegisterRegistryHooks();
    InstallCoreServices();
    if (auto* events = root->GetComponent<appfw::EventComponent>())
        AwaitableExtension::SubscribeHandlers(*events);

    auto* entry = root->AddComponent<GameEntry>();
    // Takes effect only because GameEntry reads it in Start, not on construction.
    entry->hookEngineLog = options.hookEngineLog;
    CommandHandler::Instance().InitData();

    // The procedures are only registered here. GameEntry::Start initializes them, so it must not
    // run before this block is done, or it would find no procedures to start.
    if (auto* procedures = root->GetComponent<appfw::ProcedureComponent>()) {
        procedures->AddProcedure(std::make_unique<ProcedureLaunch>());
        procedures->AddProcedure(std::make_unique<ProcedureSplash>());
        procedures->AddProcedure(std::make_unique<ProcedureCheckVersion>());
        procedures->AddProcedure(std::make_unique<ProcedureUpdateResource>());
        procedures->AddProcedure(std::make_unique<ProcedurePreload>());
        procedures->AddProcedure(std::make_unique<ProcedureMenu>());
        procedures->AddProcedure(std::make_unique<ProcedureMain>());
        // Names the first procedure by type, so ProcedureLaunch must be among those added above.
        procedures->SetEntryProcedure<ProcedureLaunch>();
    }
    root->AddComponent<StartupWatch>();
    return root;
}

}  // namespace QV::Main
