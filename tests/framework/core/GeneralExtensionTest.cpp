// List, map, number and date-text extensions.
#include "framework/core/GeneralExtension.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using QV::Main::GeneralExtension;

// Fixes the exact results of small helpers for lists, maps, texts, numbers and stored dates. The
// first test works on one list and one map step by step, so each check relies on what the earlier
// calls left behind. The later tests use independent cases, some of them in tables. The date
// helpers run against FakeStore, a plain map behind the lookup and set calls they need.
TEST(GeneralExtensionTest, ListsAndMaps) {
    std::vector<int> list{1};
    GeneralExtension::AddNoDuplication(list, 1);
    GeneralExtension::AddNoDuplication(list, 2);
    const std::vector<int> more{2, 3, 3};
    // The list is {1, 2} here. 2 is already present, the first 3 is added, and the second 3 then
    // finds it, which gives {1, 2, 3}. Duplicates inside the added range are dropped too.
    GeneralExtension::AddNoDuplication(list, std::span<const int>(more));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    std::vector<const int*> pointers;
    // A null pointer is not added, so the list stays empty.
    GeneralExtension::AddNoDuplication(pointers, static_cast<const int*>(nullptr));
    EXPECT_TRUE(pointers.empty());
    EXPECT_TRUE(GeneralExtension::IsNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
    EXPECT_TRUE(GeneralExtension::IsNullOrEmpty(&pointers));
    // Flattens one level and keeps the order of the inner lists.
    EXPECT_EQ(GeneralExtension::ToList(std::vector<std::vector<int>>{{1, 2}, {3}}), (std::vector<int>{1, 2, 3}));

    EXPECT_TRUE(GeneralExtension::TryRemove(list, 2));
    EXPECT_FALSE(GeneralExtension::TryRemove(list, 9));
    // Removing the value 2 left {1, 3}, so index 1 is valid once. That leaves {1}, and index 1 is
    // then out of range, as is -1.
    EXPECT_TRUE(GeneralExtension::TryRemoveAt(list, 1));
    EXPECT_FALSE(GeneralExtension::TryRemoveAt(list, 1));
    EXPECT_FALSE(GeneralExtension::TryRemoveAt(list, -1));

    std::map<std::string, int> map{{"a", 1}};
    // The last argument decides about an existing key: false keeps the old value 1, true replaces
    // it with 5.
    GeneralExtension::TryAdd(map, std::string("a"), 5, false);
    EXPECT_EQ(map["a"], 1);
    GeneralExtension::TryAdd(map, std::string("a"), 5, true);
    EXPECT_EQ(map["a"], 5);
    GeneralExtension::TryAdd(map, std::string("b"), 2, false);
    EXPECT_TRUE(GeneralExtension::TryRemove(map, std::string("b")));
    EXPECT_FALSE(GeneralExtension::TryRemove(map, std::string("b")));
}

TEST(GeneralExtensionTest, TextsAndNumbers) {
    // Everything from the index on is cut off, not just one character: "ab" is kept and "X"
    // follows. An index equal to the length, 6, is already out of range.
    EXPECT_EQ(GeneralExtension::ReplaceAt("abcdef", 2, "X"), "abX");
    EXPECT_EQ(GeneralExtension::ReplaceAt("abcdef", 6, "X"), std::nullopt);
    EXPECT_EQ(GeneralExtension::ReplaceAt("abcdef", -1, "X"), std::nullopt);
    EXPECT_EQ(GeneralExtension::ToTimeStr(59), "00:00:59");
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours do not wrap at a day, so 90000 seconds give 25 hours.
    EXPECT_EQ(GeneralExtension::ToTimeStr(3725), "01:02:05");
    EXPECT_EQ(GeneralExtension::ToTimeStr(90000), "25:00:00");
    EXPECT_TRUE(GeneralExtension::EqualsOfDateStr("2024-03-07", "2024-03-07"));
    // Dates are compared as text, so the same day without its zero padding is not equal.
    EXPECT_FALSE(GeneralExtension::EqualsOfDateStr("2024-03-07", "2024-03-7"));

    // Rounds away from zero: 2.3 becomes 3 and -0.4 becomes -1, while whole values stay as they
    // are.
    const std::pair<float, int> larger[] = {{2.3f, 3}, {2.0f, 2}, {-0.4f, -1}, {0.0f, 0}, {-2.0f, -2}};
    for (const auto& [value, expected] : larger) EXPECT_EQ(GeneralExtension::ToIntLarger(value), expected) << value;
}

TEST(GeneralExtensionTest, GetCloser) {
    struct Case {
        float temp;
        std::vector<float> nums;
        float expected;
    };
    // A tie goes to the larger number: 1.5 lies midway between 1 and 2 and gives 2. With one
    // number or none there is no choice to make and the input comes back, so 5 with {7} stays 5.
    const Case cases[] = {
        {1.5f, {0, 1, 2}, 2}, {0.5f, {0, 1, 2}, 1}, {2.0f, {2, 1}, 2}, {0.4f, {2, 1}, 1}, {5.0f, {7}, 5}, {3.0f, {}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(GeneralExtension::GetCloser(c.temp, std::span<const float>(c.nums)), c.expected) << c.temp;
    }
}

// The two members of the key-value store that the date operations use.
struct FakeStore {
    struct Entry {
        std::string value;
        const std::string& Value() const { return value; }
    };
    // Returns a pointer into the map, or null for an unknown key; the null is what makes the first
    // read below give an empty text.
    const Entry* GetDictionary(std::string_view key) const {
        const auto it = entries.find(std::string(key));
        return it == entries.end() ? nullptr : &it->second;
    }
    // Indexing creates a missing entry, so one call serves both to add and to replace.
    void SetValue(std::string_view key, std::string_view value) { entries[std::string(key)].value = value; }
    std::map<std::string, Entry> entries;
};

TEST(GeneralExtensionTest, DateTextsInTheStore) {
    FakeStore store;
    EXPECT_EQ(GeneralExtension::GetDateTimeStr(store, "Leave"), "");
    // The time of day, 12:30, is not stored; just the date part comes back.
    GeneralExtension::SetValue(store, "Leave", *QV::QVDateTime::FromParts(2024, 3, 7, 12, 30));
    EXPECT_EQ(GeneralExtension::GetDateTimeStr(store, "Leave"), "2024-03-07");
}

}  // namespace
