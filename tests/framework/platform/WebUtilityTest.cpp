// URI escaping round trips and the web-address check.
#include "framework/platform/WebUtility.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

// Pins percent-escaping in both directions through one table of pairs, then runs the web-address
// check over a list it must accept and a list it must refuse, printing the input when a check
// fails.
TEST(WebUtilityTest, EscapesEverythingOutsideTheUnreservedSet) {
    const std::pair<std::string, std::string> cases[] = {
        {"a b/c", "a%20b%2Fc"}, {"AZaz09-._~", "AZaz09-._~"}, {"100%", "100%25"}, {"\xC3\xA9", "%C3%A9"}, {"", ""}};
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(WebUtility::EscapeString(plain), escaped) << plain;
        EXPECT_EQ(WebUtility::UnescapeString(escaped), plain) << escaped;
    }
    // Decoding is lenient: lower-case %2f becomes a slash, while %zz and the cut-off %4 stay as
    // written.
    EXPECT_EQ(WebUtility::UnescapeString("%2f%zz%4"), "/%zz%4");
}

TEST(WebUtilityTest, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    for (const char* ok : {"http://127.0.0.1:80/x", "https://example.invalid/", "HTTPS://host"}) {
        EXPECT_TRUE(WebUtility::IsWebUrl(ok)) << ok;
    }
    // A known scheme is not enough: a host must follow it, and a space or line break refuses the
    // address.
    for (const char* bad : {"", "file:///etc/passwd", "ftp://h/", "http://", "https:///path", "http://h/a b",
                            "http://h/\n", "javascript:x", "//host/path"}) {
        EXPECT_FALSE(WebUtility::IsWebUrl(bad)) << bad;
    }
}

}  // namespace
}  // namespace QV
