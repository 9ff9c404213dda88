// The framework's start-up call wires the clock's stamps, the log hook, the awaitable handlers, the notch
// question and the sprite-cache hooks.
#include "framework/platform/FrameworkStartup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "appfw/event/DownloadEventArgs.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadSceneEventArgs.h"
#include "appfw/event/WebRequestEventArgs.h"
#include "appfw/setting/SettingComponent.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "framework/core/AwaitableExtension.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVLogHelper.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/ui/UGuiFormBase.h"
#include "framework/ui/UIUtils.h"
#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

namespace fs = std::filesystem;

// Records what reaches crash reporting.
class RecordingFacade : public PlatformComponentBase {
    ENGINE_COMPONENT_NOCOPY(RecordingFacade)
public:
    void RecordCustomException(std::string_view kind, std::string_view message, std::string_view) override {
        reported.push_back(std::string(kind) + ": " + std::string(message));
    }
    std::vector<std::string> reported;
};

class Entry final : public GameEntryBase {
    ENGINE_COMPONENT_NOCOPY(Entry)
};

class FrameworkStartupTest : public ::testing::Test, public testing::FacadeFixture<RecordingFacade> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("qv-startup-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        setting = std::make_unique<appfw::SettingComponent>(folder / "GameFrameworkSetting.dat");
        GameEntryBase::SetEvent(&events);
        GameEntryBase::SetSetting(setting.get());
        QVDictionaryData::ResetInstance();
        // What the start-up replaces: no stamp store, no notch answer, no sprite hooks, no log hook.
        QVTimeUtils::SetStampStore({});
        UGuiFormBase::SetNotchQuery({});
        GameEntryBase::SetSpriteCacheHooks({});
        UIUtils::UnhookAtlasRequests();
        engine::Log::SetHook({});
    }
    void TearDown() override {
        engine::Log::SetHook({});
        UIUtils::UnhookAtlasRequests();
        AwaitableExtension::UnsubscribeHandlers(events);
        UGuiFormBase::SetNotchQuery({});
        QVTimeUtils::SetStampStore({});
        QVDictionaryData::ResetInstance();
        GameEntryBase::SetSetting(nullptr);
        events.Shutdown();
        fs::remove_all(folder);
    }

    appfw::EventComponent events;
    std::unique_ptr<appfw::SettingComponent> setting;
    fs::path folder;
};

TEST_F(FrameworkStartupTest, OneCallWiresEveryService) {
    StartFrameworkServices();

    // InstallCoreServices: the clock's stamps live in the key-value store.
    QVTimeUtils::SetDayTime("StartupStamp");
    ASSERT_NE(QVDictionaryData::Instance(), nullptr);
    EXPECT_NE(QVDictionaryData::Instance()->GetDictionary("StartupStamp"), nullptr);

    // LogMessageReceived: an error reaches crash reporting.
    engine::Log::Error("Boom: it broke");
    ASSERT_EQ(facade->reported.size(), 1u);
    EXPECT_EQ(facade->reported[0], "Boom: it broke");

    // SubscribeHandlers: every completion handler is on the event component.
    EXPECT_TRUE(events.Check(appfw::LoadSceneSuccessEventArgs::EventId,
                             appfw::EventHandler::Free<&AwaitableExtension::OnLoadSceneSuccess>()));
    EXPECT_TRUE(events.Check(appfw::WebRequestFailureEventArgs::EventId,
                             appfw::EventHandler::Free<&AwaitableExtension::OnWebRequestFailure>()));
    EXPECT_TRUE(events.Check(appfw::DownloadSuccessEventArgs::EventId,
                             appfw::EventHandler::Free<&AwaitableExtension::OnDownloadSuccess>()));

    // The notch question goes to the platform facade.
    EXPECT_FALSE(UGuiFormBase::ScreenHasNotch());
    bridge.SetAnswer("isIphoneX", true);
    EXPECT_TRUE(UGuiFormBase::ScreenHasNotch());

    // The sprite-cache hooks: atlas requests are served by the cache, and the entry's disable unhooks them.
    EXPECT_TRUE(engine::SpriteAtlasLibrary::Current().RequestAtlas("Common", [](auto) {}));
    auto* entry = engine::GameObject::Create("Entry")->AddComponent<Entry>();
    entry->SetEnabled(false);
    EXPECT_FALSE(engine::SpriteAtlasLibrary::Current().RequestAtlas("Common", [](auto) {}));
    entry->SetEnabled(true);
    EXPECT_TRUE(engine::SpriteAtlasLibrary::Current().RequestAtlas("Common", [](auto) {}));
    UIUtils::CleanCache();
}

TEST_F(FrameworkStartupTest, CallingAgainAddsNothingTwice) {
    StartFrameworkServices();
    StartFrameworkServices();
    EXPECT_EQ(events.Count(appfw::LoadSceneSuccessEventArgs::EventId), 1);
    engine::Log::Error("Boom: once");
    EXPECT_EQ(facade->reported.size(), 1u);
    UIUtils::CleanCache();
}

}  // namespace
}  // namespace QV
