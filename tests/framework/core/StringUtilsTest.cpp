// Size texts, version comparison, name checks, truncation, Base64, compression and AES.
#include "framework/core/StringUtils.h"

#include <gtest/gtest.h>

#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/framework/core/LogCapture.h"

namespace {

using QV::AesCipherMode;
using QV::AesPaddingMode;
using QV::StringUtils;

// Pins down the exact results of the string helpers: formatted sizes, version order, name rules,
// byte-limited truncation, number extraction, encodings, compression and AES. Most helpers report
// failure by returning an empty string, zero or false and logging an error, so the tests capture
// the log next to the result. The AES tests also depend on an initialization vector held
// statically by StringUtils, which their fixture sets and clears around each test.
TEST(StringUtilsTest, LengthStrings) {
    // The unit changes at exact powers of 1024 and is chosen before rounding: 1048575 bytes is
    // 1023.999 KB, which prints as 1024.00 KB and does not move up to MB.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},           {1023, "1023 B"},          {1024, "1.00 KB"},        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"}, {1048576, "1.00 MB"},   {1073741824, "1.00 GB"},  {5368709120LL, "5.00 GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(StringUtils::GetLengthString(bytes), text) << bytes;
}

TEST(StringUtilsTest, CompareVersionTable) {
    struct Case {
        const char* first;
        const char* second;
        bool newerOrSame;
    };
    // Parts compare as numbers, so 1.10 is newer than 1.9, while letter suffixes still order 1.0b
    // after 1.0a. Equal versions give true, and 1.0 against 1 does too.
    const Case cases[] = {
        {"1.10", "1.9", true},  {"1.9", "1.10", false}, {"1.0", "1.0", true},  {"1.0", "1", true},
        {"1", "1.0.1", false},  {"2.0.0", "1.99.99", true}, {"1.2.3", "1.2.4", false}, {"10.0", "9.0", true},
        {"1.0b", "1.0a", true}, {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::CompareVersion(c.first, c.second), c.newerOrSame) << c.first << " vs " << c.second;
    }
}

TEST(StringUtilsTest, LegalNames) {
    EXPECT_TRUE(StringUtils::IsLegalName("Player1"));
    EXPECT_TRUE(StringUtils::IsLegalName("玩家abc"));
    EXPECT_FALSE(StringUtils::IsLegalName(""));
    EXPECT_FALSE(StringUtils::IsLegalName("a b"));
    EXPECT_FALSE(StringUtils::IsLegalName("name!"));
    EXPECT_FALSE(StringUtils::IsLegalName("\xE9\xBE\xA6"));  // U+9FA6, just past the range
    // The byte 0xFF cannot occur in UTF-8, so malformed text is refused as a name.
    EXPECT_FALSE(StringUtils::IsLegalName("\xFF"));
}

// The limit counts bytes of the kept text and leaves out the three dots: "abcd" with 3 gives
// "abc...", six bytes long. Text that fits exactly comes back without dots.
TEST(StringUtilsTest, LastStringCountsWholeCharacters) {
    EXPECT_EQ(StringUtils::GetLastString("", 3), "");
    EXPECT_EQ(StringUtils::GetLastString("abc", 3), "abc");
    EXPECT_EQ(StringUtils::GetLastString("abcd", 3), "abc...");
    // Each ideograph is three bytes: five bytes hold one whole character, never a split one.
    EXPECT_EQ(StringUtils::GetLastString("中文字", 5), "中...");
    EXPECT_EQ(StringUtils::GetLastString("中文字", 6), "中文...");
    // The emoji takes four bytes and only three remain after "a", so it is dropped whole.
    EXPECT_EQ(StringUtils::GetLastString("a😀b", 4), "a...");
}

TEST(StringUtilsTest, Numbers) {
    qvtest::LogCapture log;
    // Digits are joined across the letters between them: 12 and 3 give 123.
    EXPECT_EQ(StringUtils::GetNumbers("ab12c3"), 123);
    EXPECT_EQ(StringUtils::GetNumbers("x-45"), -45);
    // Zero is also a possible real result, so the logged error is what marks text without digits.
    EXPECT_EQ(StringUtils::GetNumbers("none"), 0);
    EXPECT_TRUE(log.HasError("GetNumbers"));
}

TEST(StringUtilsTest, Base64) {
    EXPECT_EQ(StringUtils::Base64Encode("hello"), "aGVsbG8=");
    EXPECT_EQ(StringUtils::Base64Decode("aGVsbG8="), "hello");
    EXPECT_EQ(StringUtils::Base64Decode(StringUtils::Base64Encode("中文")), "中文");
    // In little-endian UTF-16 "A" is the bytes 41 00, which encode as QQA=; in UTF-8 it would be
    // the single byte 41.
    EXPECT_EQ(StringUtils::Base64Encode("utf-16", "A"), "QQA=");
    EXPECT_EQ(StringUtils::Base64Decode("utf-16", "QQA="), "A");

    qvtest::LogCapture log;
    EXPECT_EQ(StringUtils::Base64Encode("\xFF\xFE"), "");  // not UTF-8: empty, not the input
    EXPECT_TRUE(log.HasError("Base64Encode"));
    // An encoding name that is not supported gives an empty string instead of falling back to
    // UTF-8.
    EXPECT_EQ(StringUtils::Base64Encode("ebcdic", "x"), "");
    EXPECT_EQ(StringUtils::Base64Decode("not base64!"), "");
    EXPECT_TRUE(log.HasError("not Base64"));
    EXPECT_EQ(StringUtils::Base64Decode("/w=="), "/w==");  // a lone 0xFF byte is not UTF-8: the input back
}

TEST(StringUtilsTest, CompressRoundTrip) {
    const std::string text = R"({"mCommand":"hotter","mData":{}})";
    EXPECT_EQ(StringUtils::DecompressString(StringUtils::CompressString(text)), text);
    qvtest::LogCapture log;
    // This is valid Base64 for "hello" but not a compressed stream, so the failure comes from the
    // step after decoding.
    EXPECT_EQ(StringUtils::DecompressString("aGVsbG8="), "");
    EXPECT_TRUE(log.HasError("DecompressString"));
}

TEST(StringUtilsTest, TryDecompressNamesTheFailingStepWithoutLogging) {
    const struct {
        std::string text;
        bool ok;
        const char* reason;
    } cases[] = {{StringUtils::CompressString("plain"), true, ""},
                 {StringUtils::CompressString(""), true, ""},
                 {"not base64!", false, "not Base64"},
                 {"aGVsbG8=", false, "not a gzip stream"}};
    qvtest::LogCapture log;
    for (const auto& c : cases) {
        std::string plain;
        std::string error;
        EXPECT_EQ(StringUtils::TryDecompressString(c.text, plain, error), c.ok) << c.text;
        // The successful rows have an empty reason, which find matches in any string, so this
        // check has force only on the failing rows.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
        if (c.ok) {
            // The table holds no plain text, so the result is compressed again and compared; that
            // works only while equal input compresses to equal text.
            EXPECT_EQ(StringUtils::CompressString(plain), c.text);
        }
    }
    // The failing step is reported through the error argument alone, leaving the caller to decide
    // whether to log it.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST(StringUtilsTest, EscapesAndTimes) {
    // The input holds a backslash followed by the letter n, two characters that become one line
    // break.
    EXPECT_EQ(StringUtils::Wrap("a\\nb"), "a\nb");
    EXPECT_EQ(StringUtils::SpecialCharacters("a\\n\\u3000"), "a\n\u3000");
    // 3661 is 3600 + 60 + 1, one of each unit, and each is padded to two digits.
    EXPECT_EQ(StringUtils::GetHourAndMinAndSec(3661), "01:01:01");
    std::pair<int, int> pair;
    qvtest::LogCapture log;
    // A lone "1" has a key but no value, so no pair can be formed.
    EXPECT_FALSE(StringUtils::TryGetKeyVal("1", pair));
    EXPECT_TRUE(log.HasError("StringUtils.GetArray.keyValue.count is error"));
}

// The vector is static state of StringUtils, so it is set before each test and cleared afterwards;
// otherwise a later test would encrypt with a vector it never set.
class AesTest : public ::testing::Test {
protected:
    void SetUp() override { StringUtils::SetAesIV("test-vector-0001"); }
    void TearDown() override { StringUtils::SetAesIV({}); }
    // At 37 characters this is longer than the largest AES key of 32 bytes, so the tests that use
    // it also cover an overlong key.
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdefEXTRA";
};

TEST_F(AesTest, FixedVectorRoundTripAndHexForm) {
    const std::string cipher = StringUtils::EncryptByAES("secret text", kKey);
    // "secret text" is 11 bytes and pads to one block of 16; two hex digits for each byte and 15
    // dashes make 47 characters.
    ASSERT_EQ(cipher.size(), 16u * 3 - 1);  // one block as "XX-XX-..."
    for (std::size_t i = 2; i < cipher.size(); i += 3) EXPECT_EQ(cipher[i], '-');
    EXPECT_EQ(cipher, StringUtils::EncryptByAES("secret text", kKey));  // the vector is fixed
    EXPECT_EQ(StringUtils::DecryptByAES(cipher, kKey), "secret text");
    // Empty text makes the round trip here, whereas AesEncrypt refuses it in the modes test below.
    EXPECT_EQ(StringUtils::DecryptByAES(StringUtils::EncryptByAES("", kKey), kKey), "");
}

TEST_F(AesTest, FailuresAreLoggedWithoutSecrets) {
    qvtest::LogCapture log;
    // Four separate failures follow: a key that is too short, digits that are not hex, two bytes
    // that do not fill a block, and no vector.
    EXPECT_EQ(StringUtils::EncryptByAES("plain", "short key"), "");
    EXPECT_EQ(StringUtils::DecryptByAES("ZZ-01", kKey), "");
    EXPECT_EQ(StringUtils::DecryptByAES("00-01", kKey), "");
    StringUtils::SetAesIV({});
    EXPECT_EQ(StringUtils::EncryptByAES("plain", kKey), "");
    // The search uses the plain text and the first 16 characters of the key, so even a shortened
    // key in a message would be found.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("plain"), std::string::npos);
        EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos);
    }
    EXPECT_GE(log.Count(engine::LogType::Error), 4u);
}

TEST_F(AesTest, TheVectorComesFromConfigurationWhenCodeSetsNone) {
    // This has to be encrypted before the vector is cleared, because it is the reference for the
    // configured one.
    const std::string withCodeVector = StringUtils::EncryptByAES("secret text", kKey);
    StringUtils::SetAesIV({});
    QV::testing::RegistryScope registry;
    QV::QVConfigComponent config;
    // The same text as in SetUp, so equal ciphertext shows that the configured vector was really
    // used.
    config.CustomDic().Set("AesIV", QV::QVGroup(QV::QVGroup::DataType::String, "AesIV", std::string("test-vector-0001")));
    QV::GameEntryBase::SetQVConfig(&config);
    EXPECT_EQ(StringUtils::EncryptByAES("secret text", kKey), withCodeVector);
    EXPECT_EQ(StringUtils::DecryptByAES(withCodeVector, kKey), "secret text");
}

TEST_F(AesTest, ModesAndPaddings) {
    const std::string key16 = "0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    const AesCipherMode modes[] = {AesCipherMode::CBC, AesCipherMode::ECB, AesCipherMode::CFB, AesCipherMode::OFB};
    const AesPaddingMode paddings[] = {AesPaddingMode::PKCS7, AesPaddingMode::ANSIX923, AesPaddingMode::ISO10126,
                                       AesPaddingMode::Zeros};
    for (auto mode : modes) {
        for (auto padding : paddings) {
            // Only the decrypted text is compared, since ISO10126 fills its padding with random
            // bytes. Zeros can be undone here because "hello world" does not itself end in a zero
            // byte.
            const auto cipher = StringUtils::AesEncrypt("hello world", key16, iv, mode, padding);
            ASSERT_TRUE(cipher.has_value());
            EXPECT_EQ(StringUtils::AesDecrypt(*cipher, key16, iv, mode, padding), "hello world");
        }
    }
    // No padding needs whole blocks.
    EXPECT_FALSE(StringUtils::AesEncrypt("hello", key16, iv, AesCipherMode::CBC, AesPaddingMode::None).has_value());
    // The text is exactly 16 bytes, one full block, so it needs no padding.
    const auto block = StringUtils::AesEncrypt("exactly16bytes!!", key16, iv, AesCipherMode::CBC, AesPaddingMode::None);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(StringUtils::AesDecrypt(*block, key16, iv, AesCipherMode::CBC, AesPaddingMode::None), "exactly16bytes!!");

    EXPECT_FALSE(StringUtils::AesEncrypt("", key16, iv, AesCipherMode::CBC, AesPaddingMode::PKCS7).has_value());
    EXPECT_FALSE(StringUtils::AesDecrypt("", key16, iv, AesCipherMode::CBC, AesPaddingMode::PKCS7).has_value());
    EXPECT_FALSE(StringUtils::AesDecrypt("***", key16, iv, AesCipherMode::CBC, AesPaddingMode::PKCS7).has_value());
    // The key has a valid length, so decryption runs and the failure shows only when the resulting
    // bytes are not valid PKCS7 padding. Another key or text could end in valid padding by chance
    // and change this result.
    EXPECT_FALSE(StringUtils::AesDecrypt(*block, "wrong-key-000000", iv, AesCipherMode::CBC, AesPaddingMode::PKCS7)
                     .has_value());
}

}  // namespace
