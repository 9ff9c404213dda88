// Escape expansion, white-space removal and splitting.
#include "framework/core/QVStringExt.h"

#include <gtest/gtest.h>

namespace {

using QV::QVStringExt;

TEST(QVStringExtTest, Escapes) {
    // The literal holds a backslash and an n as two characters; ToWrap turns the pair into one
    // newline. A lone backslash at the end stays.
    EXPECT_EQ(QVStringExt::ToWrap("a\\nb"), "a\nb");
    EXPECT_EQ(QVStringExt::ToWrap("end\\"), "end\\");
    EXPECT_EQ(QVStringExt::ToBlank("a\\u3000b"), "a\u3000b");
    // Three hex digits do not make a full escape, so the text is unchanged.
    EXPECT_EQ(QVStringExt::ToBlank("\\u300"), "\\u300");
}

TEST(QVStringExtTest, WhitespaceAndIndexes) {
    // The ideographic and no-break spaces count as white space too, while other multi-byte
    // characters stay whole.
    EXPECT_EQ(QVStringExt::RemoveWhitespace(" a\tb\n c\u3000d\u00A0e"), "abcde");
    EXPECT_EQ(QVStringExt::RemoveWhitespace("中 文"), "中文");
    EXPECT_EQ(QVStringExt::AllIndexOf("a,b,,c", ','), (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_TRUE(QVStringExt::AllIndexOf("abc", ',').empty());
    EXPECT_TRUE(QVStringExt::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(QVStringExt::IsNullOrEmpty(std::string_view()));
    EXPECT_FALSE(QVStringExt::IsNullOrEmpty("x"));
}

TEST(QVStringExtTest, TypedSplits) {
    EXPECT_EQ(QVStringExt::ToArray<bool>("True,false", ','), (std::vector<bool>{true, false}));
    // The number exceeds 32 bits, so it must be parsed at full width.
    EXPECT_EQ(QVStringExt::ToArray<std::int64_t>("9000000000", ','), (std::vector<std::int64_t>{9000000000LL}));
    // Values are positions counted from 1.
    EXPECT_EQ(QVStringExt::ToDictionary<std::string>("a|b", '|'), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

}  // namespace
