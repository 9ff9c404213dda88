// Key-value and array value records.
#include "framework/core/QVKeyValue.h"

#include <string>

#include <gtest/gtest.h>

namespace QV {
namespace {

// Checks that the pair record returns what it was built with and an error code of 0, and that the
// array wrapper, built from a pointer, treats a null pointer as an empty list.
TEST(QVKeyValueTest, KeyValueAndArrays) {
    const QVKeyValue<std::string, int> pair("Gold", 5);
    EXPECT_EQ(pair.Key(), "Gold");
    EXPECT_EQ(pair.Value(), 5);
    EXPECT_EQ(pair.Error(), 0);
    const std::vector<int> values{3, 4};
    const QVArray<int> array(&values);
    EXPECT_EQ(array.Count(), 2u);
    EXPECT_EQ(array[1], 4);
    const QVArray<int> none(nullptr);
    EXPECT_EQ(none.Count(), 0u) << "a missing list counts as empty";
    EXPECT_EQ(QVArray<int>().Count(), 0u);
}

}  // namespace
}  // namespace QV
