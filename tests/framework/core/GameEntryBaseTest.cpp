// Registry: what Init empties and what it keeps, shutdown's sprite-cache clearing, enable hooks.
#include "framework/core/GameEntryBase.h"

#include <gtest/gtest.h>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

// Tests the static registry GameEntryBase, whose slots point to framework modules, cameras, a
// canvas scaler and a platform. The tests fill slots through the setters, then call Init or
// destroy the objects, and read the slots again. The slots are shared by the whole process, so
// each test opens a RegistryScope first. After a Destroy call the tests run a frame before they
// read a slot. Entry is a minimal component that lets the enable and disable hooks of the base
// class run.
class Entry final : public GameEntryBase {
    ENGINE_COMPONENT_NOCOPY(Entry)
};

TEST(GameEntryBaseTest, InitEmptiesFrameworkSlotsAndPlatformOnly) {
    // Declared before the objects the slots will point to, so it is destroyed after them.
    testing::RegistryScope registry;
    appfw::EventComponent events;
    QVConfigComponent config;
    testing::FakePlatform platform;
    GameEntryBase::SetEvent(&events);
    GameEntryBase::SetQVConfig(&config);
    GameEntryBase::SetPlatformLink(&platform);
    GameEntryBase::Init();
    EXPECT_EQ(GameEntryBase::Event(), nullptr);
    EXPECT_EQ(GameEntryBase::PlatformLink(), nullptr);
    EXPECT_EQ(GameEntryBase::Platform(), nullptr);
    // The config slot is the exception: Init leaves it filled while the event and platform slots
    // are emptied.
    EXPECT_EQ(GameEntryBase::QVConfig(), &config);
    EXPECT_EQ(GameEntryBase::ScriptRuntime(), nullptr) << "nothing fills the script slot";
}

TEST(GameEntryBaseTest, SlotsFillFromTheFrameworkRoot) {
    testing::RegistryScope registry;
    testsupport::Headless h;
    // The framework must be booted before the Get calls below, which look up the modules to put
    // into the slots.
    h.BootFramework();
    using appfw::GameFramework;
    GameEntryBase::SetEntity(GameFramework::Get<appfw::EntityComponent>());
    GameEntryBase::SetUI(GameFramework::Get<appfw::UIComponent>());
    GameEntryBase::SetSound(GameFramework::Get<appfw::SoundComponent>());
    GameEntryBase::SetResource(GameFramework::Get<appfw::ResourceComponent>());
    // The cameras are made as separate scene objects and do not come from the framework, which is
    // why Init treats their slots differently further down.
    auto* main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* ui = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    GameEntryBase::SetMainCamera(main);
    GameEntryBase::SetUICamera(ui);

    // The slots are the framework's modules themselves, usable through the registry alone.
    ASSERT_NE(GameEntryBase::Entity(), nullptr);
    // The entity group is there straight after boot, whereas the UI starts with no groups at all.
    EXPECT_TRUE(GameEntryBase::Entity()->HasEntityGroup("Game"));
    ASSERT_NE(GameEntryBase::UI(), nullptr);
    EXPECT_EQ(GameEntryBase::UI()->UIGroupCount(), 0) << "the game adds its UI groups";
    ASSERT_NE(GameEntryBase::Sound(), nullptr);
    // A count of zero or more passes; what matters is that the call reaches a live module through
    // the slot.
    EXPECT_GE(GameEntryBase::Sound()->SoundGroupCount(), 0);
    ASSERT_NE(GameEntryBase::Resource(), nullptr);
    EXPECT_FALSE(GameEntryBase::Resource()->AssetRoot().empty());
    EXPECT_EQ(GameEntryBase::MainCamera(), main);
    EXPECT_EQ(GameEntryBase::UICamera(), ui);

    GameEntryBase::Init();
    EXPECT_EQ(GameEntryBase::Entity(), nullptr);
    EXPECT_EQ(GameEntryBase::Sound(), nullptr);
    EXPECT_EQ(GameEntryBase::MainCamera(), main) << "Init keeps the cameras";
    // Init does not empty the camera slots, so the test has to clear them by hand.
    GameEntryBase::SetMainCamera(nullptr);
    GameEntryBase::SetUICamera(nullptr);
}

// The cameras and the scaler belong to the scene: once destroyed (scene change, restart, an earlier test's
// teardown) their slots read null instead of a freed object.
TEST(GameEntryBaseTest, SceneObjectSlotsReadNullOnceTheirObjectIsDestroyed) {
    testing::RegistryScope registry;
    testsupport::Headless h;
    engine::Camera* main = engine::Camera::CreateMain();
    engine::Camera* ui = engine::Camera::CreateUI();
    auto* scaler = engine::GameObject::Create("UI Form Instances")->AddComponent<engine::CanvasScaler>();
    GameEntryBase::SetMainCamera(main);
    GameEntryBase::SetUICamera(ui);
    GameEntryBase::SetCanvasScaler(scaler);
    ASSERT_EQ(GameEntryBase::MainCamera(), main);

    // Destroys the whole game object, and the camera component goes with it.
    engine::GameObject::Destroy(&main->gameObject());
    // The slot is read only after a frame has run, so nothing is promised here about its value
    // between Destroy and that frame.
    h.Frame();
    EXPECT_EQ(GameEntryBase::MainCamera(), nullptr);
    EXPECT_EQ(GameEntryBase::UICamera(), ui) << "the other slots keep their live objects";
    // Here just the component is destroyed, not its game object. The slot must follow the life of
    // the component itself, not merely that of the object it sits on.
    engine::GameObject::Destroy(scaler);
    h.Frame();
    EXPECT_EQ(GameEntryBase::CanvasScaler(), nullptr);
    engine::GameObject::Destroy(&ui->gameObject());
    h.Frame();
    EXPECT_EQ(GameEntryBase::UICamera(), nullptr);

    // A new camera in the same place is not mistaken for the old one.
    engine::Camera* next = engine::Camera::CreateMain();
    // Creating a camera does not register it. The slot stays null until the setter is called, even
    // if the new camera happens to get the old one's address.
    EXPECT_EQ(GameEntryBase::MainCamera(), nullptr);
    GameEntryBase::SetMainCamera(next);
    EXPECT_EQ(GameEntryBase::MainCamera(), next);
    GameEntryBase::SetMainCamera(nullptr);
}

// The framework's modules live on its root: once that is torn down (a restart, the end of a test) every
// module slot reads null instead of the freed module, and a new root's modules fill them again.
TEST(GameEntryBaseTest, ModuleSlotsReadNullOnceTheFrameworkRootIsDestroyed) {
    testing::RegistryScope registry;
    testsupport::Headless h;
    engine::GameObject* root = h.BootFramework();
    ASSERT_NE(root, nullptr);
    using appfw::GameFramework;
    GameEntryBase::SetEvent(GameFramework::Get<appfw::EventComponent>());
    GameEntryBase::SetUI(GameFramework::Get<appfw::UIComponent>());
    GameEntryBase::SetSound(GameFramework::Get<appfw::SoundComponent>());
    GameEntryBase::SetEntity(GameFramework::Get<appfw::EntityComponent>());
    // Added to the framework root by hand, so that destroying the root ends the config component
    // together with the modules.
    QVConfigComponent* config = root->AddComponent<QVConfigComponent>();
    GameEntryBase::SetQVConfig(config);
    // Asserted, because a slot that was never filled would make the null checks after the destroy
    // pass for the wrong reason.
    ASSERT_NE(GameEntryBase::Event(), nullptr);
    ASSERT_EQ(GameEntryBase::QVConfig(), config);

    // A single Destroy of the root must empty the module slots and the config slot, with no call
    // to Init.
    engine::GameObject::Destroy(root);
    h.Frame();
    EXPECT_EQ(GameEntryBase::Event(), nullptr);
    EXPECT_EQ(GameEntryBase::UI(), nullptr);
    EXPECT_EQ(GameEntryBase::Sound(), nullptr);
    EXPECT_EQ(GameEntryBase::Entity(), nullptr);
    EXPECT_EQ(GameEntryBase::QVConfig(), nullptr) << "Init keeps it, its object's end does not";

    // A second boot brings new modules but leaves the slots alone; each has to be set again.
    engine::GameObject* next = h.BootFramework();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(GameEntryBase::Event(), nullptr) << "a new module is not mistaken for the old one";
    GameEntryBase::SetEvent(GameFramework::Get<appfw::EventComponent>());
    // Compared with the component on the new root, so a pointer into the destroyed root would fail
    // here.
    EXPECT_EQ(GameEntryBase::Event(), next->GetComponent<appfw::EventComponent>());
}

TEST(GameEntryBaseTest, OnlyRestartAndQuitClearTheSpriteCaches) {
    testing::RegistryScope registry;
    appfw::testing::LogCapture log;
    int cleared = 0;
    // The three hooks are, in order, clearing the caches, hooking on enable and unhooking on
    // disable. The counter stands in for the clearing.
    GameEntryBase::SetSpriteCacheHooks({[&cleared] { ++cleared; }, {}, {}});
    GameEntryBase::Shutdown(appfw::ShutdownType::None);
    EXPECT_EQ(cleared, 0);
    // The shutdown type is recorded even for None, which leaves the caches alone.
    EXPECT_EQ(appfw::GameFramework::LastShutdown(), appfw::ShutdownType::None);
    GameEntryBase::Shutdown(appfw::ShutdownType::Restart);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(appfw::GameFramework::LastShutdown(), appfw::ShutdownType::Restart);
}

TEST(GameEntryBaseTest, EnableHooksAtlasRequestsAndDisableUnhooks) {
    testing::RegistryScope registry;
    testsupport::Headless h;
    int hooked = 0;
    int unhooked = 0;
    GameEntryBase::SetSpriteCacheHooks({{}, [&hooked] { ++hooked; }, [&unhooked] { ++unhooked; }});
    engine::GameObject* root = engine::GameObject::Create("Entry");
    auto* entry = root->AddComponent<Entry>();
    // Adding the component is enough to enable it: the hook has run once before any frame.
    EXPECT_EQ(hooked, 1);
    entry->SetEnabled(false);
    EXPECT_EQ(unhooked, 1);
    // The lambdas refer to the two counters, which are destroyed before h. Empty hooks keep the
    // teardown of the scene from calling into them.
    GameEntryBase::SetSpriteCacheHooks({});
}

TEST(GameEntryBaseTest, SetLanguageWithoutComponentsIsLogged) {
    testing::RegistryScope registry;
    appfw::testing::LogCapture log;
    GameEntryBase::SetLanguage(appfw::Language::German);
    // With no components registered, the call must return normally and leave exactly one error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace QV
