// Prefabs by asset path: caching, safe paths, missing and broken files.
#include "engine/prefab/PrefabLibrary.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/prefab/PrefabTestTypes.h"
#include "tests/support/Headless.h"

namespace {

using engine::PrefabErrors;
using engine::PrefabLibrary;

class PrefabLibraryTest : public ::testing::Test {
protected:
    // The test component types have to be known before a prefab that uses them is loaded.
    void SetUp() override { prefabtest::RegisterTestTypes(); }
    testsupport::Headless h;
    PrefabLibrary library{std::string(QV_TEST_DATA_DIR) + "/prefab"};
    // Errors pile up over several loads until cleared, which the count of four further down relies
    // on.
    PrefabErrors errors;
};

TEST_F(PrefabLibraryTest, LoadsOnceAndSharesThePrefab) {
    auto first = library.Load("Forms/HomeForm", &errors);
    ASSERT_TRUE(first) << errors.Text();
    EXPECT_EQ(first->Label(), "Forms/HomeForm.json");
    EXPECT_TRUE(library.IsCached("Forms/HomeForm.json"));
    // Compares pointers, not contents: the path with and without its extension leads to the same
    // cache entry.
    EXPECT_EQ(library.Load("Forms/HomeForm.json"), first);
    EXPECT_TRUE(first->Instantiate());
    library.Clear();
    EXPECT_FALSE(library.IsCached("Forms/HomeForm"));
    // The first prefab is still held here, so its address cannot be reused and a different pointer
    // really means a new load.
    EXPECT_NE(library.Load("Forms/HomeForm"), first);
}

// Trimming drops what only the libraries hold, in every library (moved ones too), and keeps what a holder has.
TEST_F(PrefabLibraryTest, TrimDropsOnlyPrefabsNobodyElseHolds) {
    std::vector<PrefabLibrary> moved;
    // The temporary library is moved into the vector, so trimming has to find it at its new
    // address and not the old one.
    moved.push_back(PrefabLibrary{std::string(QV_TEST_DATA_DIR) + "/prefab"});
    auto held = library.Load("Forms/HomeForm", &errors);
    ASSERT_TRUE(held) << errors.Text();
    ASSERT_TRUE(moved[0].Load("Forms/HomeForm", &errors)) << errors.Text();
    // The result of the second load was not kept, so only that library holds it and it can go. At
    // least one is expected, not exactly one, as trimming covers every library.
    EXPECT_GE(PrefabLibrary::TrimAll(), 1);
    EXPECT_TRUE(library.IsCached("Forms/HomeForm"));
    EXPECT_FALSE(moved[0].IsCached("Forms/HomeForm"));
    // Gives up the last outside holder, so the next trim may drop this prefab too.
    held.reset();
    EXPECT_GE(PrefabLibrary::TrimAll(), 1);
    EXPECT_FALSE(library.IsCached("Forms/HomeForm"));
    EXPECT_TRUE(library.Load("Forms/HomeForm", &errors)) << errors.Text();
}

TEST_F(PrefabLibraryTest, BrokenAndMissingFilesFailWithTheirName) {
    EXPECT_FALSE(library.Load("Forms/Broken", &errors));
    EXPECT_TRUE(errors.Contains("Forms/Broken.json: Broken/Center: TestSprite.colour: unknown property"));
    // A failed load leaves nothing in the cache, so a later call does not get a half-built prefab.
    EXPECT_FALSE(library.IsCached("Forms/Broken"));
    EXPECT_FALSE(library.Load("Forms/NotJson", &errors));
    EXPECT_TRUE(errors.Contains("Forms/NotJson.json: bad JSON"));
    EXPECT_FALSE(library.Load("Forms/Nowhere", &errors));
    EXPECT_TRUE(errors.Contains("Forms/Nowhere.json: no such prefab file"));
    EXPECT_FALSE(library.Load("Forms", &errors));  // a folder is not a prefab
    // One error for each of the four failed loads, the folder included.
    EXPECT_EQ(errors.Count(), 4u);
}

TEST_F(PrefabLibraryTest, OnlySafeRelativePathsAreAccepted) {
    EXPECT_EQ(PrefabLibrary::NormalizePath("Forms/HomeForm"), "Forms/HomeForm.json");
    EXPECT_EQ(PrefabLibrary::NormalizePath("Forms/HomeForm.json"), "Forms/HomeForm.json");
    EXPECT_EQ(PrefabLibrary::NormalizePath("Entities/Ball (red)"), "Entities/Ball (red).json");
    // Covers empty, absolute, parent, doubled-slash, dot, backslash, drive-letter and
    // trailing-slash forms. Each normalizes to an empty string, and loading it fails.
    for (const char* bad : {"", "/etc/passwd", "../secret", "Forms/../../x", "Forms//HomeForm",
                            "./Forms/HomeForm", "Forms\\HomeForm", "C:HomeForm", "Forms/"}) {
        EXPECT_EQ(PrefabLibrary::NormalizePath(bad), "") << bad;
        // Cleared on each round, so a message from an earlier path cannot satisfy the check.
        errors.Clear();
        EXPECT_FALSE(library.Load(bad, &errors)) << bad;
        EXPECT_TRUE(errors.Contains("not a relative asset path")) << bad;
    }
}

TEST(PrefabLibraryLifetimeTest, ACachedPrefabOfAFinishedApplicationIsLoadedAgain) {
    prefabtest::RegisterTestTypes();
    PrefabLibrary library{std::string(QV_TEST_DATA_DIR) + "/prefab"};
    // Declared outside the inner scope so that the prefab outlives its application. Its address
    // then stays taken, which makes the pointer comparison at the end meaningful.
    std::shared_ptr<const engine::Prefab> old;
    {
        testsupport::Headless first;
        old = library.Load("Forms/HomeForm");
        ASSERT_TRUE(old);
    }
    testsupport::Headless second;
    // The library itself was not cleared; ending the first application is enough to make its entry
    // stale.
    EXPECT_FALSE(library.IsCached("Forms/HomeForm"));
    auto fresh = library.Load("Forms/HomeForm");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->Instantiate());
}

}  // namespace
