/*
 * Checks percent-escaping, where each escaped byte becomes a percent sign and two lower-case hex
 * digits. A table fixes exact outputs, a sweep covers printable ASCII, and the last test holds the
 * byte overload to the same rules.
 */
#include "engine/net/FormEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormEscapeTest, EscapesTheReservedSetInLowerCaseHex) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The control-byte row passes its length of 4 because the literal begins with a zero byte,
    // which would otherwise end the string at once.
    const Case cases[] = {
        {"", ""},
        {"abcXYZ019-_.~*()", "abcXYZ019-_.~*()"},
        {" ", "%20"},
        {"requestMsg=", "requestMsg%3d"},
        {"a+b/c=", "a%2bb%2fc%3d"},
        {"@&;:<>=?'/\\!#%+$,{}|^[]", "%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d"},
        {"\"`", "%22%60"},
        {std::string("\x00\x01\x1f\x7f", 4), "%00%01%1f%7f"},
        {"\xe4\xbd\xa0", "%e4%bd%a0"},  // UTF-8 bytes one by one
        {"\t\r\n", "%09%0d%0a"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FormEscape::Escape(c.in), c.out) << c.in;
}

TEST(FormEscapeTest, PrintableAsciiOutsideTheSetPassesThrough) {
    // The percent sign is itself in the set, so escaping a text twice changes it again: %3d would
    // become %253d.
    const std::string reserved = "@&;:<>=?'/\\!#%+$,{}|^[]\"` ";
    for (int b = 0x21; b <= 0x7E; ++b) {
        const std::string one(1, static_cast<char>(b));
        const bool escaped = reserved.find(static_cast<char>(b)) != std::string::npos;
        // An escaped byte grows from one character to three, so the length alone tells which path
        // it took.
        EXPECT_EQ(engine::FormEscape::Escape(one).size(), escaped ? 3u : 1u) << one;
    }
}

TEST(FormEscapeTest, ByteOverloadMatchesTextOverload) {
    const std::string text = "requestMsg=H4sI+/a=";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const std::vector<std::uint8_t> escaped = engine::FormEscape::Escape(bytes);
    EXPECT_EQ(std::string(escaped.begin(), escaped.end()), "requestMsg%3dH4sI%2b%2fa%3d");
}

}  // namespace
