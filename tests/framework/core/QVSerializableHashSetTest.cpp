// Serializable set: one array around serialisation and the set operations.
#include "framework/core/QVSerializableHashSet.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

TEST(QVSerializableHashSetTest, ArrayRoundTrip) {
    QVSerializableHashSet<int> set;
    set.Add(3);
    set.Add(1);
    // Adding a duplicate returns false and stores nothing, so the array holds two elements, in
    // ascending order although 3 went in first.
    EXPECT_FALSE(set.Add(1));
    set.OnBeforeSerialize();
    EXPECT_EQ(*set.m_keys, (std::vector<int>{1, 3}));
    QVSerializableHashSet<int> copy;
    // 99 is there to show that loading replaces the contents; a merge would leave it in and
    // SetEquals would fail.
    copy.Add(99);
    copy.m_keys = set.m_keys;
    copy.OnAfterDeserialize();
    EXPECT_TRUE(copy.SetEquals(std::vector<int>{1, 3}));
    EXPECT_FALSE(copy.m_keys.has_value());
    copy.OnAfterDeserialize();
    EXPECT_EQ(copy.Count(), 2u) << "no array: unchanged";
}

TEST(QVSerializableHashSetTest, SetOperations) {
    QVSerializableHashSet<int> set;
    set.UnionWith(std::vector<int>{1, 2, 3});
    EXPECT_TRUE(set.IsSubsetOf(std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(set.IsProperSubsetOf(std::vector<int>{1, 2, 3, 4}));
    // A proper subset needs the other side to hold something extra, so an equal set fails.
    EXPECT_FALSE(set.IsProperSubsetOf(std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(set.IsSupersetOf(std::vector<int>{2}));
    EXPECT_TRUE(set.IsProperSupersetOf(std::vector<int>{2}));
    EXPECT_TRUE(set.Overlaps(std::vector<int>{9, 3}));
    // 3 is on both sides and drops out, 4 is new and enters: {1, 2, 3} becomes {1, 2, 4}. Each
    // later step works on the result before it.
    set.SymmetricExceptWith(std::vector<int>{3, 4});
    EXPECT_TRUE(set.SetEquals(std::vector<int>{1, 2, 4}));
    set.IntersectWith(std::vector<int>{2, 4, 5});
    EXPECT_TRUE(set.SetEquals(std::vector<int>{2, 4}));
    set.ExceptWith(std::vector<int>{2});
    EXPECT_TRUE(set.Contains(4));
    std::vector<int> array(1, 0);
    // The start index equals the vector's size, so CopyTo has to grow it while element 0 keeps its
    // value.
    set.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<int>{0, 4}));
    EXPECT_TRUE(set.Remove(4));
    EXPECT_EQ(set.Count(), 0u);
}

}  // namespace
}  // namespace QV
