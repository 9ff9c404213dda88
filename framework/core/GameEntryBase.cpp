// Registry reset, shutdown with sprite-cache clearing, language switch.
#include "framework/core/GameEntryBase.h"

#include <utility>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/RegistryOnlyComponents.h"
#include "appfw/config/ConfigComponent.h"
#include "appfw/datanode/DataNodeComponent.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/debugger/DebuggerComponent.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/procedure/ProcedureComponent.h"
#include "appfw/scene/SceneComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/core/ScriptShells.h"

namespace QV {
namespace {
// Keeps the process-wide slots through which modules are reached, along with shutdown, language
// switching and the sprite-cache callbacks. Most slots are handles produced by one macro; the
// platform is a raw pointer paired with an object id that is resolved when it is read. A slot that
// is unfilled, or whose object is gone, reads null, so callers check before use. The callbacks sit
// in a function-local static and are skipped while empty.
SpriteCacheHooks& Hooks() {
    static SpriteCacheHooks hooks;
    return hooks;
}
}  // namespace

// Defines the getter and setter over the private handle declared in the header, so type and name
// must match there. For Event it gives Event() and SetEvent(value) over s_Event.
#define QV_REGISTRY_SLOT_BODY(Type, Name)            \
    Type* GameEntryBase::Name() {                    \
        return s_##Name.Get();                       \
    }                                                \
    void GameEntryBase::Set##Name(Type* value) {     \
        s_##Name = value;                            \
    }

QV_REGISTRY_SLOT_BODY(appfw::BaseComponent, Base)
QV_REGISTRY_SLOT_BODY(appfw::DataNodeComponent, DataNode)
QV_REGISTRY_SLOT_BODY(appfw::DataTableComponent, DataTable)
QV_REGISTRY_SLOT_BODY(appfw::DebuggerComponent, Debugger)
QV_REGISTRY_SLOT_BODY(appfw::DownloadComponent, Download)
QV_REGISTRY_SLOT_BODY(appfw::EntityComponent, Entity)
QV_REGISTRY_SLOT_BODY(appfw::EventComponent, Event)
QV_REGISTRY_SLOT_BODY(appfw::FsmComponent, Fsm)
QV_REGISTRY_SLOT_BODY(appfw::LocalizationComponent, Localization)
QV_REGISTRY_SLOT_BODY(appfw::NetworkComponent, Network)
QV_REGISTRY_SLOT_BODY(appfw::ObjectPoolComponent, ObjectPool)
QV_REGISTRY_SLOT_BODY(appfw::ProcedureComponent, Procedure)
QV_REGISTRY_SLOT_BODY(appfw::ResourceComponent, Resource)
QV_REGISTRY_SLOT_BODY(appfw::SceneComponent, Scene)
QV_REGISTRY_SLOT_BODY(appfw::SettingComponent, Setting)
QV_REGISTRY_SLOT_BODY(appfw::SoundComponent, Sound)
QV_REGISTRY_SLOT_BODY(appfw::UIComponent, UI)
QV_REGISTRY_SLOT_BODY(appfw::WebRequestComponent, WebRequest)
QV_REGISTRY_SLOT_BODY(appfw::ConfigComponent, Config)
QV_REGISTRY_SLOT_BODY(QVConfigComponent, QVConfig)
QV_REGISTRY_SLOT_BODY(engine::Camera, UICamera)
QV_REGISTRY_SLOT_BODY(engine::Camera, MainCamera)
QV_REGISTRY_SLOT_BODY(engine::CanvasScaler, CanvasScaler)
QV_REGISTRY_SLOT_BODY(ScriptRuntimeComponentBase, ScriptRuntime)

#undef QV_REGISTRY_SLOT_BODY

PlatformComponentBase* GameEntryBase::Platform() {
    // The id is tested, not the pointer: a destroyed facade leaves s_Platform non-null but
    // dangling.
    return engine::Object::Resolve(s_PlatformId) != nullptr ? s_Platform : nullptr;
}

IPlatformLink* GameEntryBase::PlatformLink() {
    // With a facade set, the link lasts only as long as that object. A link set alone has no id to
    // test and is returned as it is.
    if (s_Platform != nullptr) return engine::Object::Resolve(s_PlatformId) != nullptr ? s_PlatformLink : nullptr;
    return s_PlatformLink;
}

void GameEntryBase::SetPlatformFacade(PlatformComponentBase* facade, IPlatformLink* link, engine::ObjectId id) {
    s_Platform = facade;
    // A null facade drops the link and the id as well, so nothing of the previous facade remains.
    s_PlatformLink = facade != nullptr ? link : nullptr;
    s_PlatformId = facade != nullptr ? id : engine::ObjectId{};
}

void GameEntryBase::SetPlatformLink(IPlatformLink* link) {
    // The facade must go too: PlatformLink tests the id whenever one is set, and a dead one would
    // hide the new link.
    s_Platform = nullptr;
    s_PlatformId = {};
    s_PlatformLink = link;
}

void GameEntryBase::SetSpriteCacheHooks(SpriteCacheHooks hooks) {
    // Replaces all three callbacks together; one left empty in hooks is switched off.
    Hooks() = std::move(hooks);
}

void GameEntryBase::Init() {
    SetBase(nullptr);
    SetDataNode(nullptr);
    SetDataTable(nullptr);
    SetDebugger(nullptr);
    SetDownload(nullptr);
    SetEntity(nullptr);
    SetEvent(nullptr);
    SetFsm(nullptr);
    SetLocalization(nullptr);
    SetNetwork(nullptr);
    SetObjectPool(nullptr);
    SetProcedure(nullptr);
    SetResource(nullptr);
    SetScene(nullptr);
    SetSetting(nullptr);
    SetSound(nullptr);
    SetUI(nullptr);
    SetWebRequest(nullptr);
    SetConfig(nullptr);
    // nullptr selects the nullptr_t overload, which empties facade, id and link.
    SetPlatform(nullptr);
}

void GameEntryBase::Shutdown(appfw::ShutdownType type) {
    // ShutdownType::None skips this step, so OnDestroy leaves the sprite caches alone.
    if ((type == appfw::ShutdownType::Restart || type == appfw::ShutdownType::Quit) && Hooks().cleanCache) {
        Hooks().cleanCache();
    }
    appfw::GameFramework::Shutdown(type);
}

void GameEntryBase::SetLanguage(appfw::Language language) {
    // Both are checked before either is used, so a missing one leaves the language unchanged too.
    if (Localization() == nullptr || QVConfig() == nullptr) {
        QVDebug::Error("SetLanguage needs the localization and configuration components.");
        return;
    }
    Localization()->SetLanguage(language);
    // Comes after SetLanguage so that the load starts with the new language already set.
    QVConfig()->LoadDictionary("Default");
}

void GameEntryBase::OnEnable() {
    // Read at the moment of enabling; a callback registered later is first called at the next
    // enable.
    if (Hooks().hookAtlasRequests) Hooks().hookAtlasRequests();
}

void GameEntryBase::OnDisable() {
    if (Hooks().unhookAtlasRequests) Hooks().unhookAtlasRequests();
}

void GameEntryBase::OnDestroy() {
    appfw::GameFramework::Shutdown(appfw::ShutdownType::None);
}

}  // namespace QV
