// Request records: index counter, envelope bytes and key order, escaping, the request body's wire form.
#include "framework/platform/NetData.h"

#include <gtest/gtest.h>

#include <vector>

#include "appfw/utility/Base64.h"
#include "appfw/utility/Gzip.h"
#include "engine/net/FormEscape.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/platform/NetAnswer.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/RecordingJavaBridge.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

// Checks the request record from its creation to the bytes that are sent. A record takes an index,
// a channel and a time when made; Serialize then combines these with the static player and area
// ids and the configured game id into the envelope. RequestBody compresses that envelope and
// FormEscape prepares it for the wire, and two tests undo these steps to get the input back. The
// fixture freezes the game clock and registers a configuration with known values so that whole
// texts can be compared.
class NetDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = engine::GameObject::Create("Config")->AddComponent<QVConfigComponent>();
        config->ChannelName = "desktop";
        config->GameId = 42;
        GameEntryBase::SetQVConfig(config);
        // These ids are static and shared by all records, so a value left by another test would
        // change the exact envelope text.
        NetData::PlayerId.clear();
        NetData::AreaId = 0;
        SetClock(1'700'000'000'000);
    }
    void TearDown() override {
        // The frozen clock is global too, so it has to be released before the next suite runs.
        testing::RestoreGameClock();
        NetData::PlayerId.clear();
    }
    static void SetClock(std::int64_t ms) {
        testing::FreezeGameClock(ms);
    }

    testsupport::Headless h;
    testing::RegistryScope registry;
    QVConfigComponent* config = nullptr;
};

TEST_F(NetDataTest, EachRecordTakesTheNextIndexAndSendsItAsText) {
    NetData first("hotter");
    NetData second("hotter");
    // Indexes are compared with each other and never with a fixed number, because the counter is
    // shared and earlier tests may have advanced it.
    EXPECT_EQ(second.Index, first.Index + 1);
    EXPECT_EQ(NetData::PeekNextIndex(), second.Index + 1);
    const auto envelope = nlohmann::json::parse(second.Serialize());
    EXPECT_EQ(envelope["mTimestamp"], std::to_string(second.Index));
}

TEST_F(NetDataTest, EnvelopeHasTheFixedKeyOrderAndBareMembers) {
    NetData record("hotter");
    // Overwriting the index makes mTimestamp predictable. Despite its name that member carries the
    // index, not a time. The area id is sent as the text "0", while the game id is the bare number
    // 42 and the empty payload is a bare {}.
    record.Index = 3;
    const std::string text = record.Serialize();
    const std::string device = config->DeviceUniqueIdentifier();
    EXPECT_EQ(text, "{\"mCommand\":\"hotter\",\"mTimestamp\":\"3\",\"mChannelId\":\"desktop\",\"mData\":{},"
                    "\"mDeviceId\":\"" + device + "\",\"mPlayerId\":\"\",\"mAreaId\":\"0\",\"mVersion\":\"" +
                    h.App().Info().version + "\",\"mGameId\":42}");
}

TEST_F(NetDataTest, ChannelIsTheFacadesWhenOneIsRegistered) {
    EXPECT_EQ(NetData("hotter").ChannelId, "desktop") << "no facade: the configured channel";
    RecordingJavaBridge bridge;
    bridge.SetAnswer("getChannel", std::string("gp_store"));
    PlatformComponentBase::SetJavaBridge(&bridge);
    auto* facade = engine::GameObject::Create("Platform")->AddComponent<PlatformComponentBase>();
    GameEntryBase::SetPlatform(facade);
    // The channel is fixed when the record is constructed, so a new record is needed to see the
    // facade's answer; the bridge's last call confirms where it came from.
    EXPECT_EQ(NetData("hotter").ChannelId, "gp_store");
    ASSERT_NE(bridge.Last(), nullptr);
    EXPECT_EQ(bridge.Last()->method, "getChannel");
    engine::GameObject::Destroy(&facade->gameObject());
    // Destruction takes effect with the frame, so the registry is checked for null only after one
    // has run.
    h.Frame();
    // The bridge is a local variable while the pointer to it is static, so the pointer must be
    // cleared before the test returns.
    PlatformComponentBase::SetJavaBridge(nullptr);
    EXPECT_EQ(GameEntryBase::Platform(), nullptr);
    EXPECT_EQ(NetData("hotter").ChannelId, "desktop");
}

TEST_F(NetDataTest, GameIdZeroTakesTheConfiguredOne) {
    // Only zero means unset and is replaced by the configured 42. Other values go out as they are,
    // even a negative one such as -3.
    const std::pair<std::int32_t, int> cases[] = {{0, 42}, {7, 7}, {-3, -3}};
    for (const auto& [own, sent] : cases) {
        NetData record("properties");
        record.GameId = own;
        EXPECT_EQ(nlohmann::json::parse(record.Serialize())["mGameId"], sent) << own;
    }
}

TEST_F(NetDataTest, PayloadIsInsertedBareOrAsItsOwnText) {
    NetData json("findMail", nlohmann::ordered_json{{"b", 1}, {"a", "x"}});
    EXPECT_NE(json.Serialize().find("\"mData\":{\"b\":1,\"a\":\"x\"},"), std::string::npos);

    // The payload here is a JSON string whose content is itself JSON. It goes in as that content,
    // giving [1,2] and not the quoted "[1,2]".
    NetData text("findMail", nlohmann::ordered_json("[1,2]"), {}, false, true, false);
    EXPECT_NE(text.Serialize().find("\"mData\":[1,2],"), std::string::npos);

    NetData outside("CheckConnectService", nlohmann::ordered_json{{"q", 1}});
    // A record for an outside address sends only its payload, without command, ids or any other
    // envelope member.
    outside.ThirdPartyUrl = true;
    EXPECT_EQ(outside.Serialize(), "{\"q\":1}");
}

TEST_F(NetDataTest, QuotesAndBackslashesInIdsKeepTheEnvelopeValidJson) {
    NetData::PlayerId = "pl\"ay\\er";
    NetData::AreaId = 12;
    NetData record("time");
    // Parsing with exceptions turned off gives a discarded value on bad JSON, so a badly escaped
    // id fails the is_object check below instead of throwing.
    const auto envelope = nlohmann::json::parse(record.Serialize(), nullptr, false);
    ASSERT_TRUE(envelope.is_object());
    EXPECT_EQ(envelope["mPlayerId"], "pl\"ay\\er");
    EXPECT_EQ(envelope["mAreaId"], "12");
}

TEST_F(NetDataTest, PreparedTextAndQueuedRecords) {
    NetData prepared("hotter");
    // Text prepared in advance is returned untouched, and the record keeps its creation time even
    // though the clock moves on by 9 seconds before Serialize is called.
    prepared.SerializedStr = "exact body";
    const std::int64_t made = prepared.Time;
    SetClock(1'700'000'009'000);
    EXPECT_EQ(prepared.Serialize(), "exact body");
    EXPECT_EQ(prepared.Time, made);

    NetData queued("hotter", std::nullopt, {}, true);
    // A record created as queued serialises to nothing. It was made after the clock moved, so its
    // time is the later one.
    EXPECT_EQ(queued.Serialize(), "");
    EXPECT_EQ(queued.Time, 1'700'000'009'000);
}

TEST_F(NetDataTest, SerialisingRefreshesTheTime) {
    NetData record("hotter");
    EXPECT_EQ(record.Time, 1'700'000'000'000);
    SetClock(1'700'000'000'250);
    // Called only for its side effect: building the envelope stamps the record again, here 250 ms
    // after its creation.
    record.Serialize();
    EXPECT_EQ(record.Time, 1'700'000'000'250);
    // The stamp is the game clock's, so a server time reading moves it too.
    QVTimeUtils::SetNetTimeMillis(1'800'000'000'000);
    EXPECT_EQ(NetData("hotter").Time, 1'800'000'000'000);
}

TEST_F(NetDataTest, RequestBodyRoundTripsThroughBase64AndGzipWithTheFixedHeaderTime) {
    NetData record("hotter");
    const std::string envelope = record.Serialize();
    const std::string body = NetAnswer::RequestBody(envelope);
    ASSERT_EQ(body.rfind("requestMsg=", 0), 0u);
    std::vector<std::uint8_t> compressed;
    // The prefix requestMsg= is 11 characters long, so the Base64 text starts at index 11.
    ASSERT_TRUE(appfw::Base64::Decode(body.substr(11), compressed));
    // A gzip header is 10 bytes long, which makes the reads below valid. Bytes 0 and 1 are the
    // gzip signature and bytes 4 to 7 are the header's time field, which must hold these fixed
    // values whatever the clock says.
    ASSERT_GE(compressed.size(), 10u);
    EXPECT_EQ(compressed[0], 0x1f);
    EXPECT_EQ(compressed[1], 0x8b);
    EXPECT_EQ((std::vector<std::uint8_t>(compressed.begin() + 4, compressed.begin() + 8)),
              (std::vector<std::uint8_t>{0x19, 0x86, 0x02, 0x20}));
    std::vector<std::uint8_t> plain;
    ASSERT_TRUE(appfw::Gzip::Decompress(compressed, plain));
    EXPECT_EQ(std::string(plain.begin(), plain.end()), envelope);
}

TEST_F(NetDataTest, FormEscapedBodyCarriesNoRawBase64Punctuation) {
    const std::string body = NetAnswer::RequestBody(NetData("hotter").Serialize());
    const std::string escaped = engine::FormEscape::Escape(body);
    // The equals sign after the name is escaped as well, and in lower-case hex, so the body starts
    // with %3d and neither a bare = nor %3D.
    ASSERT_EQ(escaped.rfind("requestMsg%3d", 0), 0u);
    EXPECT_EQ(escaped.find_first_of("+/="), std::string::npos);
    // Undo the three escapes Base64 text can need and the body comes back.
    std::string undone;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '%') {
            const std::string code = escaped.substr(i + 1, 2);
            // Any code other than 2b and 2f is read as an equals sign; the check on the next line
            // catches a code that is none of the three.
            undone += code == "2b" ? '+' : code == "2f" ? '/' : '=';
            EXPECT_TRUE(code == "2b" || code == "2f" || code == "3d") << code;
            // Skips the two hex digits; the loop's own increment steps over the percent sign.
            i += 2;
        } else {
            undone += escaped[i];
        }
    }
    EXPECT_EQ(undone, body);
}

TEST_F(NetDataTest, DeSerializeFillsResponseDataOnlyFromText) {
    NetData record("time");
    record.ResponseData = std::string("kept");
    // Empty text must leave an earlier value in place, so a record does not lose its data when an
    // answer has no content.
    record.DeSerialize<nlohmann::json>("");
    EXPECT_EQ(std::any_cast<std::string>(record.ResponseData), "kept");
    record.DeSerialize<nlohmann::json>("{\"mValue\":\"now\"}");
    // any_cast needs the exact stored type, so this also shows that the string was replaced by a
    // parsed JSON value.
    EXPECT_EQ(std::any_cast<nlohmann::json>(record.ResponseData)["mValue"], "now");
}

}  // namespace
}  // namespace QV
