/*
 * Exercises a key and value store that lives in memory and reaches its JSON file only through Save
 * and Load. Most tests write through one PreferenceStore and then build a second on the same path,
 * which shows what is really on disk. The later tests damage the file, block its opening or leave
 * temporaries beside it, and expect that existing data is never lost silently. Each test has its
 * own scratch folder, and the log capture counts the errors reported on the way.
 */
#include "engine/io/PreferenceStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::Files;
using engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The folder must be declared before the file path, since members are initialised in order and
    // the path is built from it.
    iotest::ScratchFolder dir;
    testsupport::LogCapture log;
    std::string file = dir / "prefs/preferences.json";
};

TEST_F(PreferenceStoreTest, DefaultsWhenMissingAndTypedRoundTripThroughFile) {
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("Tennis_ShowedGuide"));
    EXPECT_EQ(store.GetInt("Tennis_ShowedGuide", 7), 7);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name", "none"), "none");

    store.SetInt("Tennis_ShowedGuide", 1);
    // INT_MIN is written as a subtraction because 2147483648 does not fit an int, so negating that
    // literal would give a wider type.
    store.SetInt("negative", -2147483647 - 1);
    store.SetFloat("volume", 0.1f);
    store.SetString("name", "Spieler \xC3\xBC");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Save());

    PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Tennis_ShowedGuide"), 1);
    EXPECT_EQ(reloaded.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reloaded.GetString("name"), "Spieler \xC3\xBC");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    // The fallback "d" tells a stored empty string apart from a missing key, which would return
    // "d".
    EXPECT_EQ(reloaded.GetString("empty", "d"), "");
    // The file carries the short form of the float, not its binary expansion.
    EXPECT_NE(Files::ReadAllText(file)->find("0.1\n"), std::string::npos);
    // Only the finished file may remain in the folder, with no temporary from the save beside it.
    EXPECT_EQ(iotest::FolderEntries(dir / "prefs"), std::vector<std::string>{"preferences.json"});
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PreferenceStoreTest, SharedStoreLivesInThePersistentFolder) {
    engine::Paths::SetPersistentDataPath(dir.Path());
    PreferenceStore& shared = PreferenceStore::Shared();
    // The override is cleared before the path is checked, so the shared store must have fixed its
    // path when it was created. The override therefore has to be in place before the first call to
    // Shared.
    engine::Paths::SetPersistentDataPath("");
    EXPECT_EQ(&shared, &PreferenceStore::Shared());
    EXPECT_EQ(shared.FilePath(), std::filesystem::path(dir / "preferences.json"));
}

TEST_F(PreferenceStoreTest, ReadsCheckTheStoredType) {
    PreferenceStore store(file);
    store.SetInt("i", 3);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetFloat("i"), 3.0f);  // integers widen to float
    EXPECT_EQ(store.GetInt("f", -1), -1);  // floats never truncate silently
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    store.SetString("i", "now text");  // a set replaces the type as well
    EXPECT_EQ(store.GetString("i"), "now text");

    // These are valid JSON values that no getter can return: 3000000000 is above the int limit of
    // 2147483647, and 1e300 is far above the largest float, about 3.4e38. The getters must fall
    // back to the default rather than wrap or give infinity, while HasKey still reports that the
    // entry exists.
    ASSERT_TRUE(Files::WriteAllText(file, R"({"big": 3000000000, "neg": -3000000000, "huge": 1e300, "obj": {}})"));
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("big", 5), 5);
    EXPECT_EQ(store.GetInt("neg", 5), 5);
    EXPECT_EQ(store.GetFloat("huge", 5), 5.0f);
    EXPECT_EQ(store.GetString("obj", "d"), "d");
    EXPECT_TRUE(store.HasKey("obj"));
}

TEST_F(PreferenceStoreTest, DeleteAndNonFiniteValues) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.HasKey("nan"));
    // The single error comes from the NaN, so deleting the missing key before it logged nothing.
    EXPECT_EQ(log.errors.size(), 1u);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(file).HasKey("b"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreNotOnDisk) {
    PreferenceStore store(file);
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("lost", 2);
    // A temporary store reads the file afresh and so sees only what the last Save wrote.
    EXPECT_FALSE(PreferenceStore(file).HasKey("lost"));
    ASSERT_TRUE(store.Load());  // reload drops the unsaved change
    EXPECT_FALSE(store.HasKey("lost"));
    EXPECT_TRUE(store.HasKey("kept"));
}

TEST_F(PreferenceStoreTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    // Each round overwrites the good file saved by the round before with new damage. Loading moves
    // the damaged text aside, first to .corrupt, then to .corrupt.1 and onward, so the fourth
    // text, the empty one, ends in .corrupt.3.
    for (const std::string bad : {"{\"a\": 1", "[1, 2]", "\x01\x02garbage", ""}) {
        ASSERT_TRUE(Files::WriteAllText(file, bad));
        // Clearing here makes the count below belong to this round alone.
        log.errors.clear();
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(log.errors.size(), 1u) << bad;
        EXPECT_FALSE(Files::Exists(file));
        store.SetInt("a", 2);
        ASSERT_TRUE(store.Save());
    }
    // Each damaged version survives under its own name.
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt"), "{\"a\": 1");
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt.1"), "[1, 2]");
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt.3"), "");
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 2);
}

TEST_F(PreferenceStoreTest, DeeplyNestedFileIsRefusedAndTheSaveStaysSafe) {
    // The brackets are balanced, so the text is well-formed JSON and is refused purely for its
    // 3000 levels of nesting.
    const std::string deep = "{\"a\": " + std::string(3000, '[') + std::string(3000, ']') + "}";
    ASSERT_TRUE(Files::WriteAllText(file, deep));
    log.errors.clear();
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(testsupport::LogCapture::AnyContains(log.errors, "deeper"));
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt"), deep);
    store.SetInt("b", 1);
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsKeptAndNotSavedOver) {
    const std::string saved = "{\"gold\": 5}";
    ASSERT_TRUE(Files::WriteAllText(file, saved));
    std::unique_ptr<PreferenceStore> store;
    {
        // The shortage must cover the load in the constructor and end before the checks, which
        // open files themselves. The store is held by pointer so that it can outlive this block.
        iotest::NoFreeDescriptors full;
        store = std::make_unique<PreferenceStore>(file);
    }
    EXPECT_FALSE(store->HasKey("gold"));
    EXPECT_TRUE(log.ErrorContains("cannot be read"));
    EXPECT_FALSE(Files::Exists(file + ".corrupt"));
    store->SetInt("silver", 1);
    // Saving now would replace gold with a file holding only silver, because the store never saw
    // the old content. A failed open is thus treated differently from corrupt text, which is moved
    // aside and may be saved over.
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.ErrorContains("not saved"));
    EXPECT_EQ(Files::ReadAllText(file), saved);
    // Once a load reads it, saving works again.
    ASSERT_TRUE(store->Load());
    EXPECT_EQ(store->GetInt("gold"), 5);
    store->SetInt("silver", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("silver"), 1);
}

TEST_F(PreferenceStoreTest, TemporaryFilesOfSavesThatDiedAreRemovedAtStart) {
    PreferenceStore(file).Save();
    const std::string folder = dir / "prefs";
    // The process id in the temporary's name decides its fate: the id of a finished process marks
    // a leftover, while our own id may belong to a save still in progress.
    const std::string dead = folder + "/.preferences.json.tmp" + std::to_string(iotest::DeadProcessId()) + "_1";
    const std::string live = folder + "/.preferences.json.tmp" + std::to_string(getpid()) + "_99";
    const std::string other = folder + "/.other.json.tmp1_1";
    for (const std::string& path : {dead, live, other}) ASSERT_TRUE(Files::WriteAllText(path, "{\"half"));
    PreferenceStore store(file);
    EXPECT_FALSE(Files::Exists(dead));
    EXPECT_TRUE(Files::Exists(live)) << "a live writer's file stays";
    EXPECT_TRUE(Files::Exists(other)) << "another file's temporaries stay";
    EXPECT_TRUE(log.WarningContains("interrupted save"));
}

}  // namespace
