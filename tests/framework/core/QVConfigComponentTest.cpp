// Configuration component: group lookups with and without fallbacks, load type, net-log gate, dictionary
// load.
#include "framework/core/QVConfigComponent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadDictionaryEventArgs.h"
#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"

namespace QV {
namespace {

using appfw::testing::LogCapture;

TEST(QVConfigComponentTest, DefaultsAsConstructed) {
    const QVConfigComponent config;
    EXPECT_EQ(config.ChannelName, "default");
    EXPECT_EQ(config.LoadType, QVLoadType::OnlyTextInEditor);
    EXPECT_EQ(config.VersionName, "1.0.0");
    EXPECT_EQ(config.DataVersion, 1);
    EXPECT_EQ(config.CodeVersion, 1);
    EXPECT_EQ(config.GameId, 1);
    EXPECT_EQ(config.DebugDeviceUniqueID, "DebugDeviceUniqueID");
    EXPECT_EQ(config.OpenIdUniqueIdentifier(), "123456");
    EXPECT_FALSE(config.IsDebugTestUrl);
}

TEST(QVConfigComponentTest, LoadTypeReadsEditorTextAsBytes) {
    const std::pair<QVLoadType, QVLoadType> cases[] = {{QVLoadType::Text, QVLoadType::Text},
                                                       {QVLoadType::Bytes, QVLoadType::Bytes},
                                                       {QVLoadType::OnlyTextInEditor, QVLoadType::Bytes},
                                                       {QVLoadType::Json, QVLoadType::Json}};
    QVConfigComponent config;
    for (const auto& [stored, read] : cases) {
        config.LoadType = stored;
        EXPECT_EQ(config.GetLoadType(), read) << static_cast<int>(stored);
    }
}

TEST(QVConfigComponentTest, MissingKeysReadAsEmptyWhereAllowedAndAreLoggedWhereNot) {
    LogCapture log;
    QVConfigComponent config;
    EXPECT_FALSE(config.CustomBool("nothing"));
    EXPECT_EQ(config.CustomStr("nothing"), "");
    EXPECT_EQ(config.CustomObject("nothing"), nullptr);
    EXPECT_FALSE(config.AdConfigBool("nothing"));
    EXPECT_EQ(config.AdConfigStr("nothing"), "");
    EXPECT_EQ(config.AdConfigObject("BottomBannerNode"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(config.CustomInt("nothing"), 0);
    EXPECT_EQ(config.AdConfigFloat("nothing"), 0.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(QVConfigComponentTest, GroupsAnswerTheirTypedValues) {
    QVConfigComponent config;
    config.CustomDic().Set("IsGM", QVGroup(QVGroup::DataType::Bool, "IsGM", true));
    config.CustomDic().Set("isDebug", QVGroup(QVGroup::DataType::Bool, "isDebug", true));
    config.CustomDic().Set("Count", QVGroup(QVGroup::DataType::Int, "Count", 7));
    config.CustomDic().Set("Speed", QVGroup(QVGroup::DataType::Float, "Speed", 2.5f));
    config.CustomDic().Set("Name", QVGroup(QVGroup::DataType::String, "Name", std::string("x")));
    config.AdConfigDic().Set("Offset",
                             QVGroup(QVGroup::DataType::Vector3, "Offset", engine::Vector3(1, 2, 3)));
    EXPECT_TRUE(config.IsGM());
    EXPECT_TRUE(config.IsDebug());
    EXPECT_FALSE(config.IsLogLocalWriter());
    EXPECT_EQ(config.CustomInt("Count"), 7);
    EXPECT_EQ(config.CustomFloat("Speed"), 2.5f);
    EXPECT_EQ(config.CustomStr("Name"), "x");
    EXPECT_EQ(config.AdConfigVec3("Offset").y, 2.0f);
}

TEST(QVConfigComponentTest, NetLogNeedsTheRegistryFirst) {
    testing::RegistryScope registry;
    QVConfigComponent config;
    testing::FakePlatform platform;
    testing::SetCustomFlag(config, "ShowNetLog", true);
    EXPECT_FALSE(config.IsShowNetLog());
    GameEntryBase::SetQVConfig(&config);
    EXPECT_FALSE(config.IsShowNetLog());
    GameEntryBase::SetPlatformLink(&platform);
    EXPECT_TRUE(config.IsShowNetLog());
    testing::SetCustomFlag(config, "ShowNetLog", false);
    EXPECT_FALSE(config.IsShowNetLog());
    platform.debug = true;
    EXPECT_TRUE(config.IsShowNetLog());
}

TEST(QVConfigComponentTest, DeviceIdentifiers) {
    QVConfigComponent config;
    EXPECT_EQ(config.DeviceUniqueIdentifier().size(), 32u);
    config.SetDeviceUniqueIdentifier("given");
    EXPECT_EQ(config.DebugDeviceUniqueID, "given");
    config.DebugDeviceUniqueID.clear();
    config.SetDeviceUniqueIdentifier("ignored");
    EXPECT_EQ(config.DebugDeviceUniqueID, "DebugDeviceUniqueID");
    config.SetOpenIdUniqueIdentifier("42");
    EXPECT_EQ(config.DebugOpenId, "42");
}

class QVConfigDictionaryTest : public ::testing::Test {
protected:
    static constexpr const char* kPath =
        "Assets/GameMain/NResources/Localization/English/Dictionaries/Default.json";

    void SetUp() override {
        appfw::ReferencePool::ClearAll();
        appfw::GameFramework::Register(&events);
        GameEntryBase::SetEvent(&events);
        GameEntryBase::SetLocalization(&localization);
        GameEntryBase::SetQVConfig(&config);
        localization.SetLanguage(appfw::Language::English);
        localization.SetAssetLoader([this](const std::string& name) -> std::optional<std::string> {
            requested.push_back(name);
            const auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        QVNotification::AddNotification(
            90000, appfw::EventHandler(this, 1, [this](const void*, appfw::GameEventArgs& e) {
                pushed.push_back(QVEventArgs::From(e)->EventType);
            }));
        localization.AddRawString("old", "Old text");
    }
    void TearDown() override {
        events.Shutdown();
        appfw::GameFramework::Unregister(&events);
        appfw::ReferencePool::ClearAll();
    }
    void Complete() {
        localization.Update(0, 0);
        events.Update(0, 0);
    }

    testing::RegistryScope registry;
    appfw::EventComponent events;
    appfw::LocalizationComponent localization;
    QVConfigComponent config;
    std::map<std::string, std::string> files;
    std::vector<std::string> requested;
    std::vector<std::string> pushed;
};

TEST_F(QVConfigDictionaryTest, SuccessReplacesStringsAndAnnouncesTheLanguage) {
    files[kPath] = R"([{"Language":"English","hello":"Hello"}])";
    config.LoadDictionary("Default");
    EXPECT_TRUE(config.IsLoadingDictionary());
    EXPECT_TRUE(localization.HasRawString("old")) << "nothing is removed before the new dictionary is in";
    Complete();
    EXPECT_EQ(requested, (std::vector<std::string>{kPath}));
    EXPECT_FALSE(localization.HasRawString("old"));
    EXPECT_EQ(localization.GetString("hello"), "Hello");
    EXPECT_EQ(pushed, (std::vector<std::string>{"Language"}));
    EXPECT_FALSE(config.IsLoadingDictionary());
    EXPECT_EQ(events.Count(appfw::LoadDictionarySuccessEventArgs::EventId), 0);
    EXPECT_EQ(events.Count(appfw::LoadDictionaryFailureEventArgs::EventId), 0);
}

TEST_F(QVConfigDictionaryTest, FailureKeepsTheOldStringsAndPushesNothing) {
    const struct {
        const char* name;
        std::optional<std::string> content;
    } cases[] = {{"missing file", std::nullopt},
                 {"broken json", std::string(R"([{"Language":"English","a":"A", )")},
                 {"repeated key midway",
                  std::string(R"([{"Language":"English","a":"A"},{"Language":"English","a":"B"}])")}};
    for (const auto& c : cases) {
        LogCapture log;
        files.erase(kPath);
        if (c.content) files[kPath] = *c.content;
        config.LoadDictionary("Default");
        Complete();
        EXPECT_TRUE(localization.HasRawString("old")) << c.name;
        EXPECT_EQ(localization.Count(), 1u) << c.name;
        EXPECT_TRUE(pushed.empty()) << c.name;
        EXPECT_FALSE(config.IsLoadingDictionary()) << c.name;
        bool reported = false;
        for (const auto& line : log.lines) {
            reported =
                reported || line.message.find("Can not load dictionary '" + std::string(kPath) + "' from '" +
                                              kPath + "' with error message '") != std::string::npos;
        }
        EXPECT_TRUE(reported) << c.name;
    }
}

TEST_F(QVConfigDictionaryTest, AnotherLanguageThatFailsToLoadGivesWayToEnglish) {
    constexpr const char* kRussian = "Assets/GameMain/NResources/Localization/Russian/Dictionaries/Default.json";
    const struct {
        const char* name;
        std::optional<std::string> russian;
    } cases[] = {{"missing file", std::nullopt},
                 {"broken json", std::string(R"([{"Language":"Russian","hello":)")}};
    for (const auto& c : cases) {
        LogCapture log;
        files.clear();
        requested.clear();
        pushed.clear();
        files[kPath] = R"([{"Language":"English","hello":"Hello"}])";
        if (c.russian) files[kRussian] = *c.russian;
        localization.SetLanguage(appfw::Language::Russian);
        config.LoadDictionary("Default");
        Complete();
        Complete();
        EXPECT_EQ(localization.GetLanguage(), appfw::Language::English) << c.name;
        EXPECT_EQ(localization.GetString("hello"), "Hello") << c.name;
        EXPECT_EQ(requested, (std::vector<std::string>{kRussian, kPath})) << c.name;
        EXPECT_EQ(pushed, std::vector<std::string>{"Language"}) << c.name;
        EXPECT_FALSE(config.IsLoadingDictionary()) << c.name;
        bool named = false;
        for (const auto& line : log.lines) {
            named = named || (line.type == engine::LogType::Error &&
                              line.message.find(std::string(kRussian) + "' of language 'Russian'") !=
                                  std::string::npos);
        }
        EXPECT_TRUE(named) << c.name;
    }

    // English itself failing is not retried: the old strings stay.
    files.clear();
    requested.clear();
    config.LoadDictionary("Default");
    Complete();
    Complete();
    EXPECT_EQ(requested, std::vector<std::string>{kPath});
    EXPECT_EQ(localization.GetString("hello"), "Hello");
}

// The start-up's own parser: "key=value" lines, and a device language other than English.
class LineDictionaryHelper final : public appfw::LocalizationHelper {
public:
    using appfw::LocalizationHelper::ParseData;
    appfw::Language SystemLanguage() const override { return appfw::Language::ChineseSimplified; }
    bool ParseData(appfw::LocalizationComponent& localization, std::string_view text,
                   const std::any&) override {
        ++parses;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            const std::string_view line = text.substr(0, end);
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos) return false;
            localization.AddRawString(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
        return true;
    }
    int parses = 0;
};

TEST_F(QVConfigDictionaryTest, LoadingKeepsTheInstalledParserAndDeviceLanguage) {
    auto owned = std::make_unique<LineDictionaryHelper>();
    LineDictionaryHelper* installed = owned.get();
    localization.SetHelper(std::move(owned));
    files[kPath] = "hello=Hello\nbye=Bye";
    for (int load = 0; load < 2; ++load) {
        config.LoadDictionary("Default");
        Complete();
        EXPECT_EQ(localization.GetString("hello"), "Hello") << load;
        EXPECT_FALSE(localization.HasRawString("old")) << load;
        EXPECT_EQ(localization.SystemLanguage(), appfw::Language::ChineseSimplified) << load;
    }
    EXPECT_EQ(installed->parses, 4) << "each load parses into the scratch copy, then for real";
    EXPECT_EQ(pushed, (std::vector<std::string>{"Language", "Language"}));

    // A broken dictionary in the installed form still leaves the loaded strings.
    LogCapture log;
    files[kPath] = "no equals sign";
    config.LoadDictionary("Default");
    Complete();
    EXPECT_EQ(localization.GetString("bye"), "Bye");
    EXPECT_EQ(localization.Count(), 2u);

    // Reads for other callers go to the installed parser as they are.
    EXPECT_TRUE(localization.ParseData("extra=Extra"));
    EXPECT_EQ(localization.GetString("extra"), "Extra");
    EXPECT_EQ(localization.Count(), 3u);
}

TEST_F(QVConfigDictionaryTest, AConfigurationGoneWhileLoadingLeavesTheHub) {
    files[kPath] = R"([{"Language":"English","hello":"Hello"}])";
    auto gone = std::make_unique<QVConfigComponent>();
    gone->LoadDictionary("Default");
    EXPECT_EQ(events.Count(appfw::LoadDictionarySuccessEventArgs::EventId), 1);
    gone.reset();
    EXPECT_EQ(events.Count(appfw::LoadDictionarySuccessEventArgs::EventId), 0);
    EXPECT_EQ(events.Count(appfw::LoadDictionaryFailureEventArgs::EventId), 0);
    Complete();  // the answer reaches no destroyed component
    EXPECT_TRUE(pushed.empty());
}

TEST_F(QVConfigDictionaryTest, EventsOfOtherLoadsAreIgnored) {
    config.LoadDictionary("Default");
    events.FireNow(this, appfw::LoadDictionarySuccessEventArgs::Create("Other.json", std::any(5)));
    events.FireNow(this, appfw::LoadDictionaryFailureEventArgs::Create("Other.json", "no", std::any()));
    EXPECT_TRUE(pushed.empty());
    EXPECT_TRUE(config.IsLoadingDictionary());
    EXPECT_EQ(events.Count(appfw::LoadDictionarySuccessEventArgs::EventId), 1);
    EXPECT_EQ(events.Count(appfw::LoadDictionaryFailureEventArgs::EventId), 1);
}

TEST_F(QVConfigDictionaryTest, SetLanguageReloadsDefaultInTheNewLanguage) {
    files["Assets/GameMain/NResources/Localization/French/Dictionaries/Default.json"] =
        R"([{"Language":"French","hello":"Bonjour"}])";
    GameEntryBase::SetLanguage(appfw::Language::French);
    Complete();
    EXPECT_EQ(localization.GetString("hello"), "Bonjour");
    EXPECT_EQ(pushed, (std::vector<std::string>{"Language"}));
}

}  // namespace
}  // namespace QV
