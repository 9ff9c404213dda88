// The version list JSON: round trip, defaults, and refusal of anything it can not trust.
#include "appfw/resource/VersionList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using appfw::ResourceInfo;
using appfw::VersionList;

TEST(VersionListTest, RoundTripKeepsEveryField) {
    VersionList list;
    list.internalResourceVersion = 7;
    // The checksum lies above the largest signed 32-bit value, so it would come back wrong if it
    // went through an int. Packed length 6 against 10 makes this a zipped entry.
    list.Set({"DataTables/Txt/Item.txt", "", 10, 0xfffffffeu, 6, 123, {"Base", "Tables"}});
    // Equal length and checksum pairs mark a file that is served as it is.
    list.Set({"Dictionaries/Default.json", "en", 4, 5, 4, 5, {}});
    std::string error;
    const auto back = VersionList::Parse(list.Serialize(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->internalResourceVersion, 7);
    ASSERT_EQ(back->Resources().size(), 2u);
    const ResourceInfo* item = back->Find("DataTables/Txt/Item.txt", "");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->crc32, 0xfffffffeu);
    EXPECT_EQ(item->zipLength, 6);
    EXPECT_TRUE(item->IsZipped());
    EXPECT_TRUE(item->InGroup("Tables"));
    const ResourceInfo* dictionary = back->Find("Dictionaries/Default.json", "en");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_FALSE(dictionary->IsZipped());
    // The variant is appended after the whole name, extension included. It is also part of the
    // lookup key, so asking without it finds nothing.
    EXPECT_EQ(dictionary->FileName(), "Dictionaries/Default.json.en");
    EXPECT_EQ(back->Find("Dictionaries/Default.json", ""), nullptr);
}

// Without zip fields the packed values are copied from the plain ones, here 3 and 9, which makes
// IsZipped() false.
TEST(VersionListTest, OptionalFieldsDefaultToAPlainFileWithoutGroups) {
    std::string error;
    const auto list = VersionList::Parse(
        R"({"internalResourceVersion": 1, "resources": [{"name": "a.txt", "length": 3, "crc32": 9}]})",
        error);
    ASSERT_TRUE(list) << error;
    const ResourceInfo& info = list->Resources().at(0);
    EXPECT_EQ(info.variant, "");
    EXPECT_EQ(info.zipLength, 3);
    EXPECT_EQ(info.zipCrc32, 9u);
    EXPECT_FALSE(info.IsZipped());
    EXPECT_TRUE(info.groups.empty());
}

// Covers malformed text, missing or mistyped fields and numbers out of range: 4294967296 is 2^32,
// one more than a 32-bit checksum can hold. Names and variants become file paths, so "..",
// absolute paths, backslashes and a slash in a variant are refused. Two entries with the same name
// and variant are refused too, as a lookup could not tell them apart.
TEST(VersionListTest, RefusesWhatItCanNotTrust) {
    const std::vector<std::string> bad = {
        "",
        "[]",
        R"({"resources": []})",
        R"({"internalResourceVersion": -1, "resources": []})",
        R"({"internalResourceVersion": 1})",
        R"({"internalResourceVersion": 1, "resources": [{"length": 1, "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a", "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a", "length": -1, "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a", "length": 1, "crc32": 4294967296}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a", "length": 1.5, "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "../a", "length": 1, "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "/etc/a", "length": 1, "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a\\b", "length": 1, "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a", "variant": "x/y", "length": 1, "crc32": 1}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a", "length": 1, "crc32": 1, "groups": "g"}]})",
        R"({"internalResourceVersion": 1, "resources": [{"name": "a", "length": 1, "crc32": 1},
                                                        {"name": "a", "length": 2, "crc32": 2}]})",
    };
    for (const std::string& text : bad) {
        // Declared inside the loop, so a message left from one case cannot satisfy the check of
        // the next.
        std::string error;
        EXPECT_FALSE(VersionList::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(VersionListTest, SetReplacesAndRemoveReindexes) {
    VersionList list;
    list.Set({"a", "", 1, 1, 1, 1, {}});
    list.Set({"b", "", 2, 2, 2, 2, {}});
    // Same name and variant as the first entry, so it replaces that one and the size stays 2.
    list.Set({"a", "", 3, 3, 3, 3, {}});
    ASSERT_EQ(list.Resources().size(), 2u);
    EXPECT_EQ(list.Find("a", "")->length, 3);
    EXPECT_TRUE(list.Remove("a", ""));
    EXPECT_FALSE(list.Remove("a", ""));
    // Removing "a" shifts "b" from position 1 to 0. A lookup still using the old position would
    // miss it or read past the end.
    EXPECT_EQ(list.Find("b", "")->length, 2);
}

TEST(VersionListTest, Crc32IsTheZlibOne) {
    const std::string text = "123456789";
    // 0xCBF43926 is the well-known CRC-32 check value for the digits 1 to 9.
    EXPECT_EQ(VersionList::Crc32({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}),
              0xCBF43926u);
    EXPECT_EQ(VersionList::Crc32({}), 0u);
}

}  // namespace
