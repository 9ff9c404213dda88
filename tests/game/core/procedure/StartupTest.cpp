// The start-up road offline: the procedures in order to the home form, the failure dialog of the preload and
// its retry, and the launch settings.
#include <gtest/gtest.h>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "engine/core/Application.h"
#include "engine/scene/Layers.h"
#include "framework/core/PartyProcess.h"
#include "framework/ui/QVUIFormInfo.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/forms/LoadingLayer.h"
#include "game/core/procedure/GameServices.h"
#include "game/core/procedure/ProcedureLaunch.h"
#include "game/core/procedure/StartupTexts.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/StartupTestSupport.h"

namespace QV::Main::testing {
namespace {

using StartupTest = StartupFixture;

TEST_F(StartupTest, OfflineRunGoesThroughEveryProcedureToTheHomeFormWithoutErrors) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    Frames(3);
    // The launch enters and leaves within the first frame.
    EXPECT_TRUE(testsupport::LogCapture::AnyContains(Messages(), "Init sound settings complete."));
    EXPECT_EQ(road, (std::vector<std::string>{"ProcedureSplash", "ProcedureCheckVersion", "ProcedurePreload",
                                              "ProcedureMenu"}));
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
    // One home form, though both the preload and the menu ask for it.
    appfw::UIComponent* ui = GameEntryBase::UI();
    ASSERT_NE(ui, nullptr);
    const auto homes = UIExtension::GetUIForms(*ui, 10001);
    ASSERT_TRUE(homes.has_value());
    EXPECT_EQ(homes->size(), 1u);
    EXPECT_EQ(GameServices::SetUpCount(), 1);
    // Every table is loaded, and the services read them.
    EXPECT_EQ(GameEntryBase::DataTable()->Count(), 15u);
    EXPECT_EQ(GameDataTables::Rows<QVGameInfo>().size(), 29u);
    EXPECT_NE(GameRuningTimeData_Russian::Instance().PlayerData, nullptr);
    EXPECT_TRUE(GameEntryBase::Localization()->HasRawString("Turntablenoweb.dec"));
    // The loading layer hides itself when the home form opens.
    engine::GameObject* layer = engine::GameObject::Find("Builtin/UI/UI Form Instances/LoadingLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->ActiveSelf());
    EXPECT_GT(GameStartup::HomeShownFrame(), 0);
    EXPECT_TRUE(testsupport::LogCapture::AnyContains(Messages(), "start-up: home form shown at frame "));
}

// The start-up boots with the same game wiring as the tests' harness: the game's physics layers and the
// party phase the form opener reads.
TEST_F(StartupTest, BootNamesThePhysicsLayersAndInstallsThePartyQuery) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_GE(engine::Layers::NameToLayer("Table"), 0);
    EXPECT_GE(engine::Layers::NameToLayer("ThroughWall"), 0);
    PartyStateQuery::Install([] {
        PartyStateView view;
        view.NowGameProcess = PartyProcess::MiniMatch;
        return view;
    });
    ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntryBase::UI(), UIExtension::Id::GameEndForm));
    EXPECT_TRUE(GameEntryBase::UI()->IsLoadingUIForm(
        "Assets/GameMain/NResources/UI/GameChessParty/Prefabs/QVPartyGameEndForm.prefab"));
    PartyStateQuery::Uninstall();
}

// A broken file ends in the dialog; the start-up waits there; a retry after the fix reaches the home form.
struct BrokenFile {
    const char* label;
    const char* path;
    const char* brokenText;
};

class PreloadFailureTest : public StartupFixture, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(PreloadFailureTest, FailedLoadAsksToRetryOrQuitAndARetryAfterTheFixGoesHome) {
    const BrokenFile& broken = GetParam();
    const fs::path assets = CopyAssets();
    const fs::path file = assets / broken.path;
    const std::string good = ReadText(file);
    WriteText(file, broken.brokenText);
    ASSERT_NE(Boot({}, assets.string()), nullptr);
    ASSERT_TRUE(RunUntil([] { return !StartupDialog::OpenDialogs().empty(); }));
    Frames(30);
    ConfirmForm_Russian* dialog = OnlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message(), StartupTexts::Get(StartupText::LoadFailed));
    EXPECT_EQ(dialog->Message(), "Some game files could not be loaded.");  // English run
    EXPECT_TRUE(dialog->HasCancelButton());
    EXPECT_FALSE(GameStartup::HomeFormShown());
    EXPECT_FALSE(logs.errors.empty());
    // What a run with no one at the dialog reports before it stops.
    EXPECT_NE(GameStartup::LoadFailure().find(fs::path(broken.path).stem().string()), std::string::npos)
        << GameStartup::LoadFailure();

    WriteText(file, good);
    dialog->OnClick(true);
    EXPECT_EQ(GameStartup::LoadFailure(), "");
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(StartupDialog::OpenDialogs().empty());
    EXPECT_EQ(GameServices::SetUpCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    TableAndDictionary, PreloadFailureTest,
    ::testing::Values(BrokenFile{"table", "DataTables/Txt/UIFormInfo.txt",
                                 "\t10001\tbroken\tUI\t\tHomeForm\tSecond\tmaybe\tfalse\n"},
                      BrokenFile{"dictionary", "Localization/English/Dictionaries/Default.json",
                                 "[{\"Language\": "},
                      BrokenFile{"emptyGameInfo", "DataTables/Txt/GameInfo.txt", ""},
                      BrokenFile{"emptyUIFormInfo", "DataTables/Txt/UIFormInfo.txt", ""},
                      BrokenFile{"onlyCommentsSignInfo", "DataTables/Txt/SignInfo.txt", "#\tId\n#\tint\n"},
                      BrokenFile{"truncatedShopInfo", "DataTables/Txt/ShopInfo.txt", "\t1\tx\t"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StartupTest, QuitOnTheFailureDialogQuitsTheApplication) {
    const fs::path assets = CopyAssets();
    WriteText(assets / "Localization/English/Dictionaries/Default.json", "not json");
    ASSERT_NE(Boot({}, assets.string()), nullptr);
    ASSERT_TRUE(RunUntil([] { return !StartupDialog::OpenDialogs().empty(); }));
    OnlyDialog()->OnClick(false);
    EXPECT_TRUE(h->App().QuitRequested());
}

TEST_F(StartupTest, DuplicateDictionaryKeyIsAWarningThatKeepsTheFirstText) {
    const fs::path assets = CopyAssets();
    WriteText(assets / "Localization/English/Dictionaries/Default.json",
              R"([{"Language":"English","Turntablenoweb.dec":"first","Turntablenoweb.dec":"second"}])");
    ASSERT_NE(Boot({}, assets.string()), nullptr);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(logs.errors.empty());
    EXPECT_TRUE(logs.WarningContains("Turntablenoweb.dec"));
    EXPECT_EQ(GameEntryBase::Localization()->GetString("Turntablenoweb.dec"), "first");
}

TEST_F(StartupTest, StoredLanguageOutsideTheEnumFallsBackToTheCulture) {
    {
        appfw::SettingComponent setting(data / appfw::SettingComponent::kDefaultFileName);
        setting.SetInt("Setting.LanguageNew", 99);
        ASSERT_TRUE(setting.Save());
    }
    engine::DeviceInfo::SetCultureName(std::string("zh-CN"));
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(logs.WarningContains("Setting.LanguageNew holds 99"));
    EXPECT_EQ(GameEntryBase::Localization()->GetLanguage(), appfw::Language::ChineseSimplified);
    EXPECT_EQ(GameEntryBase::Setting()->GetInt("Setting.LanguageNew", 0), 8);
}

TEST_F(StartupTest, FirstPlayIsTrueOnTheFirstLaunchOnly) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(ProcedureLaunch::LastState().IsFirstPlay);
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_FALSE(ProcedureLaunch::LastState().IsFirstPlay);
}

TEST(ProcedureLaunchTest, CultureNamesMapToLanguagesInTableOrder) {
    using appfw::Language;
    const std::pair<const char*, Language> cases[] = {
        {"", Language::English},
        {"pt-BR", Language::PortugueseBrazil},
        {"es-US", Language::English},
        {"zh-CN", Language::ChineseSimplified},
        {"zh-HK", Language::ChineseTraditional},
        {"fr-CIV", Language::French},
        {"de-DE", Language::English},
        {"ru-RU", Language::Russian},
    };
    for (const auto& [culture, language] : cases) {
        EXPECT_EQ(ProcedureLaunch::LanguageOfCulture(culture), language) << culture;
    }
    EXPECT_EQ(ProcedureLaunch::VariantOf(Language::English), "en-us");
    EXPECT_EQ(ProcedureLaunch::VariantOf(Language::Russian), "zh-cn");
}

}  // namespace
}  // namespace QV::Main::testing
