// Static registry of the framework's modules and of the system's own components, filled once at start-up.
#pragma once

#include <cstddef>
#include <functional>

#include "appfw/base/GameFramework.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/localization/Language.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/PlatformLink.h"

namespace appfw {
class BaseComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class SceneComponent;
class SettingComponent;
class WebRequestComponent;
class ConfigComponent;
}  // namespace appfw

namespace QV {

class PlatformComponentBase;
class QVConfigComponent;
class ScriptRuntimeComponentBase;

// One static slot per module or scene object, read as GameEntryBase::Event() and written as SetEvent(...).
// The registry owns none of them: each is held by handle, so a slot reads null once its object is destroyed
// (the framework root torn down, a restart, a scene change, an earlier test's teardown), never a freed one.
#define QV_REGISTRY_SLOT(Type, Name)         \
public:                                      \
    static Type* Name();                     \
    static void Set##Name(Type* value);      \
                                             \
private:                                     \
    static inline engine::Handle<Type> s_##Name;

// Sprite-cache points of the form toolkit; empty until it registers them.
struct SpriteCacheHooks {
    std::function<void()> cleanCache;
    std::function<void()> hookAtlasRequests;
    std::function<void()> unhookAtlasRequests;
};

// Holds no ownership: the framework owns its modules. The entry component derives from it.
class GameEntryBase : public engine::Behaviour {
    QV_REGISTRY_SLOT(appfw::BaseComponent, Base)
    QV_REGISTRY_SLOT(appfw::DataNodeComponent, DataNode)
    QV_REGISTRY_SLOT(appfw::DataTableComponent, DataTable)
    QV_REGISTRY_SLOT(appfw::DebuggerComponent, Debugger)
    QV_REGISTRY_SLOT(appfw::DownloadComponent, Download)
    QV_REGISTRY_SLOT(appfw::EntityComponent, Entity)
    QV_REGISTRY_SLOT(appfw::EventComponent, Event)
    QV_REGISTRY_SLOT(appfw::FsmComponent, Fsm)
    QV_REGISTRY_SLOT(appfw::LocalizationComponent, Localization)
    QV_REGISTRY_SLOT(appfw::NetworkComponent, Network)
    QV_REGISTRY_SLOT(appfw::ObjectPoolComponent, ObjectPool)
    QV_REGISTRY_SLOT(appfw::ProcedureComponent, Procedure)
    QV_REGISTRY_SLOT(appfw::ResourceComponent, Resource)
    QV_REGISTRY_SLOT(appfw::SceneComponent, Scene)
    QV_REGISTRY_SLOT(appfw::SettingComponent, Setting)
    QV_REGISTRY_SLOT(appfw::SoundComponent, Sound)
    QV_REGISTRY_SLOT(appfw::UIComponent, UI)
    QV_REGISTRY_SLOT(appfw::WebRequestComponent, WebRequest)
    QV_REGISTRY_SLOT(appfw::ConfigComponent, Config)
    QV_REGISTRY_SLOT(QVConfigComponent, QVConfig)
    QV_REGISTRY_SLOT(engine::Camera, UICamera)
    QV_REGISTRY_SLOT(engine::Camera, MainCamera)
    QV_REGISTRY_SLOT(engine::CanvasScaler, CanvasScaler)
    QV_REGISTRY_SLOT(ScriptRuntimeComponentBase, ScriptRuntime)

public:
    // The platform facade, seen by the core layer through its link; P is the facade's type. The facade is a
    // module like the others: once destroyed, both read null.
    static PlatformComponentBase* Platform();
    static IPlatformLink* PlatformLink();
    template <class P>
    static void SetPlatform(P* facade) {
        SetPlatformFacade(facade, facade, facade != nullptr ? facade->Id() : engine::ObjectId{});
    }
    static void SetPlatform(std::nullptr_t) { SetPlatformLink(nullptr); }
    // A link without a facade object (tests, tools); its owner clears it before it goes.
    static void SetPlatformLink(IPlatformLink* link);

    static void SetSpriteCacheHooks(SpriteCacheHooks hooks);

    // Empties the framework slots and the platform (not QVConfig, the cameras, the scaler, ScriptRuntime).
    static void Init();
    // Restart and Quit clear the sprite caches first; every type then goes to the framework's shutdown.
    static void Shutdown(appfw::ShutdownType type);
    // Sets the language and reloads the "Default" dictionary.
    static void SetLanguage(appfw::Language language);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The facade's type lives in a layer above this one, so it is held as pointer and object id together.
    static void SetPlatformFacade(PlatformComponentBase* facade, IPlatformLink* link, engine::ObjectId id);

    static inline PlatformComponentBase* s_Platform = nullptr;
    static inline IPlatformLink* s_PlatformLink = nullptr;
    static inline engine::ObjectId s_PlatformId;
};

#undef QV_REGISTRY_SLOT

}  // namespace QV
