// Formatter, count-down texts, list and key-value parsers, message split and stack-trace parsing.
#include "framework/core/QVString.h"

#include <gtest/gtest.h>

#include "appfw/base/FrameworkException.h"
#include "tests/framework/core/LogCapture.h"

namespace {

using QV::QVString;

TEST(QVStringTest, FormatTable) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // In the brace case the outer doubled braces become literal ones and the inner {0} takes the
    // argument, giving {7}. Surplus arguments are ignored, a null C string prints as nothing, and
    // {10} is read as index ten, not as index one followed by a zero.
    const Case cases[] = {
        {QVString::Format("{0}-{1}", 3, "x"), "3-x"},
        {QVString::Format("{0:D2}:{1:D2}", 5, 12), "05:12"},
        {QVString::Format("{0:F2}", 2.5f), "2.50"},
        {QVString::Format("{{{0}}}", 7), "{7}"},
        {QVString::Format("only {0}", 1, 2, 3), "only 1"},
        {QVString::Format("[{0}]", static_cast<const char*>(nullptr)), "[]"},
        {QVString::Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);

    // This overload takes arguments already packed in an array. The text names index 1 first, so
    // "b" precedes 1.
    const appfw::FormatArg args[] = {1, "b"};
    EXPECT_EQ(QVString::Format(std::string_view("{1}{0}"), std::span<const appfw::FormatArg>(args)), "b1");
}

TEST(QVStringTest, FormatErrorsThrowTheFrameworkError) {
    // The cast gives the null a type, so the call takes the C string form. A null format and an
    // index past the last argument both throw, whereas too many arguments do not.
    EXPECT_THROW(QVString::Format(static_cast<const char*>(nullptr), 1), appfw::FrameworkException);
    EXPECT_THROW(QVString::Format("{1}", 1), appfw::FrameworkException);
    // The checks above already establish that this call throws; the block is here to read the
    // message.
    try {
        QVString::Format(static_cast<const char*>(nullptr), 1);
    } catch (const appfw::FrameworkException& e) {
        EXPECT_STREQ(e.what(), "Format is invalid.");
    }
}

TEST(QVStringTest, TimeTexts) {
    struct Case {
        std::int64_t seconds;
        const char* hms;
        const char* ms;
        const char* dhms;
        const char* day;
    };
    // 90061 is 86400 + 3600 + 60 + 1. The hour text runs past a day (25:01:01), the minute text
    // drops whole hours (01:01), and the day text splits off one day. 360000 seconds is 100 hours,
    // so the hour field widens to three digits. Negative input counts as zero.
    const Case cases[] = {
        {0, "00:00:00", "00:00", "0天 00:00:00", "0天 "},
        {-5, "00:00:00", "00:00", "0天 00:00:00", "0天 "},
        {59, "00:00:59", "00:59", "0天 00:00:59", "0天 "},
        {3661, "01:01:01", "01:01", "0天 01:01:01", "0天 "},
        {90061, "25:01:01", "01:01", "1天 01:01:01", "1天 "},
        {360000, "100:00:00", "00:00", "4天 04:00:00", "4天 "},
    };
    for (const auto& c : cases) {
        // Four checks share each row, so a failure message needs the seconds to tell which row it
        // came from.
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(QVString::GetHourAndMinAndSec(c.seconds), c.hms);
        EXPECT_EQ(QVString::GetMinAndSec(c.seconds), c.ms);
        EXPECT_EQ(QVString::GetDayAndHourAndMinAndSec(c.seconds), c.dhms);
        EXPECT_EQ(QVString::GetDay(c.seconds, "天"), c.day);
    }
    // The day unit is an optional argument; without it the text uses 天.
    EXPECT_EQ(QVString::GetDayAndHourAndMinAndSec(90061, "d"), "1d 01:01:01");
}

TEST(QVStringTest, ArraysAndDictionaries) {
    // Empty text yields no array at all, while text with a bad element yields an array that is
    // present but empty, so the two cases can be told apart.
    EXPECT_FALSE(QVString::ToArray<int>("", ',').has_value());
    EXPECT_EQ(QVString::ToArray<int>("1,-2,3", ',').value(), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(QVString::ToArray<float>("1.5;2", ';').value(), (std::vector<float>{1.5f, 2.0f}));
    // An empty part between separators is kept for strings, so positions do not shift.
    EXPECT_EQ(QVString::ToArray<std::string>("a,,b", ',').value(), (std::vector<std::string>{"a", "", "b"}));

    qvtest::LogCapture log;
    // One bad element discards the whole result, including the 1 that parsed before it, and logs
    // an error.
    EXPECT_TRUE(QVString::ToArray<int>("1,x", ',').value().empty());
    EXPECT_TRUE(log.HasError("'x' is not a int"));

    // The elements become the keys and their positions, counted from 1, the values: 8 is second,
    // so it maps to 2.
    const auto positions = QVString::ToDictionary<int>("7,8,9", ',');
    EXPECT_EQ(positions, (std::map<int, int>{{7, 1}, {8, 2}, {9, 3}}));
    EXPECT_TRUE(QVString::ToDictionary<int>("", ',').empty());
    // A repeated key keeps its first position and logs an error, so 4 maps to 1 and not 2.
    const auto repeated = QVString::ToDictionary<int>("4,4", ',');
    EXPECT_EQ(repeated.at(4), 1);
    EXPECT_TRUE(log.HasError("repeats"));
}

TEST(QVStringTest, KeyValues) {
    qvtest::LogCapture log;
    std::pair<int, int> pair;
    EXPECT_TRUE(QVString::TryGetKeyVal("3|5", pair));
    EXPECT_EQ(pair, std::make_pair(3, 5));
    // Three parts are refused, and the pair is reset instead of keeping 3 and 5 from the call
    // before.
    EXPECT_FALSE(QVString::TryGetKeyVal("3|5|7", pair));
    EXPECT_EQ(pair, std::make_pair(0, 0));
    EXPECT_TRUE(log.HasError("QVString.TryGetKeyVal.keyValue.count is error"));

    std::pair<std::string, float> named;
    EXPECT_FALSE(QVString::TryGetKeyVal("abc", named));
    // The fallback for a string key is the text "0", not an empty string.
    EXPECT_EQ(named.first, "0");

    // & separates the items and | the key from its value. "bad" has no value and is skipped, so
    // 2|b ends up at index 1.
    const auto pairs = QVString::ToKeyValArray<int, std::string>("1|a&bad&2|b");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1], std::make_pair(2, std::string("b")));
}

TEST(QVStringTest, MessageParts) {
    // The spaces around both parts are trimmed, the trailing one included. Without a colon the
    // whole text is the message and the type falls back to "Exception".
    EXPECT_EQ(QVString::GetMessageParts("NullReferenceException : Object is null "),
              std::make_pair(std::string("NullReferenceException"), std::string("Object is null")));
    EXPECT_EQ(QVString::GetMessageParts("no colon here"),
              std::make_pair(std::string("Exception"), std::string("no colon here")));
}

TEST(QVStringTest, StackTraceWithFileInfo) {
    // The last dot before the parameters separates class from method, and the path is cut down to
    // the file name. The third line has no frame shape and is left out without ending the parse.
    const std::string trace =
        "Game.Board.Move (System.Int32 x) (at Assets/Scripts/Board.cs:42)\n"
        "Game.Entry.Update () (at Assets/Scripts/Entry.cs:7)\n"
        "not a frame\n";
    const auto frames = QVString::ParseStackTraceString(trace);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (QVString::Frame{{"class", "Game.Board"}, {"method", "Move"}, {"file", "Board.cs"}, {"line", "42"}}));
    // A frame is an ordered list of pairs, read here by index: class, method, file, line.
    EXPECT_EQ(frames[1][3].second, "7");
}

TEST(QVStringTest, StackTraceWithoutFileInfoAndUnknownFile) {
    // With no file part in the text, the file falls back to the class name and the line to 0.
    const auto frames = QVString::ParseStackTraceString("Game.Entry.Update ()\nGame.Loop.Run ()");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (QVString::Frame{{"class", "Game.Entry"}, {"method", "Update"}, {"file", "Game.Entry"}, {"line", "0"}}));

    // The unknown-file marker gets the same fallback to the class part, even though the pattern
    // with file info matched.
    const auto unknown = QVString::ParseFrameString(QVString::FrameRegexWithFileInfo(),
                                                    "A.B () (at /<filename unknown>:0)");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ((*unknown)[2].second, "A");
    EXPECT_EQ((*unknown)[3].second, "0");

    EXPECT_TRUE(QVString::ParseStackTraceString("").empty());
    EXPECT_TRUE(QVString::ParseStackTraceString("nothing to see\nat all\nreally").empty());
}

TEST(QVStringTest, StackTraceSkipsOverlongLines) {
    // A 20,000-character line used to overflow the stack inside the regex engine.
    const std::string huge = "A.B (" + std::string(20000, 'x') + ") (at /f/G.cs:1)";
    // The overlong line comes last, so the two ordinary frames before it must still be returned.
    const std::string trace =
        "Game.Entry.Update () (at Assets/Scripts/Entry.cs:7)\nGame.Loop.Run () (at /s/Loop.cs:3)\n" + huge;
    const auto frames = QVString::ParseStackTraceString(trace);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1][2].second, "Loop.cs");
    EXPECT_TRUE(QVString::ParseStackTraceString(huge).empty());
    // The single-frame parser refuses the line as well, so calling it directly gives an empty
    // optional.
    EXPECT_FALSE(QVString::ParseFrameString(QVString::FrameRegexWithFileInfo(), huge).has_value());
}

TEST(QVStringTest, JsonRoundTripAndBadText) {
    const std::map<std::string, int> value{{"a", 1}};
    EXPECT_EQ(QVString::ToJson(value), R"({"a":1})");
    // The extra parentheses keep the comma inside the map type from splitting the macro's
    // arguments.
    EXPECT_EQ((QVString::ToObject<std::map<std::string, int>>(R"({"a":1})")), value);
    qvtest::LogCapture log;
    // Bad text does not throw: the caller gets a default-built object and an error is logged.
    EXPECT_TRUE((QVString::ToObject<std::map<std::string, int>>("{bad")).empty());
    EXPECT_TRUE(log.HasError("QVString.ToObject"));
}

}  // namespace
