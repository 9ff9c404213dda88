// Build information from the "hotter" answer, and the addresses it hands out.
#include "framework/platform/BuildInfo.h"

#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

using testing::NetFixture;

// Reads "hotter" the way the game's answer handler does.
class HotterReader : public testing::RecordingHandler {
public:
    void ExecuteCommand(NetData& nd, std::string_view data) override {
        if (nd.Command == "hotter") {
            nd.DeSerialize<BuildInfo>(data);
        } else {
            RecordingHandler::ExecuteCommand(nd, data);
        }
    }
};

class BuildInfoTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        CommandDelegate::Delegate = &reader;
    }
    HotterReader reader;
};

TEST_F(BuildInfoTest, HotterRoundTripGivesTheBuildRecord) {
    Send("hotter");
    ASSERT_TRUE(AnswersReach(1));
    ASSERT_EQ(answers[0].status, CallBackStatus::CALL_SUCCESS);
    const auto* info = std::any_cast<BuildInfo>(&answers[0].object);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->InternalGameVersion(), 7);
    EXPECT_EQ(info->CheckVersionUrl(), "http://127.0.0.1/version.json");
    EXPECT_EQ(info->Stronger(), 0);
    EXPECT_EQ(info->AndroidAppUrl(), "");
    const auto envelope = stub.Commands().at(0).envelope;
    EXPECT_EQ(envelope["mData"], nlohmann::ordered_json::object());
    EXPECT_EQ(envelope["mPlayerId"], "");
    EXPECT_EQ(envelope["mAreaId"], "0");
}

TEST_F(BuildInfoTest, MissingFlagsMeanNoForcedUpdateAndNoReview) {
    stub.SetData("hotter", {{"mInternalGameVersion", 3}});
    Send("hotter");
    ASSERT_TRUE(AnswersReach(1));
    const auto* info = std::any_cast<BuildInfo>(&answers[0].object);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->InternalGameVersion(), 3);
    EXPECT_EQ(info->Stronger(), 0);
    EXPECT_EQ(info->Shenhe(), 0);
    EXPECT_EQ(info->CheckVersionUrl(), "");
}

TEST(BuildInfoAddressTest, EachPlatformPicksItsAddressesAndOnlyWebAddressesPass) {
    BuildInfo info;
    info.mCheckVersionUrl = "https://h/v.json";
    info.mCheckVersionAndroidUrl = "https://h/android.json";
    info.mCheckVersionIosUrl = "https://h/ios.json";
    info.mStandaloneAppUrl = "https://h/app";
    info.mAndroidAppUrl = "https://store/android";
    using engine::PlatformKind;
    EXPECT_EQ(info.VersionDocumentUrl(PlatformKind::Android), "https://h/android.json");
    EXPECT_EQ(info.VersionDocumentUrl(PlatformKind::IPhone), "https://h/v.json");  // no iOS app page
    EXPECT_EQ(info.VersionDocumentUrl(PlatformKind::Desktop), "https://h/v.json");
    EXPECT_EQ(info.AppPageUrl(PlatformKind::Android), "https://store/android");
    EXPECT_EQ(info.AppPageUrl(PlatformKind::IPhone), "https://h/app");

    appfw::testing::LogCapture log;
    info.mAndroidAppUrl = "market://details?id=x";
    info.mStandaloneAppUrl = "file:///etc/passwd";
    EXPECT_EQ(info.AppPageUrl(PlatformKind::Android), "");
    EXPECT_EQ(info.AppPageUrl(PlatformKind::Desktop), "");
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace QV
