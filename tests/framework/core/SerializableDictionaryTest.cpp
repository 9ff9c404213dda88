// Editor-authored dictionary and list wrapper.
#include "framework/core/SerializableDictionary.h"

#include <gtest/gtest.h>

#include "framework/core/SerializableList.h"
#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

// Checks how the dictionary wrapper rebuilds its entries from two parallel lists, and how the list
// wrapper passes edits and lookups on to the vector it holds. The dictionary tests fill _keys and
// _values by hand and then call OnAfterDeserialize, which builds the entries that size and at
// read.
TEST(SerializableDictionaryTest, PairsUpToTheShorterList) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary._keys = {"a", "b", "c"};
    dictionary._values = {1, 2};
    // Serializing must not cut the longer list: the unpaired "c" stays in _keys and is dropped
    // only from the rebuilt entries.
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary._keys.size(), 3u);
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.at("b"), 2);
}

TEST(SerializableDictionaryTest, RepeatedKeyIsReportedAndSkipped) {
    appfw::testing::LogCapture log;
    SerializableDictionary<std::string, int> dictionary;
    dictionary._keys = {"a", "a"};
    dictionary._values = {1, 2};
    dictionary.OnAfterDeserialize();
    // The first value wins, so the second "a" does not overwrite 1 with 2.
    EXPECT_EQ(dictionary.at("a"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(SerializableListTest, ForwardsToItsList) {
    SerializableList<int> list(std::vector<int>{1, 2, 3, 4});
    list.Add(5);
    list.Insert(0, 0);
    EXPECT_EQ(list.IndexOf(3), 3);
    EXPECT_EQ(list.IndexOf(9), -1);
    // Remove takes a value and RemoveAt an index: 0,1,2,3,4,5 loses the value 0, then the 1 at
    // index 0, then 2 and 3.
    EXPECT_TRUE(list.Remove(0));
    list.RemoveAt(0);
    list.RemoveRange(0, 2);
    EXPECT_EQ(list.list, (std::vector<int>{4, 5}));
    EXPECT_TRUE(list.Contains(5));
    EXPECT_EQ(list[1], 5);
    EXPECT_EQ(SerializableList<int>(8).Count(), 0u);
}

}  // namespace
}  // namespace QV
