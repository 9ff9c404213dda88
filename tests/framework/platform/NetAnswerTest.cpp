// Answer forms: wrapping, the transport's own answers, routing members, and bodies that fail to decode.
#include "framework/platform/NetAnswer.h"

#include <gtest/gtest.h>

#include "appfw/utility/Base64.h"
#include "appfw/utility/Gzip.h"
#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

// Checks how NetAnswer builds answer texts and how it reads them back. Wrap adds the responseMsg
// envelope, Read turns enveloped text into a Reading with key, data and error code, and DecodeBody
// runs the whole path from a Base64 and gzip body to wrapped text plus its Reading. CompressString
// produces the bodies for that last path, and Bytes turns them into the byte vector that
// DecodeBody takes. Most tests are tables that pair an input with its exact result.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(NetAnswerTest, WrapsOnlyTextsWithoutResponseMsgAnywhere) {
    // The decision is a case-sensitive search through the whole text, not a look at the top-level
    // keys. So {"a":"responseMsg"} stays unwrapped because the word occurs in a value, while
    // ResponseMsg with a capital does get wrapped.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"mCommand\":\"x\"}", "{\"responseMsg\":{\"mCommand\":\"x\"}}"},
        {"{\"responseMsg\":{}}", "{\"responseMsg\":{}}"},
        {"{\"a\":\"responseMsg\"}", "{\"a\":\"responseMsg\"}"},
        {"{\"ResponseMsg\":1}", "{\"responseMsg\":{\"ResponseMsg\":1}}"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(NetAnswer::Wrap(in), out) << in;
}

TEST(NetAnswerTest, MadeUpAnswersHaveTheirExactText) {
    // The text is compared character by character, including the space before each of the last two
    // closing braces. Reading it back below shows that it is also a valid answer, with key
    // hotter_3 and code -404.
    EXPECT_EQ(NetAnswer::FailureAnswer("hotter", "3"),
              "{\"responseMsg\":{\"mCommand\":\"hotter\",\"mTimestamp\":\"3\",\"mData\":{\"mError\":-404} } }");
    EXPECT_EQ(NetAnswer::OutsideSuccessAnswer("CheckConnectService", "9"),
              "{\"responseMsg\":{\"mCommand\":\"CheckConnectService\",\"mTimestamp\":\"9\","
              "\"mData\":{\"mValue\":\"\"} } }");
    const auto reading = NetAnswer::Read(NetAnswer::FailureAnswer("hotter", "3"));
    EXPECT_TRUE(reading.parsed);
    EXPECT_EQ(reading.Key(), "hotter_3");
    EXPECT_EQ(reading.errorCode, -404);
}

TEST(NetAnswerTest, ReadsTheKeyWithOrWithoutTimestamp) {
    // The key is the command, plus an underscore and the timestamp when there is one. A missing
    // and an empty timestamp both give plain "time", and a numeric 5 is turned into text to give
    // "a_5".
    EXPECT_EQ(NetAnswer::Read(R"({"responseMsg":{"mCommand":"time","mData":{}}})").Key(), "time");
    EXPECT_EQ(NetAnswer::Read(R"({"responseMsg":{"mCommand":"time","mTimestamp":"","mData":{}}})").Key(), "time");
    EXPECT_EQ(NetAnswer::Read(R"({"responseMsg":{"mCommand":"a","mTimestamp":5}})").Key(), "a_5");
    const auto reading = NetAnswer::Read(R"({"responseMsg":{"mCommand":"a","mData":{"x" : [1, 2]}}})");
    // The data is written out again from the parsed JSON, so the spaces of the input are gone.
    EXPECT_EQ(reading.data, "{\"x\":[1,2]}");
}

TEST(NetAnswerTest, ErrorMembers) {
    appfw::testing::LogCapture log;
    // A missing or null mError means 0, and a whole number is accepted even as text, so "-2" gives
    // -2. Values that do not fit become -404: "x", 1.5, and 99999999999, which is beyond the
    // 32-bit maximum of 2147483647.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"{}", 0},          {"{\"mError\":0}", 0},      {"{\"mError\":7}", 7},
        {"{\"mError\":\"-2\"}", -2}, {"{\"mError\":null}", 0}, {"{\"mError\":\"x\"}", -404},
        {"{\"mError\":1.5}", -404},  {"{\"mError\":99999999999}", -404},
    };
    for (const auto& [data, code] : cases) {
        const auto reading = NetAnswer::Read("{\"responseMsg\":{\"mCommand\":\"c\",\"mData\":" + data + "}}");
        EXPECT_TRUE(reading.parsed) << data;
        EXPECT_EQ(reading.errorCode, code) << data;
    }
    // One error line for each of the three unusable values; the other five rows must log nothing
    // at this level.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

TEST(NetAnswerTest, UnreadableAnswersAreNotParsed) {
    for (const char* text : {"", "not json", "[1]", "{\"responseMsg\":3}", "{\"other\":{}}"}) {
        EXPECT_FALSE(NetAnswer::Read(text).parsed) << text;
    }
    // A list under responseMsg still counts as parsed and is only marked by isArray, so callers
    // have to check that flag as well.
    const auto array = NetAnswer::Read(R"({"responseMsg":[{"mCommand":"a"}]})");
    EXPECT_TRUE(array.parsed);
    EXPECT_TRUE(array.isArray);
    // With 100000 open brackets, a parser that recursed once per level could run out of stack.
    // Read must come back with parsed false.
    EXPECT_FALSE(NetAnswer::Read(std::string(100000, '[')).parsed);
}

TEST(NetAnswerTest, DecodeBodyAcceptsOnlyBase64GzipJsonObjects) {
    // Each body below fails at a different stage, so the reason reported shows how far decoding
    // got.
    const std::string good = NetAnswer::CompressString(R"({"mCommand":"a","mData":{}})");
    const std::string notGzip = appfw::Base64::Encode(std::string_view("plain text"));
    const std::string notJson = NetAnswer::CompressString("<html>oops</html>");
    const std::string deep = NetAnswer::CompressString(std::string(5000, '['));
    // The padding alone equals kMaxAnswerBytes, so the unpacked JSON is over the limit although
    // the run of spaces compresses to a small body.
    const std::string bomb = NetAnswer::CompressString(R"({"mCommand":"a","mData":{"mValue":")" +
                                                       std::string(NetAnswer::kMaxAnswerBytes, ' ') + "\"}}");
    const std::string noCommand = NetAnswer::CompressString(R"({"responseMsg":{"mData":{}}})");
    // Read accepts such a list, as the test above shows, but DecodeBody refuses it.
    const std::string list = NetAnswer::CompressString(R"({"responseMsg":[{"mCommand":"a"}]})");
    const std::string text = NetAnswer::CompressString(R"({"responseMsg":"busy"})");
    struct Case {
        std::string body;
        bool ok;
        std::string reason;
    };
    const Case cases[] = {
        {good, true, ""},
        {"", false, "empty"},
        {"%%% not base64 %%%", false, "Base64"},
        {notGzip, false, "gzip"},
        {notJson, false, "JSON"},
        {deep, false, "deep"},
        {bomb, false, "size limit"},
        {noCommand, false, "no command"},
        {list, false, "list"},
        {text, false, "neither"},
    };
    for (const Case& c : cases) {
        std::string answer;
        std::string error;
        NetAnswer::Reading reading;
        EXPECT_EQ(NetAnswer::DecodeBody(Bytes(c.body), answer, reading, error), c.ok) << c.body.substr(0, 80);
        if (c.ok) {
            // The body was sent without an envelope, so this also shows that DecodeBody wraps the
            // text before returning it.
            EXPECT_EQ(answer, R"({"responseMsg":{"mCommand":"a","mData":{}}})");
            EXPECT_EQ(reading.command, "a");
            EXPECT_EQ(reading.data, "{}");
        } else {
            // Only a fragment of the message is compared, so its wording may change as long as the
            // key word stays.
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace QV
