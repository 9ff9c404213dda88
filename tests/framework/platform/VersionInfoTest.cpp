// The version document: read from the loopback host, refused when it is not an object, its update address
// checked.
#include "framework/platform/VersionInfo.h"

#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

using testing::NetFixture;

class VersionInfoTest : public NetFixture {};

TEST_F(VersionInfoTest, DocumentFetchedFromTheHostIsRead) {
    stub.SetVersionDocument(R"({"ForceGameUpdate":false,"LatestGameVersion":"1.2.0","InternalResourceVersion":12,
        "GameUpdateUrl":"http://127.0.0.1/res","VersionListLength":100,"VersionListHashCode":-5,
        "VersionListZipLength":60,"VersionListZipHashCode":77})");
    std::string body;
    bool done = false;
    NetService::Instance().CustomRequest(std::make_shared<CustomWebRequest>(
        stub.Url("/version.json"),
        [&](const appfw::WebRequestSuccessEventArgs& e) {
            body.assign(e.webResponseBytes.begin(), e.webResponseBytes.end());
            done = true;
        },
        [&](const appfw::WebRequestFailureEventArgs&) { done = true; }));
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    const auto info = VersionInfo::Parse(body);
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->ForceGameUpdate);
    EXPECT_EQ(info->LatestGameVersion, "1.2.0");
    EXPECT_EQ(info->InternalResourceVersion, 12);
    EXPECT_EQ(info->VersionListHashCode, -5);
    EXPECT_EQ(info->VersionListZipHashCode, 77);
    EXPECT_EQ(info->InternalGameVersion, "");
    EXPECT_EQ(info->UpdateUrl(), "http://127.0.0.1/res");
}

TEST(VersionInfoParseTest, DocumentsThatAreNotObjectsOrAreMistypedGiveNothing) {
    appfw::testing::LogCapture log;
    for (const char* text : {"", "[]", "\"x\"", "<html/>", R"({"InternalResourceVersion":"twelve"})"}) {
        EXPECT_FALSE(VersionInfo::Parse(text).has_value()) << text;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 5);
}

TEST(VersionInfoParseTest, UpdateAddressMustBeAWebAddress) {
    appfw::testing::LogCapture log;
    VersionInfo info;
    info.GameUpdateUrl = "smb://share/res";
    EXPECT_EQ(info.UpdateUrl(), "");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace QV
