// The version check and the resource update against the loopback game server: the whole road with one failed
// step that retries, every step failing into the retry dialog, a failing group, and a forced update.
#include <atomic>
#include <cstdio>

#include <gtest/gtest.h>

#include "appfw/resource/VersionList.h"
#include "appfw/setting/SettingComponent.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/procedure/ProcedureCheckVersion.h"
#include "game/core/procedure/ProcedureUpdateResource.h"
#include "tests/game/core/StartupTestSupport.h"
#include "tests/support/GameServerStub.h"

namespace QV::Main::testing {
namespace {

using test::GameServerStub;

std::uint32_t Crc(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return appfw::VersionList::Crc32(bytes);
}

std::string Hex8(std::uint32_t value) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", value);
    return buffer;
}

appfw::ResourceInfo Resource(const std::string& name, const std::string& content, const std::string& group) {
    appfw::ResourceInfo info;
    info.name = name;
    info.length = static_cast<std::int64_t>(content.size());
    info.crc32 = Crc(content);
    info.zipLength = info.length;
    info.zipCrc32 = info.crc32;
    info.groups = {group};
    return info;
}

class VersionCheckTest : public StartupFixture {
protected:
    static constexpr const char* kPrefix = "1_0_0_7/Windows64/";

    void SetUp() override {
        StartupFixture::SetUp();
        // The version document fails as often as told, then answers.
        stub.Http().Get("/flaky/version.json", [this](const httplib::Request&, httplib::Response& response) {
            if (documentFailures.fetch_sub(1) > 0) {
                response.status = 500;
                return;
            }
            response.set_content(document, "application/json");
        });
        ASSERT_TRUE(stub.Start());
        nlohmann::ordered_json hotter = {{"mGameVersion", "1.0.0"},
                                         {"mInternalGameVersion", 7},
                                         {"mCheckVersionUrl", stub.Url("/flaky/version.json")},
                                         {"mStandaloneAppUrl", "https://example.invalid/app"},
                                         {"mStronger", 0},
                                         {"mShenhe", 0}};
        stub.SetData("hotter", hotter);

        appfw::VersionList list;
        list.internalResourceVersion = 7;
        list.Set(Resource("Text/Click.txt", "click", "Base"));
        list.Set(Resource("Text/Theme.txt", "theme tune", "Music"));
        const std::string listText = list.Serialize();
        stub.SetResource(std::string(kPrefix) + "ResourceVersion." + Hex8(Crc(listText)) + ".json", listText);
        stub.SetResource(std::string(kPrefix) + "Text/Click.txt", "click");
        stub.SetResource(std::string(kPrefix) + "Text/Theme.txt", "theme tune");
        nlohmann::ordered_json doc = {{"ForceGameUpdate", false},
                                      {"LatestGameVersion", "1.0.0"},
                                      {"InternalGameVersion", "7"},
                                      {"InternalResourceVersion", 7},
                                      {"GameUpdateUrl", stub.Url("/res/")},
                                      {"VersionListLength", listText.size()},
                                      {"VersionListHashCode", static_cast<std::int32_t>(Crc(listText))},
                                      {"VersionListZipLength", listText.size()},
                                      {"VersionListZipHashCode", static_cast<std::int32_t>(Crc(listText))}};
        document = doc.dump();
    }
    void TearDown() override {
        stub.Release();
        StartupFixture::TearDown();
        PlatformComponent::SetUrlOpener({});
    }

    ProcedureCheckVersion* CheckVersion() const {
        return GameEntryBase::Procedure()->GetProcedure<ProcedureCheckVersion>();
    }
    std::size_t HotterCount() const {
        std::size_t count = 0;
        for (const auto& command : stub.Commands()) count += command.command == "hotter" ? 1 : 0;
        return count;
    }
    bool DialogShown() {
        return RunUntil([] { return !StartupDialog::OpenDialogs().empty(); });
    }

    GameServerStub stub;
    std::string document;
    std::atomic<int> documentFailures{0};
};

TEST_F(VersionCheckTest, ServerRoadChecksTheVersionUpdatesBothGroupsAndGoesHomeAfterOneRetriedStep) {
    documentFailures = 1;
    ASSERT_NE(Boot(stub.ServerUrl()), nullptr);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(road,
              (std::vector<std::string>{"ProcedureSplash", "ProcedureCheckVersion", "ProcedureUpdateResource",
                                        "ProcedurePreload", "ProcedureMenu"}));
    EXPECT_EQ(HotterCount(), 1u);
    EXPECT_TRUE(logs.WarningContains("Check version failure"));
    EXPECT_EQ(CheckVersion()->RetryTime(ProcedureCheckVersion::Step::VersionDocument), 0);
    EXPECT_EQ(ProcedureCheckVersion::CurResVersion(), "1_0_0_7");
    EXPECT_EQ(GameEntryBase::Setting()->GetInt("ResourceVersion", 0), 7);
    // Both groups were downloaded into the read-write folder.
    const fs::path rw = engine::Paths::ReadWritePath();
    EXPECT_EQ(ReadText(rw / "Text/Click.txt"), "click");
    EXPECT_EQ(ReadText(rw / "Text/Theme.txt"), "theme tune");
    EXPECT_TRUE(StartupDialog::OpenDialogs().empty());
    for (const std::string& error : logs.errors) ADD_FAILURE() << error;
}

TEST_F(VersionCheckTest, EveryBuildInfoRequestFailingShowsTheRetryDialogAndItsClickStartsAgain) {
    stub.SetMode("hotter", GameServerStub::Mode::HttpError);
    ASSERT_NE(Boot(stub.ServerUrl()), nullptr);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(HotterCount(), 4u);  // the first try and three of its own
    ConfirmForm_Russian* dialog = OnlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message(), "Network error: could not get the update settings.");
    EXPECT_FALSE(dialog->HasCancelButton());
    Frames(30);
    EXPECT_EQ(HotterCount(), 4u);  // waits for the player

    dialog->OnClick(true);
    ASSERT_TRUE(RunUntil([this] { return HotterCount() >= 8u && !StartupDialog::OpenDialogs().empty(); }));
    EXPECT_EQ(HotterCount(), 8u);
    EXPECT_FALSE(GameStartup::HomeFormShown());
}

TEST_F(VersionCheckTest, VersionDocumentAlwaysFailingAsksAfterThreeRetriesAndCountsAgainAfterTheClick) {
    documentFailures = 1000;
    ASSERT_NE(Boot(stub.ServerUrl()), nullptr);
    ASSERT_TRUE(DialogShown());
    ConfirmForm_Russian* dialog = OnlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message(), "Network error: could not get the resource settings.");
    const int before = documentFailures.load();
    EXPECT_EQ(1000 - before, 4);
    dialog->OnClick(true);
    ASSERT_TRUE(DialogShown());
    // Three retries again after the click, not a dialog at once.
    EXPECT_EQ(before - documentFailures.load(), 4);
}

TEST_F(VersionCheckTest, DocumentWithoutAWebUpdateAddressAsksOnceWithoutFetchingItAgain) {
    for (const char* address : {"", "ftp://example.invalid/res/", "file:///tmp/res/", "res/"}) {
        SCOPED_TRACE(address);
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(document);
        doc["GameUpdateUrl"] = address;
        document = doc.dump();
        documentFailures = 0;
        ASSERT_NE(Boot(stub.ServerUrl()), nullptr);
        ASSERT_TRUE(DialogShown());
        ConfirmForm_Russian* dialog = OnlyDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Message(), "Network error: could not get the resource settings.");
        Frames(400);
        EXPECT_EQ(-documentFailures.load(), 1);  // fetched once, then waits for the player
        EXPECT_EQ(StartupDialog::OpenDialogs().size(), 1u);
        EXPECT_TRUE(logs.ErrorContains("no usable update address"));
        dialog->OnClick(true);
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(-documentFailures.load(), 2);
        EXPECT_FALSE(GameStartup::HomeFormShown());
    }
}

TEST_F(VersionCheckTest, HotterAnswerWithoutBuildInformationFailsTheStepWithALoggedError) {
    stub.SetData("hotter", nlohmann::ordered_json::object());
    ASSERT_NE(Boot(stub.ServerUrl()), nullptr);
    ASSERT_TRUE(DialogShown());
    EXPECT_TRUE(logs.ErrorContains("carries no build information"));
    EXPECT_EQ(HotterCount(), 4u);
}

TEST_F(VersionCheckTest, FailingBaseGroupRestartsThreeTimesThenAsksAndItsPartialLengthNoLongerCounts) {
    stub.SetResource(std::string(kPrefix) + "Text/Click.txt", "not what the list says");
    ASSERT_NE(Boot(stub.ServerUrl()), nullptr);
    ASSERT_TRUE(DialogShown());
    ConfirmForm_Russian* dialog = OnlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message(), "The network is poor.");
    ProcedureUpdateResource* update = GameEntryBase::Procedure()->GetProcedure<ProcedureUpdateResource>();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->CurrentLength(), 0);
    EXPECT_NE(update->Form(), nullptr);
    EXPECT_TRUE(logs.ErrorContains("Update resource group 'Base' complete with errors."));

    // Fixed on the server: the player's retry goes on to the home form.
    stub.SetResource(std::string(kPrefix) + "Text/Click.txt", "click");
    dialog->OnClick(true);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(update->Form(), nullptr);
}

TEST_F(VersionCheckTest, ForcedUpdateAsksThenOpensOnlyAWebPageAndQuits) {
    std::vector<std::string> opened;
    PlatformComponent::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(document);
    doc["ForceGameUpdate"] = true;
    document = doc.dump();
    ASSERT_NE(Boot(stub.ServerUrl()), nullptr);
    ASSERT_TRUE(DialogShown());
    EXPECT_TRUE(opened.empty());  // never without the player's word
    ConfirmForm_Russian* dialog = OnlyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->HasCancelButton());
    dialog->OnClick(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/app"}));
    EXPECT_TRUE(h->App().QuitRequested());
}

TEST(PlatformComponentUrlTest, UpdatePageMustBeAWebAddressAndIsLoggedByHostOnly) {
    testsupport::LogCapture logs;
    std::vector<std::string> opened;
    PlatformComponent::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    PlatformComponent platform;
    EXPECT_FALSE(platform.OpenAppPage("file:///etc/passwd"));
    EXPECT_FALSE(platform.OpenAppPage("javascript:alert(1)"));
    EXPECT_TRUE(platform.OpenAppPage("https://user:secret@store.example/app?id=42"));
    EXPECT_EQ(opened.size(), 1u);
    for (const auto& line : logs.lines)
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
    EXPECT_EQ(PlatformComponent::HostOf("https://user:secret@store.example:8443/app?id=42"),
              "store.example:8443");
    PlatformComponent::SetUrlOpener({});
}

}  // namespace
}  // namespace QV::Main::testing
