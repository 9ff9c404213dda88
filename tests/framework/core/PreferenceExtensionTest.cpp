// Preference arrays: joined forms, defaults for missing keys, empty arrays.
#include "framework/core/PreferenceExtension.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/PreferenceStore.h"

namespace QV {
namespace {

class PreferenceExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceExtension::SetStore(&store); }
    void TearDown() override { PreferenceExtension::SetStore(nullptr); }
    engine::PreferenceStore store{std::filesystem::temp_directory_path() / "qv-prefext-unused.json"};
};

TEST_F(PreferenceExtensionTest, IntArrays) {
    EXPECT_TRUE(PreferenceExtension::SetIntArray("k", {1, 2, 3}));
    EXPECT_EQ(store.GetString("k"), "1|2|3");
    EXPECT_EQ(PreferenceExtension::GetIntArray("k"), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(PreferenceExtension::SetIntArray("e", {}));
    EXPECT_TRUE(store.HasKey("e"));
    EXPECT_TRUE(PreferenceExtension::GetIntArray("e").empty());
    EXPECT_TRUE(PreferenceExtension::GetIntArray("missing").empty());
    EXPECT_EQ(PreferenceExtension::GetIntArray("missing", 7, 3), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(PreferenceExtension::GetIntArray("k", 7, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PreferenceExtension::GetIntArrayDefaultInts("missing", {4, 5, 6, 7}, 3),
              (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(PreferenceExtension::GetIntArrayDefaultInts("missing", {4}, 2), (std::vector<int>{4, 0}));
}

TEST_F(PreferenceExtensionTest, StringArrays) {
    EXPECT_TRUE(PreferenceExtension::SetStringArray("s", ',', {"a", "b"}));
    EXPECT_EQ(PreferenceExtension::GetStringArray("s", ','), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(PreferenceExtension::SetStringArray("lines", {"x", "y"}));
    EXPECT_EQ(store.GetString("lines"), "x\ny");
    EXPECT_EQ(PreferenceExtension::GetStringArray("lines"), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(PreferenceExtension::SetStringArray("none", {}));
    EXPECT_FALSE(store.HasKey("none"));
    EXPECT_EQ(PreferenceExtension::GetStringArray("missing", ',', "x", 3),
              (std::vector<std::string>{"x", "x", "x"}));
    store.SetString("empty", "");
    EXPECT_TRUE(PreferenceExtension::GetStringArray("empty", ',', "x", 3).empty());
    EXPECT_EQ(PreferenceExtension::GetStringArray("missing", "d", 1), (std::vector<std::string>{"d"}));
}

}  // namespace
}  // namespace QV
