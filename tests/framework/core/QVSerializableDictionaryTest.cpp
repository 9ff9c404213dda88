// Serializable dictionaries: arrays around serialisation, mismatched arrays ignored, boxed storage.
#include "framework/core/QVSerializableDictionary.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

using ListDictionary = QVSerializableDictionary<std::string, std::vector<int>,
                                                QVSerializableDictionaryStorage<std::vector<int>>>;

// Pairs go in as b, a, c but the arrays come out as a, b, c, each value at its key's index, so the
// expected order is key order and not insertion order.
TEST(QVSerializableDictionaryTest, ThreePairsSerializeToTwoArraysAndReadBackEqual) {
    QVStringDictionary dictionary;
    dictionary.Set("b", "2");
    dictionary.Set("a", "1");
    dictionary.Set("c", "3");
    dictionary.OnBeforeSerialize();
    // Both arrays are optionals that the next two checks dereference, so an empty one has to end
    // the test here.
    ASSERT_TRUE(dictionary.m_keys && dictionary.m_values);
    EXPECT_EQ(*dictionary.m_keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(*dictionary.m_values, (std::vector<std::string>{"1", "2", "3"}));

    // Only the arrays are handed to the copy, so equal contents prove that OnAfterDeserialize
    // rebuilt the pairs from them.
    QVStringDictionary copy;
    copy.m_keys = dictionary.m_keys;
    copy.m_values = dictionary.m_values;
    copy.OnAfterDeserialize();
    EXPECT_EQ(copy.Dictionary(), dictionary.Dictionary());
    EXPECT_FALSE(copy.m_keys.has_value()) << "the arrays are dropped";
}

TEST(QVSerializableDictionaryTest, MismatchedOrMissingArraysLeaveTheDictionary) {
    QVStringDictionary dictionary;
    dictionary.Set("keep", "me");
    // Two keys against one value: the whole load is skipped, neither adding x nor clearing what
    // was there, so Count stays 1.
    dictionary.m_keys = std::vector<std::string>{"x", "y"};
    dictionary.m_values = std::vector<std::string>{"1"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Count(), 1u);
    // Whatever the first call left in the arrays, this reset guarantees the case of a missing one.
    dictionary.m_values.reset();
    dictionary.OnAfterDeserialize();
    EXPECT_TRUE(dictionary.ContainsKey("keep"));
}

TEST(QVSerializableDictionaryTest, RepeatedKeyKeepsTheLastValue) {
    QVStringDictionary dictionary;
    // Pairs are applied in index order, so index 1 overwrites index 0. Add behaves differently and
    // refuses a key that exists.
    dictionary.m_keys = std::vector<std::string>{"k", "k"};
    dictionary.m_values = std::vector<std::string>{"first", "last"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.At("k"), "last");
}

TEST(QVSerializableDictionaryTest, BoxedStorageRoundTripsListValues) {
    ListDictionary dictionary;
    dictionary.Set("a", {1, 2});
    dictionary.Set("b", {});
    dictionary.OnBeforeSerialize();
    // Each list sits in a storage record under data, so m_values is an array of records and
    // element 0 belongs to "a".
    EXPECT_EQ((*dictionary.m_values)[0].data, (std::vector<int>{1, 2}));
    ListDictionary copy;
    copy.m_keys = dictionary.m_keys;
    copy.m_values = dictionary.m_values;
    copy.OnAfterDeserialize();
    EXPECT_EQ(copy.At("a"), (std::vector<int>{1, 2}));
    // An empty list has to come back as a present key with no elements, not as a lost entry.
    EXPECT_TRUE(copy.At("b").empty());
}

TEST(QVSerializableDictionaryTest, DictionarySurface) {
    QVStringDictionary dictionary;
    EXPECT_TRUE(dictionary.Add("a", "1"));
    // A refused Add leaves the stored value alone, which is why At still gives "1".
    EXPECT_FALSE(dictionary.Add("a", "2"));
    EXPECT_EQ(dictionary.At("a"), "1");
    EXPECT_THROW(dictionary.At("missing"), std::out_of_range);
    std::string out;
    EXPECT_TRUE(dictionary.TryGetValue("a", out));
    EXPECT_FALSE(dictionary.TryGetValue("z", out));
    dictionary["b"] = "2";
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dictionary.Values(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_FALSE(dictionary.Remove("a"));
    // CopyFrom replaces the contents: "b" was still present, so merging would give a count of 2.
    dictionary.CopyFrom({{"x", "9"}});
    EXPECT_EQ(dictionary.Count(), 1u);
    EXPECT_FALSE(dictionary.IsReadOnly());
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0u);
}

}  // namespace
}  // namespace QV
