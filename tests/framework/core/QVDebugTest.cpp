// Logging facade: the debug gate, the tagged line, formatted writes and the stack-line link.
#include "framework/core/QVDebug.h"

#include <gtest/gtest.h>

#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/core/CoreTestSupport.h"

namespace QV {
namespace {

using appfw::testing::LogCapture;
using engine::LogType;

// Drives the logging facade through its static calls and reads back what a LogCapture member
// recorded. The tests built on this fixture start from an empty registry scope, so the debug gate
// is closed until a test hands over the config and the platform, either through Register or step
// by step. Ordinary lines depend on that gate, while the error calls get through without it. The
// message formatter and the stack-line helpers need neither component and are tested without the
// fixture.
class QVDebugTest : public ::testing::Test {
protected:
    void Register() {
        GameEntryBase::SetQVConfig(&config);
        GameEntryBase::SetPlatformLink(&platform);
    }

    testing::RegistryScope registry;
    QVConfigComponent config;
    testing::FakePlatform platform;
    LogCapture log;
};

TEST_F(QVDebugTest, GateNeedsBothConfigAndPlatformPlusAFlag) {
    testing::SetCustomFlag(config, "ShowAllLog", true);
    EXPECT_FALSE(QVDebug::IsDeBug());
    GameEntryBase::SetQVConfig(&config);
    EXPECT_FALSE(QVDebug::IsDeBug()) << "no platform yet";
    GameEntryBase::SetPlatformLink(&platform);
    EXPECT_TRUE(QVDebug::IsDeBug());
    // With the config flag off again and both components still registered, the next check shows
    // that registration alone does not open the gate.
    testing::SetCustomFlag(config, "ShowAllLog", false);
    EXPECT_FALSE(QVDebug::IsDeBug());
    platform.debug = true;
    EXPECT_TRUE(QVDebug::IsDeBug()) << "the platform's debug flag opens it too";
}

// Register is not called here, so the gate is closed: four of the six calls leave no line, and the
// two error calls account for the two captured ones.
TEST_F(QVDebugTest, BeforeStartUpOnlyErrorsAreWritten) {
    QVDebug::Log("hidden");
    QVDebug::Info("hidden");
    QVDebug::LogWarning("hidden");
    QVDebug::LogD("hidden {0}", 1);
    QVDebug::LogE("formatted error {0}", 1);
    QVDebug::Error("shown");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].type, LogType::Error);
    EXPECT_EQ(log.lines[0].message, "[QV] formatted error 1 \n \n");
    EXPECT_EQ(log.lines[1].type, LogType::Error);
    EXPECT_EQ(log.lines[1].message, "[QV] shown \n \n");
}

TEST_F(QVDebugTest, LinesCarryTagBlanksAndStack) {
    Register();
    platform.debug = true;
    QVDebug::Log("message");
    QVDebug::LogWarning("careful", "at A\nat B");
    QVDebug::Log("Tag", "value");
    QVDebug::Info("Tag", "value");
    // This overload takes a context object and writes the bare message, without the tag, the
    // blanks or a stack part.
    QVDebug::Log("plain", static_cast<const engine::Object&>(config));
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0].message, "[QV] message \n \n");
    EXPECT_EQ(log.lines[0].type, LogType::Log);
    EXPECT_EQ(log.lines[1].message, "[QV] careful \n \nat A\nat B");
    EXPECT_EQ(log.lines[1].type, LogType::Warning);
    EXPECT_EQ(log.lines[2].message, "[QV] Tag=value \n \n");
    EXPECT_EQ(log.lines[3].message, "[QV] Tag=value \n \n");
    EXPECT_EQ(log.lines[4].message, "plain");
}

TEST_F(QVDebugTest, FormattedErrorsAreWrittenWhateverTheGate) {
    Register();
    for (const bool debug : {false, true}) {
        platform.debug = debug;
        log.lines.clear();
        QVDebug::LogE("one {0}", 1);
        QVDebug::LogEST("stack", "two {0}", 2);
        QVDebug::LogD("hidden {0}", 3);
        // LogE and LogEST give two lines in both rounds; LogD adds a third when the gate is open.
        // It is called last so that indexes 0 and 1 hold the errors either way.
        ASSERT_EQ(log.lines.size(), debug ? 3u : 2u) << debug;
        EXPECT_EQ(log.lines[0].message, "[QV] one 1 \n \n");
        EXPECT_EQ(log.lines[0].type, LogType::Error);
        EXPECT_EQ(log.lines[1].message, "[QV] two 2 \n \nstack");
        EXPECT_EQ(log.lines[1].type, LogType::Error);
    }
}

TEST(QVDebugMessageTest, UsesOnlyTheLeadingNonNullArguments) {
    struct Case {
        const char* format;
        appfw::FormatArg a0, a1, a2;
        const char* expected;
    };
    // Arguments count up to the first empty or null one. In the third row "a" counts, nullptr ends
    // the count and "c" is ignored, so {1} has no value.
    const Case cases[] = {
        {"plain {0}", {}, {}, {}, "plain {0}"},
        {"{0}-{1}", "a", "b", {}, "a-b"},
        {"{0}|{1}", "a", nullptr, "c", "{0}|{1}"},  // one argument for {1}: the format comes back as is
        {"{0:F2}", 1.5f, {}, {}, "1.50"},
    };
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(QVDebug::GetMessage(c.format, c.a0, c.a1, c.a2), c.expected) << c.format;
    EXPECT_EQ(log.Count(LogType::Error), 1) << "the missing {1} is reported, not thrown";
}

TEST(QVDebugStackLineTest, TurnsSourceReferenceIntoLink) {
    EXPECT_EQ(QVDebug::GetRealFileName("Foo.Bar () (at Assets/Scripts/Foo.cs:42)"),
              "Foo.Bar () (at <a href=\"Assets/Scripts/Foo.cs\" line=\"42\">Assets/Scripts/Foo.cs:42</a>)");
    // The index is that of the first digit after the colon: in "x:123)" the colon is at 1 and the
    // number starts at 2.
    EXPECT_EQ(QVDebug::ParseFileLineStartIndex("x:123)"), 2);
    EXPECT_EQ(QVDebug::ParseFileLineStartIndex("no digits"), -1);
    EXPECT_EQ(QVDebug::LogFileNameToFileLine("a1 (at b.cs:77)"), 77);
    EXPECT_EQ(QVDebug::GetRealFileName("no source here"), "no source here");
    EXPECT_TRUE(QVDebug::IsNumber('0'));
    EXPECT_FALSE(QVDebug::IsNumber('a'));
}

}  // namespace
}  // namespace QV
