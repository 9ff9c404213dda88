/*
 * Checks the device facts in three ways: pure conversions from locale and meminfo strings, values
 * read from the environment and the data folder, and values forced through setters. The setters
 * and the data path are process-wide state, so the fixture points the path at a scratch folder
 * before each of its tests and resets both afterwards. The mapping tests need none of this and run
 * without the fixture.
 */
#include "engine/io/DeviceInfo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::DeviceInfo;
using engine::SystemLanguage;

// Saves the two locale variables, because tests change the real process environment, and gives
// each test its own data folder. LogCapture collects the errors that some tests count.
class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LANG"}) {
            const char* value = getenv(name);
            // An unset variable is stored as nullopt and an empty one as an empty string, so that
            // TearDown can restore exactly what was there.
            saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        engine::Paths::SetPersistentDataPath(dir.Path());
    }
    void TearDown() override {
        // These names must stay in the same order as the list in SetUp, since saved_ is matched to
        // them by index only.
        const char* names[] = {"LC_ALL", "LANG"};
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(names[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(names[i]);
            }
        }
        DeviceInfo::ResetOverrides();
        engine::Paths::SetPersistentDataPath("");
    }

    iotest::ScratchFolder dir;
    testsupport::LogCapture log;

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST(DeviceInfoMappingTest, CultureNamesFromLocales) {
    // The encoding after a dot, the modifier after an at sign and a script part such as Hans are
    // dropped, and the letter case is normalised: FR_fr becomes fr-FR. Of a colon-separated list
    // the first entry counts. Names without a well-formed language or region, such as e_US,
    // english or en_US1, fall back to en-US as a whole rather than being partly used.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en_US.UTF-8", "en-US"}, {"ar_EG.UTF-8", "ar-EG"}, {"zh_CN.GB2312", "zh-CN"}, {"pt_BR", "pt-BR"},
        {"de_DE@euro", "de-DE"},  {"es_419.UTF-8", "es-419"}, {"de", "de"},          {"FR_fr", "fr-FR"},
        {"en-GB", "en-GB"},       {"zh-Hans-CN", "zh-CN"},    {"en_US:en", "en-US"},  {"C", "en-US"},
        {"C.UTF-8", "en-US"},     {"POSIX", "en-US"},         {"", "en-US"},          {"e_US", "en-US"},
        {"english", "en-US"},     {"en_U", "en-US"},          {"en_US1", "en-US"},    {"1a_US", "en-US"},
    };
    for (const auto& [locale, culture] : cases) {
        EXPECT_EQ(DeviceInfo::CultureNameFromLocale(locale), culture) << locale;
    }
}

TEST(DeviceInfoMappingTest, LanguagesFromLocales) {
    // Chinese is the one language here that depends on more than its code: CN and SG give
    // simplified, TW, HK or the script Hant give traditional, and a bare zh stays generic. A
    // well-formed but unlisted language such as sw gives Unknown, whereas C and an empty locale
    // give English.
    const std::vector<std::pair<std::string, SystemLanguage>> cases = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"ar_EG", SystemLanguage::Arabic},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"sw_KE", SystemLanguage::Unknown},
        {"C", SystemLanguage::English},
        {"", SystemLanguage::English},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(DeviceInfo::LanguageFromLocale(locale), language) << locale;
    }
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST(DeviceInfoMappingTest, MemoryFromMeminfo) {
    // 16318480 / 1024 is a little over 15936, and the fraction is cut off.
    EXPECT_EQ(DeviceInfo::MemoryMBFromMeminfo("MemTotal:       16318480 kB\nMemFree: 1 kB\n"), 15936);
    EXPECT_EQ(DeviceInfo::MemoryMBFromMeminfo("MemFree: 1 kB\nMemTotal: 2048 kB"), 2);
    EXPECT_EQ(DeviceInfo::MemoryMBFromMeminfo("MemTotal: lots kB\n"), 0);
    // A number without the kB unit is refused, giving 0 like a missing or unreadable entry.
    EXPECT_EQ(DeviceInfo::MemoryMBFromMeminfo("MemTotal: 1024\n"), 0);
    EXPECT_EQ(DeviceInfo::MemoryMBFromMeminfo(""), 0);
}

TEST_F(DeviceInfoTest, CultureAndLanguageFollowEnvironmentAndOverrides) {
    unsetenv("LC_ALL");
    setenv("LANG", "ar_EG.UTF-8", 1);
    EXPECT_EQ(DeviceInfo::CurrentCultureName(), "ar-EG");
    EXPECT_EQ(DeviceInfo::OperatingSystemLanguage(), SystemLanguage::Arabic);
    setenv("LC_ALL", "zh_CN.UTF-8", 1);  // LC_ALL wins
    EXPECT_EQ(DeviceInfo::CurrentCultureName(), "zh-CN");
    unsetenv("LC_ALL");
    unsetenv("LANG");
    EXPECT_EQ(DeviceInfo::CurrentCultureName(), "en-US");
    EXPECT_EQ(DeviceInfo::OperatingSystemLanguage(), SystemLanguage::English);

    // Both variables are unset at this point, so Portuguese can only come from the culture that
    // was set. The language set afterwards then wins over the one derived from the culture.
    DeviceInfo::SetCultureName("pt-BR");
    EXPECT_EQ(DeviceInfo::CurrentCultureName(), "pt-BR");
    EXPECT_EQ(DeviceInfo::OperatingSystemLanguage(), SystemLanguage::Portuguese);
    DeviceInfo::SetLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(DeviceInfo::OperatingSystemLanguage(), SystemLanguage::Japanese);
}

TEST_F(DeviceInfoTest, UniqueIdentifierIsStableAndRepairsABadFile) {
    const std::string id = DeviceInfo::UniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
    // The stored file ends with a newline that is not part of the 32-digit identifier.
    EXPECT_EQ(engine::Files::ReadAllText(dir / "device-id"), id + "\n");

    // Another data folder (another install) gets its own identifier; coming back finds the first one again.
    iotest::ScratchFolder other;
    engine::Paths::SetPersistentDataPath(other.Path());
    const std::string otherId = DeviceInfo::UniqueIdentifier();
    EXPECT_NE(otherId, id);
    // The bad content is put in place while other is the current folder; moving to dir and back
    // makes the next request meet it on a return to that folder.
    ASSERT_TRUE(engine::Files::WriteAllText(other / "device-id", "not an id"));
    engine::Paths::SetPersistentDataPath(dir.Path());
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);

    engine::Paths::SetPersistentDataPath(other.Path());
    const std::string repaired = DeviceInfo::UniqueIdentifier();
    EXPECT_EQ(repaired.size(), 32u);
    // Exactly one error is expected for the repair, and the unusable text is kept under a .corrupt
    // name instead of being lost.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(engine::Files::ReadAllText(other / "device-id.corrupt"), "not an id");
    engine::Paths::SetPersistentDataPath(dir.Path());
}

TEST_F(DeviceInfoTest, ModelMemoryAndReachability) {
    EXPECT_FALSE(DeviceInfo::Model().empty());
    DeviceInfo::SetModel("Pixel 7");
    EXPECT_EQ(DeviceInfo::Model(), "Pixel 7");
    EXPECT_GT(DeviceInfo::SystemMemoryMB(), 0);
    EXPECT_EQ(DeviceInfo::InternetReachability(), engine::NetworkReachability::ViaLocalAreaNetwork);
    DeviceInfo::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(DeviceInfo::InternetReachability(), engine::NetworkReachability::NotReachable);
}

TEST_F(DeviceInfoTest, TicksCountFromYearOneAndLocalAddsTheOffset) {
    const auto before = std::chrono::system_clock::now();
    const std::int64_t ticks = DeviceInfo::UtcNowTicks();
    const auto after = std::chrono::system_clock::now();
    // A tick is 100 nanoseconds, hence the division by 100. Both clock readings are rounded down
    // the same way, so they still bracket the tested value when all three fall close together.
    const auto toTicks = [](std::chrono::system_clock::time_point t) {
        return DeviceInfo::kTicksAtUnixEpoch +
               std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count() / 100;
    };
    EXPECT_GE(ticks, toTicks(before));
    EXPECT_LE(ticks, toTicks(after));

    // 2000-01-01 00:00:00 UTC is 630822816000000000 ticks.
    DeviceInfo::SetUtcNowTicks(630822816000000000);
    DeviceInfo::SetUtcOffsetSeconds(3 * 3600);
    EXPECT_EQ(DeviceInfo::UtcNowTicks(), 630822816000000000);
    // Three hours are 10800 seconds, and at 10000000 ticks per second that adds 108000000000
    // ticks.
    EXPECT_EQ(DeviceInfo::LocalNowTicks(), 630822816000000000 + 3 * 3600 * 10000000LL);
    // Clearing the offset brings back the machine's own time zone. UTC is still fixed from above,
    // so the two calls below see the same instant and their difference is the pure offset. It must
    // be whole seconds and at most 15 hours either way, whatever zone the tests run in.
    DeviceInfo::SetUtcOffsetSeconds(std::nullopt);
    const std::int64_t offset = DeviceInfo::LocalNowTicks() - DeviceInfo::UtcNowTicks();
    EXPECT_EQ(offset % 10000000, 0);
    EXPECT_LE(offset < 0 ? -offset : offset, 15 * 3600 * 10000000LL);
}

TEST_F(DeviceInfoTest, OpenUrlAcceptsOnlyPlainWebLinks) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/game?id=1", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const auto& [url, accepted] : cases) {
        EXPECT_EQ(DeviceInfo::OpenUrl(url), accepted) << url;
        // The last URL is recorded for refused links too, not just for accepted ones.
        EXPECT_EQ(DeviceInfo::LastOpenedUrl(), url);
    }
    // Eight of the ten cases are refused, each with one logged error.
    EXPECT_EQ(log.errors.size(), 8u);
}

// The launcher gets the URL as one argument; a stand-in xdg-open on PATH records what it received.
TEST_F(DeviceInfoTest, OpenUrlPassesTheLinkAsOneArgumentWithoutAShell) {
    const std::string bin = dir / "bin";
    // The script writes its argument count, a bar and its first argument to a file beside itself.
    // It names its shell by absolute path, because PATH will hold nothing but this folder while it
    // is started.
    ASSERT_TRUE(engine::Files::WriteAllText(bin + "/xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.out\"\n"));
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = getenv("PATH");
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    setenv("PATH", bin.c_str(), 1);
    DeviceInfo::SetLaunchesBrowser(true);
    // If a shell read this line, the semicolon would end the command and touch would create a file
    // called pwned; ${IFS} stands in for the space that OpenUrl refuses.
    const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b=$(id)'x\"";
    const bool opened = DeviceInfo::OpenUrl(url);
    // PATH is restored before the assertion, since a failed ASSERT leaves the test at once and
    // would pass the narrowed PATH on to later tests.
    setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(opened);

    std::optional<std::string> received;
    // The launcher runs as a separate process, so its output is polled for up to 500 times 10 ms,
    // about 5 seconds. The shell creates the output file before printf fills it, so an empty read
    // counts as not yet received.
    for (int i = 0; i < 500 && !received; ++i) {
        if (engine::Files::Exists(bin + "/xdg-open.out")) received = engine::Files::ReadAllText(bin + "/xdg-open.out");
        if (!received || received->empty()) {
            received.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The leading 1 is the argument count, so the whole URL arrived unsplit and unchanged.
    EXPECT_EQ(received, "1|" + url);
    EXPECT_FALSE(engine::Files::Exists(dir / "pwned"));
    EXPECT_FALSE(engine::Files::Exists(bin + "/pwned"));
}

}  // namespace
