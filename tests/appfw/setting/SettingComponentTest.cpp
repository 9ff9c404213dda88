/*
 * Exercises a key-value store that holds its values as text in memory and touches its JSON file
 * only on construction, Load and Save. Typed getters convert that text on each read and fall back
 * to a default, logging an error when the text does not fit. Objects are stored as JSON inside one
 * such value. The later tests damage, block or hand-edit the file to show when its content is set
 * aside, protected or still accepted. The fixture gives each test its own folder and log capture.
 */
#include "appfw/setting/SettingComponent.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using appfw::SettingComponent;
using engine::Files;

// The member initializers are the fallback values: they are what a reader gets for an absent key,
// an absent member or text that cannot be used.
struct Profile {
    int Gold = 0;
    float Volume = 1.0f;
    bool HasRate = false;
    std::string watchAdTimesStr;
    std::vector<int> cards;
};
// The WITH_DEFAULT form takes absent members from a default-constructed Profile instead of
// throwing. It has to stand in the namespace of the type, where the JSON library looks for the
// conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, Gold, Volume, HasRate, watchAdTimesStr, cards)

// Written for ordered_json so the text keeps this member order.
struct Ordered {
    int zeta = 0;
    int alpha = 0;
};
void to_json(nlohmann::ordered_json& j, const Ordered& o) { j = {{"zeta", o.zeta}, {"alpha", o.alpha}}; }
// value() supplies 0 for an absent member, so reading does not throw on incomplete objects.
void from_json(const nlohmann::ordered_json& j, Ordered& o) {
    o.zeta = j.value("zeta", 0);
    o.alpha = j.value("alpha", 0);
}

// Converted by the macro without defaults, so an absent member throws. This lets a test see that
// the store turns the exception into the fallback object.
struct Strict {
    int a = 7;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Strict, a)

class SettingComponentTest : public ::testing::Test {
protected:
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
    // Built from dir, so it must be declared after it.
    std::string file = dir / "GameFrameworkSetting.dat";
};

TEST_F(SettingComponentTest, DefaultFileLivesInThePersistentFolder) {
    engine::Paths::SetPersistentDataPath(dir.Path());
    SettingComponent setting;
    // Reset before the check: the path is taken in the constructor, and the process-wide folder
    // must not leak into other tests.
    engine::Paths::SetPersistentDataPath("");
    EXPECT_EQ(setting.FilePath(), std::filesystem::path(file));
    EXPECT_EQ(setting.Count(), 0u);
}

TEST_F(SettingComponentTest, ValuesRoundTripThroughSave) {
    SettingComponent setting(file);
    // Nothing is stored yet, so each getter hands back the default it was given.
    EXPECT_EQ(setting.GetInt("CodeVersion", 1), 1);
    EXPECT_EQ(setting.GetFloat("Setting.MusicVolume", 0.7f), 0.7f);
    EXPECT_TRUE(setting.GetBool("Setting.MusicMuted", true));
    EXPECT_EQ(setting.GetString("lastSignTimeKey", "none"), "none");

    setting.SetInt("Setting.LanguageNew", 36);
    setting.SetInt("min", std::numeric_limits<int>::min());
    setting.SetFloat("Setting.MusicVolume", 0.3f);
    setting.SetBool("Setting.MusicMuted", true);
    setting.SetString("UseditemCard", "0,0,0,0,0,0,0,0");
    setting.SetString("empty", "");
    ASSERT_TRUE(setting.Save());
    // The folder holds the settings file alone, so saving leaves no temporary file behind.
    EXPECT_EQ(iotest::FolderEntries(dir.Path()), std::vector<std::string>{"GameFrameworkSetting.dat"});

    SettingComponent reloaded(file);
    EXPECT_EQ(reloaded.Count(), 6u);
    EXPECT_EQ(reloaded.GetInt("Setting.LanguageNew"), 36);
    // The lowest int has no positive counterpart, so parsing the digits first and negating
    // afterwards would overflow.
    EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reloaded.GetFloat("Setting.MusicVolume"), 0.3f);
    EXPECT_TRUE(reloaded.GetBool("Setting.MusicMuted"));
    EXPECT_EQ(reloaded.GetString("UseditemCard"), "0,0,0,0,0,0,0,0");
    // An empty text is still a stored setting, different from an absent one.
    EXPECT_TRUE(reloaded.HasSetting("empty"));
    // Names come back in byte order, with capitals before small letters, whatever order they were
    // set in.
    EXPECT_EQ(reloaded.GetAllSettingNames(),
              (std::vector<std::string>{"Setting.LanguageNew", "Setting.MusicMuted", "Setting.MusicVolume",
                                        "UseditemCard", "empty", "min"}));
    EXPECT_TRUE(log.errors.empty());
}

// A whole number reads as all three kinds, and as a bool anything but 0 is true. "0.5" reads only
// as a float, so the int and bool reads log one error each, two in all. "1,5" and the empty text
// fit none and give three.
TEST_F(SettingComponentTest, TextReadsAsOtherKindsWhereItCan) {
    SettingComponent setting(file);
    struct Case {
        std::string text;
        int asInt;
        float asFloat;
        bool asBool;
        std::size_t errors;  // from the three reads together
    };
    const std::vector<Case> cases = {
        {"3", 3, 3.0f, true, 0},    {" -1 ", -1, -1.0f, true, 0}, {"0", 0, 0.0f, false, 0},
        {"True", -9, -9.0f, true, 2}, {"false", -9, -9.0f, false, 2}, {"0.5", -9, 0.5f, false, 2},
        {"1,5", -9, -9.0f, false, 3}, {"", -9, -9.0f, false, 3},
    };
    for (const auto& c : cases) {
        setting.SetString("v", c.text);
        // Cleared after the value is set, so only errors from the three reads are counted. The
        // default -9 appears in no row as a real value, which makes a fallback visible.
        log.errors.clear();
        EXPECT_EQ(setting.GetInt("v", -9), c.asInt) << c.text;
        EXPECT_EQ(setting.GetFloat("v", -9.0f), c.asFloat) << c.text;
        EXPECT_EQ(setting.GetBool("v", false), c.asBool) << c.text;
        EXPECT_EQ(log.errors.size(), c.errors) << c.text;
    }
    setting.SetInt("n", 12);
    EXPECT_EQ(setting.GetString("n"), "12");
    // Written in the shortest form, without a trailing ".0".
    setting.SetFloat("f", 2.0f);
    EXPECT_EQ(setting.GetString("f"), "2");
    // Infinity has no JSON number form and is not stored, so the key never comes into being.
    setting.SetFloat("nan", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(setting.HasSetting("nan"));
}

TEST_F(SettingComponentTest, RemoveAndUnsavedChangesAreLost) {
    SettingComponent setting(file);
    setting.SetInt("a", 1);
    setting.SetInt("b", 2);
    ASSERT_TRUE(setting.Save());
    EXPECT_TRUE(setting.RemoveSetting("a"));
    EXPECT_FALSE(setting.RemoveSetting("a"));
    setting.SetInt("c", 3);
    // Nothing of this reaches the file without Save.
    SettingComponent other(file);
    EXPECT_TRUE(other.HasSetting("a"));
    EXPECT_FALSE(other.HasSetting("c"));
    setting.RemoveAllSettings();
    EXPECT_EQ(setting.Count(), 0u);
    // Load replaces what is in memory with the last saved state: "a" and "b" return although both
    // were removed, and the unsaved "c" is gone.
    ASSERT_TRUE(setting.Load());
    EXPECT_EQ(setting.GetAllSettingNames(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SettingComponentTest, ObjectsRoundTripWhole) {
    SettingComponent setting(file);
    // An absent key gives a default object and is no error; the log is checked to be empty at the
    // end.
    Profile fresh = setting.GetObject<Profile>("PlayerData");
    EXPECT_EQ(fresh.Gold, 0);
    EXPECT_EQ(fresh.Volume, 1.0f);

    Profile profile;
    profile.Gold = 250;
    profile.Volume = 0.25f;
    profile.HasRate = true;
    profile.watchAdTimesStr = "1|2";
    profile.cards = {1, 0, 2};
    setting.SetObject("PlayerData", profile);
    // The default JSON type sorts its keys, capitals first, so the text does not follow the order
    // of the struct. 0.25 is exact in binary, so it prints without extra digits.
    EXPECT_EQ(setting.GetString("PlayerData"),
              R"({"Gold":250,"HasRate":true,"Volume":0.25,"cards":[1,0,2],"watchAdTimesStr":"1|2"})");
    ASSERT_TRUE(setting.Save());

    const Profile back = SettingComponent(file).GetObject<Profile>("PlayerData");
    EXPECT_EQ(back.Gold, 250);
    EXPECT_EQ(back.Volume, 0.25f);
    EXPECT_TRUE(back.HasRate);
    EXPECT_EQ(back.watchAdTimesStr, "1|2");
    EXPECT_EQ(back.cards, (std::vector<int>{1, 0, 2}));

    setting.SetObject<std::map<std::string, bool>>("signStatesKey", {{"2", false}, {"1", true}});
    EXPECT_EQ(setting.GetString("signStatesKey"), R"({"1":true,"2":false})");
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((setting.GetObject<std::map<std::string, bool>>("signStatesKey").at("1")), true);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SettingComponentTest, OrderedObjectsKeepMemberOrder) {
    SettingComponent setting(file);
    // The second template argument picks the JSON type. The default one would sort the keys and
    // write "alpha" first.
    setting.SetObject<Ordered, nlohmann::ordered_json>("o", Ordered{1, 2});
    EXPECT_EQ(setting.GetString("o"), R"({"zeta":1,"alpha":2})");
    const Ordered back = setting.GetObject<Ordered, nlohmann::ordered_json>("o");
    EXPECT_EQ(back.zeta, 1);
    EXPECT_EQ(back.alpha, 2);
}

TEST_F(SettingComponentTest, ObjectsReadLenientlyAndFallBackToDefaults) {
    SettingComponent setting(file);
    // Integers fill float members; absent members keep their defaults; unknown members are ignored.
    setting.SetString("PlayerData", R"({"Volume": 3, "Gold": 5, "Extra": 1})");
    const Profile lenient = setting.GetObject<Profile>("PlayerData");
    EXPECT_EQ(lenient.Volume, 3.0f);
    EXPECT_EQ(lenient.Gold, 5);
    EXPECT_EQ(lenient.watchAdTimesStr, "");
    EXPECT_TRUE(log.errors.empty());

    // Broken text, a member of the wrong type and an array in place of an object. Each gives one
    // logged error and a whole default object, not a partly filled one.
    for (const char* bad : {"{not json", R"({"Gold": "lots"})", "[1,2]"}) {
        setting.SetString("PlayerData", bad);
        log.errors.clear();
        const Profile fallback = setting.GetObject<Profile>("PlayerData");
        EXPECT_EQ(fallback.Gold, 0) << bad;
        EXPECT_EQ(fallback.Volume, 1.0f) << bad;
        EXPECT_EQ(log.errors.size(), 1u) << bad;
    }
    // The text is valid JSON but lacks "a", so the conversion throws and the caller still gets the
    // default 7.
    setting.SetString("Strict", "{}");
    EXPECT_EQ(setting.GetObject<Strict>("Strict").a, 7);
}

TEST_F(SettingComponentTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    // The closing brace is missing, so the file does not parse. Its bytes must survive unchanged
    // in the ".corrupt" copy, even after the store has started afresh and saved over the original
    // name.
    ASSERT_TRUE(Files::WriteAllText(file, "{\"a\":\"1\""));
    SettingComponent setting(file);
    EXPECT_EQ(setting.Count(), 0u);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt"), "{\"a\":\"1\"");
    setting.SetInt("a", 2);
    ASSERT_TRUE(setting.Save());
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt"), "{\"a\":\"1\"");
    EXPECT_EQ(SettingComponent(file).GetInt("a"), 2);
}

TEST_F(SettingComponentTest, DeeplyNestedFileOrObjectIsRefusedWithALoggedError) {
    // The brackets balance, so this is valid JSON and is refused for its depth alone. Unlimited
    // nesting could exhaust the stack in recursive code.
    const std::string deep = std::string(3000, '[') + std::string(3000, ']');
    ASSERT_TRUE(Files::WriteAllText(file, "{\"a\": " + deep + "}"));
    SettingComponent setting(file);
    EXPECT_EQ(setting.Count(), 0u);
    EXPECT_TRUE(log.ErrorContains("deeper"));
    EXPECT_TRUE(Files::Exists(file + ".corrupt"));

    log.errors.clear();
    // Storing the text is allowed, because it is parsed only when an object is read. That is why
    // the second error comes from GetObject.
    setting.SetString("o", "{\"Gold\": " + deep + "}");
    EXPECT_EQ(setting.GetObject<Profile>("o").Gold, 0);
    EXPECT_TRUE(log.ErrorContains("nests too deeply"));
}

TEST_F(SettingComponentTest, AFileThatCannotBeOpenedIsKeptAndNotSavedOver) {
    const std::string saved = R"({"Gold": "5"})";
    ASSERT_TRUE(Files::WriteAllText(file, saved));
    // The sanitizers' first dynamic type check of a component reads the process maps; done here, it needs no
    // descriptor under the limit below.
    { SettingComponent warm(dir / "warm.dat"); }
    std::unique_ptr<SettingComponent> setting;
    {
        // While this lives no file can be opened, so the constructor meets a file that exists but
        // cannot be read. The limit must end before the checks below, which open files themselves.
        iotest::NoFreeDescriptors full;
        setting = std::make_unique<SettingComponent>(file);
    }
    EXPECT_EQ(setting->Count(), 0u);
    EXPECT_TRUE(log.ErrorContains("cannot be read"));
    // An unreadable file is not a corrupt one: its content may be fine, so it is not moved aside.
    EXPECT_FALSE(Files::Exists(file + ".corrupt"));
    setting->SetInt("Gold", 0);
    // Saving is refused until a load has succeeded, because the store does not know what it would
    // overwrite. Here that keeps the 5 on disk from being replaced by 0.
    EXPECT_FALSE(setting->Save());
    EXPECT_EQ(Files::ReadAllText(file), saved);
    // A successful load drops the unsaved 0, brings back the 5 and allows saving again.
    ASSERT_TRUE(setting->Load());
    EXPECT_EQ(setting->GetInt("Gold"), 5);
    EXPECT_TRUE(setting->Save());
}

TEST_F(SettingComponentTest, HandEditedNonTextValuesReadAsTheirJson) {
    // The store itself writes strings only. Other JSON values are taken as their own text, 4 as
    // "4" and the object as its JSON, so the usual getters read them without errors.
    ASSERT_TRUE(Files::WriteAllText(file, R"({"n": 4, "f": 0.5, "b": true, "o": {"Gold": 9}})"));
    SettingComponent setting(file);
    EXPECT_EQ(setting.GetInt("n"), 4);
    EXPECT_EQ(setting.GetFloat("f"), 0.5f);
    EXPECT_TRUE(setting.GetBool("b"));
    EXPECT_EQ(setting.GetObject<Profile>("o").Gold, 9);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
