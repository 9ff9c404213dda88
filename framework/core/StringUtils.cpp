// Text utilities over OpenSSL (AES), the framework's Base64 and gzip, and UTF-8 walking.
#include "framework/core/StringUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

#include "appfw/utility/Base64.h"
#include "appfw/utility/Gzip.h"
#include "engine/core/Invariant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVTimeUtils.h"
#include "framework/core/Utf8.h"

namespace QV {
namespace {

// Converts text to and from AES, Base64 and gzip forms, and formats or checks times, sizes,
// versions and names. All AES calls meet in RunCipher, which checks the sizes, pads before
// encrypting and unpads after decrypting. EncryptByAES and DecryptByAES exchange dash-separated
// hex and share one process-wide vector, which must be the same on both sides; AesEncrypt and
// AesDecrypt exchange Base64 and take everything from the caller. Failures come back as an empty
// string, nullopt or false, and not every one is logged.
constexpr std::size_t kBlock = 16;

// A function-local static exists from its first use, so SetAesIV works even during static
// initialisation. Nothing locks the string: a change must not overlap a read on another thread.
std::string& AesIV() {
    static std::string iv;
    return iv;
}

// The vector set in code, else the configuration's custom text "AesIV".
std::string CurrentIV() {
    // Setting an empty vector therefore switches back to the configured one. With neither
    // available the result is empty, which the callers reject by its length.
    if (!AesIV().empty()) return AesIV();
    if (const QVConfigComponent* config = GameEntryBase::QVConfig()) return config->CustomStr("AesIV");
    return {};
}

// Any key size other than 16 or 24 bytes falls through to the 256-bit cipher, so RunCipher has to
// check the size first.
const EVP_CIPHER* Cipher(AesCipherMode mode, std::size_t keyBytes) {
    const int bits = static_cast<int>(keyBytes * 8);
    switch (mode) {
        case AesCipherMode::CBC: return bits == 128 ? EVP_aes_128_cbc() : bits == 192 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
        case AesCipherMode::ECB: return bits == 128 ? EVP_aes_128_ecb() : bits == 192 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
        case AesCipherMode::CFB: return bits == 128 ? EVP_aes_128_cfb128() : bits == 192 ? EVP_aes_192_cfb128() : EVP_aes_256_cfb128();
        case AesCipherMode::OFB: return bits == 128 ? EVP_aes_128_ofb() : bits == 192 ? EVP_aes_192_ofb() : EVP_aes_256_ofb();
    }
    return nullptr;
}

bool Pad(std::vector<std::uint8_t>& data, AesPaddingMode padding) {
    // Ranges from 1 to 16, not 0: 20 bytes need 12 more, while 32 bytes get a whole extra block.
    // Unpad relies on that, since the last byte then holds a count even for aligned data.
    const std::size_t fill = kBlock - data.size() % kBlock;
    switch (padding) {
        case AesPaddingMode::None: return data.size() % kBlock == 0;
        case AesPaddingMode::PKCS7: data.insert(data.end(), fill, static_cast<std::uint8_t>(fill)); return true;
        case AesPaddingMode::Zeros:
            // Aligned data gets no extra block here, as zeros carry no count to read back.
            if (data.size() % kBlock != 0) data.insert(data.end(), fill, 0);
            return true;
        case AesPaddingMode::ANSIX923:
            data.insert(data.end(), fill - 1, 0);
            data.push_back(static_cast<std::uint8_t>(fill));
            return true;
        // Random bytes, then the count in the last byte. With a fill of 1 there is only the count,
        // so no random bytes are requested.
        case AesPaddingMode::ISO10126: {
            std::vector<std::uint8_t> random(fill - 1);
            if (!random.empty() && RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return false;
            data.insert(data.end(), random.begin(), random.end());
            data.push_back(static_cast<std::uint8_t>(fill));
            return true;
        }
    }
    return false;
}

// Reverses Pad and returns false when the tail does not fit the mode. As OpenSSL's own padding is
// off, a wrong key usually shows up here and not as a cipher error.
bool Unpad(std::vector<std::uint8_t>& data, AesPaddingMode padding) {
    if (padding == AesPaddingMode::None) return true;
    if (data.empty() || data.size() % kBlock != 0) return false;
    // The original length is not recorded, so zero bytes that ended the data itself are removed
    // too.
    if (padding == AesPaddingMode::Zeros) {
        while (!data.empty() && data.back() == 0) data.pop_back();
        return true;
    }
    const std::size_t fill = data.back();
    // Has to precede the checks below, which step back from the end by this count.
    if (fill == 0 || fill > kBlock || fill > data.size()) return false;
    if (padding == AesPaddingMode::PKCS7 &&
        !std::all_of(data.end() - static_cast<std::ptrdiff_t>(fill), data.end(), [&](std::uint8_t b) { return b == fill; })) {
        return false;
    }
    // ISO10126 filler is random, so for that mode only the count has been checked when the data is
    // cut.
    if (padding == AesPaddingMode::ANSIX923 &&
        !std::all_of(data.end() - static_cast<std::ptrdiff_t>(fill), data.end() - 1, [](std::uint8_t b) { return b == 0; })) {
        return false;
    }
    data.resize(data.size() - fill);
    return true;
}

// Runs the raw cipher with OpenSSL's own padding off; padding is applied here so every mode pads alike.
std::optional<std::vector<std::uint8_t>> RunCipher(bool encrypt, std::vector<std::uint8_t> input, std::string_view key,
                                                   std::string_view iv, AesCipherMode mode, AesPaddingMode padding) {
    // Sizes are in bytes, not characters. This check also keeps Cipher from picking a 256-bit
    // cipher for a key that is too short.
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) return std::nullopt;
    if (mode != AesCipherMode::ECB && iv.size() != kBlock) return std::nullopt;
    if (encrypt && !Pad(input, padding)) return std::nullopt;
    // CFB and OFB input must be whole blocks as well, because encryption pads or checks the length
    // in every mode.
    if (!encrypt && (input.size() % kBlock != 0 || input.empty())) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = mode == AesCipherMode::ECB ? nullptr : reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), Cipher(mode, key.size()), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Follows the init call, which sets up the context. Left on, OpenSSL's default padding would
    // add a second padding in CBC and ECB and strip one before Unpad sees it.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // EVP_CipherUpdate may write up to a block more than its input, so the buffer has a spare
    // block; the resize below trims it to the bytes really written.
    std::vector<std::uint8_t> output(input.size() + kBlock);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), output.data() + written, &tail) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + tail));
    if (!encrypt && !Unpad(output, padding)) return std::nullopt;
    return output;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The first count characters (code points) of the text, or nothing when it is shorter or not UTF-8.
std::optional<std::string_view> LeadingCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    char32_t cp = 0;
    // The position moves in bytes while the loop counts characters, so the cut never splits one:
    // two characters of 2 and 1 bytes give a view of 3 bytes. The view points into the caller's
    // text.
    for (std::size_t i = 0; i < count; ++i) {
        if (!Utf8::Next(text, pos, cp)) return std::nullopt;
    }
    return text.substr(0, pos);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes from 0x80 up would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

enum class Encoding { Utf8, Ascii, Utf16, Unknown };

// Case does not matter. An unknown name is not replaced by a default; EncodeText and DecodeText
// both answer it with nullopt.
Encoding EncodingByName(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower == "utf-8" || lower == "utf8") return Encoding::Utf8;
    if (lower == "ascii" || lower == "us-ascii") return Encoding::Ascii;
    if (lower == "utf-16" || lower == "unicode" || lower == "utf-16le") return Encoding::Utf16;
    return Encoding::Unknown;
}

std::optional<std::string> EncodeText(Encoding encoding, std::string_view text) {
    // Checked first, so the UTF-16 loop below stops at the end of the text and not at a broken
    // sequence.
    if (!Utf8::IsValid(text)) return std::nullopt;
    if (encoding == Encoding::Utf8) return std::string(text);
    if (encoding == Encoding::Ascii) {
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            return std::nullopt;
        }
        return std::string(text);
    }
    if (encoding != Encoding::Utf16) return std::nullopt;
    std::string out;
    std::size_t pos = 0;
    char32_t cp = 0;
    // Writes the low byte first (little-endian), the order DecodeText reads.
    auto unit = [&](char32_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>((u >> 8) & 0xFF));
    };
    while (Utf8::Next(text, pos, cp)) {
        if (cp >= 0x10000) {
            // Splits a code point above U+FFFF into a surrogate pair: U+1F600 leaves 0xF600, whose
            // upper bits give 0xD83D and lower ten bits 0xDE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

std::optional<std::string> DecodeText(Encoding encoding, std::string_view bytes) {
    if (encoding == Encoding::Utf8 || encoding == Encoding::Ascii) {
        if (encoding == Encoding::Ascii &&
            std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            return std::nullopt;
        }
        if (!Utf8::IsValid(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    if (encoding != Encoding::Utf16 || bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t u = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (u >= 0xD800 && u <= 0xDBFF) {
            // A high surrogate needs two more bytes after its own; without them the text is cut
            // off and the whole decode fails.
            if (i + 3 >= bytes.size()) return std::nullopt;
            const char32_t low = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Joins the pair again: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // extra step of 2 then skips the low half, which would otherwise be refused as a lone
            // surrogate.
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return std::nullopt;
        }
        Utf8::Append(out, u);
    }
    return out;
}

}  // namespace

// Joins all digits and minus signs before parsing, so "Lv 12, 3" gives 123, not 12. A failed parse
// returns 0, which a caller cannot tell from a real 0.
int StringUtils::GetNumbers(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '-') kept.push_back(c);
    }
    int value = 0;
    if (!engine::TryParseInt(kept, value)) {
        engine::Log::Error("StringUtils.GetNumbers: the text holds no number");
        return 0;
    }
    return value;
}

std::string StringUtils::GetSurplusTime(int type, bool showDay) {
    const QVDateTime now = QVTimeUtils::CurrentNetTime();
    std::int64_t days = 0;
    if (type == 2) {
        // Day 0 closes the week: on day 3 there are 4 full days after today, on day 0 none. Type 3
        // counts to the end of the month, and any other type to the end of today.
        days = now.DayOfWeek() == 0 ? 0 : 7 - now.DayOfWeek();
    } else if (type == 3) {
        days = QVDateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
    }
    // Time left until midnight: 22:30:00 gives 86400 - 81000 = 5400. With 4 days left and showDay
    // off, the total passed on is 351000 seconds.
    const std::int64_t seconds = 86400 - (3600 * now.Hour() + 60 * now.Minute() + now.Second());
    if (days > 0 && showDay) return std::to_string(days) + "天 " + GetHourAndMinAndSec(seconds);
    return GetHourAndMinAndSec(86400 * days + seconds);
}

std::string StringUtils::GetSurplusTime(std::int64_t endMillis, bool showDay) {
    // Division drops the fraction, so 1999 ms count as 1 second and anything under a second
    // already gives the empty text of an expired time.
    const std::int64_t seconds = (endMillis - QVTimeUtils::CurrentTimeMillis()) / 1000;
    if (seconds <= 0) return {};
    return showDay ? GetDayAndHourAndMinAndSec(seconds) : GetHourAndMinAndSec(seconds);
}

std::string StringUtils::GetLengthString(std::int64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " B";
    const auto n = static_cast<float>(bytes);
    // The limits are the last byte count of each unit: 1048575 is still shown in KB and 1048576
    // starts MB. 1536 gives "1.50 KB".
    if (bytes <= 1048575) return QVString::Format("{0:F2} KB", n / 1024.0f);
    if (bytes <= 1073741823) return QVString::Format("{0:F2} MB", n / 1024.0f / 1024.0f);
    return QVString::Format("{0:F2} GB", n / 1024.0f / 1024.0f / 1024.0f);
}

// True when the first version is newer or equal. Parts compare as numbers, so "1.10" beats "1.9",
// and missing parts count as 0, so "1.2" equals "1.2.0". If either part is not a number, the two
// compare as text.
bool StringUtils::CompareVersion(std::string_view first, std::string_view second) {
    const auto a = QVStringExt::Split(first, '.');
    const auto b = QVStringExt::Split(second, '.');
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string_view x = i < a.size() ? a[i] : "0";
        const std::string_view y = i < b.size() ? b[i] : "0";
        std::int64_t nx = 0;
        std::int64_t ny = 0;
        if (engine::TryParseInt64(x, nx) && engine::TryParseInt64(y, ny)) {
            if (nx != ny) return nx > ny;
        } else if (x != y) {
            return x > y;
        }
    }
    return true;
}

// Accepts ASCII letters, digits and U+4E00 to U+9FA5 only; spaces, underscores, empty text and
// broken UTF-8 are refused.
bool StringUtils::IsLegalName(std::string_view text) {
    if (text.empty()) return false;
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        if (!Utf8::Next(text, pos, cp)) return false;
        const bool ascii = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9');
        if (!ascii && !(cp >= 0x4E00 && cp <= 0x9FA5)) return false;
    }
    return true;
}

// Keeps the start of the text. The limit is in bytes and does not cover the dots: two 3-byte
// characters with a limit of 4 give the first character plus "...", 6 bytes in all.
std::string StringUtils::GetLastString(std::string_view text, std::size_t maxLength) {
    if (text.size() <= maxLength) return std::string(text);
    std::size_t pos = 0;
    std::size_t fits = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        // The step of one byte keeps the loop moving over input that is not UTF-8.
        if (!Utf8::Next(text, next, cp)) next = pos + 1;  // a stray byte counts as one character
        if (next > maxLength) break;
        fits = pos = next;
    }
    return std::string(text.substr(0, fits)) + "...";
}

// Affects later EncryptByAES and DecryptByAES calls, so text encrypted under another vector no
// longer decrypts correctly. The length is checked only when the vector is used.
void StringUtils::SetAesIV(std::string iv) { AesIV() = std::move(iv); }

std::string StringUtils::EncryptByAES(std::string_view text, std::string_view key) {
    // Characters after the 32nd have no effect. The count is in characters but the cipher needs 32
    // bytes, so a key with non-ASCII characters among them passes here and fails in RunCipher.
    const auto keyText = LeadingCharacters(key, 32);
    const std::string iv = CurrentIV();
    if (!keyText || iv.size() != kBlock) {
        engine::Log::Error("StringUtils.EncryptByAES: the key is shorter than 32 characters or no vector is set");
        return {};
    }
    const auto cipher = RunCipher(true, Bytes(text), *keyText, iv, AesCipherMode::CBC, AesPaddingMode::PKCS7);
    if (!cipher) {
        engine::Log::Error("StringUtils.EncryptByAES: encryption failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Two upper-case digits per byte, high half first: a 5-byte text pads to 16 bytes and becomes
    // 47 characters, 32 digits and 15 dashes.
    for (std::size_t i = 0; i < cipher->size(); ++i) {
        if (i > 0) out.push_back('-');
        out.push_back(kHex[(*cipher)[i] >> 4]);
        out.push_back(kHex[(*cipher)[i] & 0xF]);
    }
    return out;
}

std::string StringUtils::DecryptByAES(std::string_view text, std::string_view key) {
    const auto keyText = LeadingCharacters(key, 32);
    const std::string iv = CurrentIV();
    if (!keyText || iv.size() != kBlock) {
        engine::Log::Error("StringUtils.DecryptByAES: the key is shorter than 32 characters or no vector is set");
        return {};
    }
    std::vector<std::uint8_t> bytes;
    for (std::string_view pair : QVStringExt::Split(text, '-')) {
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Runs before the byte is built, since a -1 from nibble would give a wrong value. Digits
        // of either case pass: "0F" and "0f" both give 15.
        if (pair.size() != 2 || nibble(pair[0]) < 0 || nibble(pair[1]) < 0) {
            engine::Log::Error("StringUtils.DecryptByAES: the text is not hexadecimal byte pairs");
            return {};
        }
        bytes.push_back(static_cast<std::uint8_t>(nibble(pair[0]) * 16 + nibble(pair[1])));
    }
    const auto plain = RunCipher(false, std::move(bytes), *keyText, iv, AesCipherMode::CBC, AesPaddingMode::PKCS7);
    if (!plain) {
        engine::Log::Error("StringUtils.DecryptByAES: decryption failed");
        return {};
    }
    return std::string(plain->begin(), plain->end());
}

// Unlike EncryptByAES, the key is used whole and must be exactly 16, 24 or 32 bytes; the vector is
// ignored for ECB. Empty text gives nullopt without a log line.
std::optional<std::string> StringUtils::AesEncrypt(std::string_view text, std::string_view key, std::string_view iv,
                                                   AesCipherMode mode, AesPaddingMode padding) {
    if (text.empty()) return std::nullopt;
    const auto cipher = RunCipher(true, Bytes(text), key, iv, mode, padding);
    if (!cipher) {
        engine::Log::Error("StringUtils.AesEncrypt: encryption failed (key, vector or padding)");
        return std::nullopt;
    }
    return appfw::Base64::Encode(std::span<const std::uint8_t>(*cipher));
}

// Needs the same key, vector, mode and padding as AesEncrypt. Failures are not logged here, so the
// caller has to check the result.
std::optional<std::string> StringUtils::AesDecrypt(std::string_view text, std::string_view key, std::string_view iv,
                                                   AesCipherMode mode, AesPaddingMode padding) {
    if (text.empty()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!appfw::Base64::Decode(text, bytes)) return std::nullopt;
    const auto plain = RunCipher(false, std::move(bytes), key, iv, mode, padding);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::string StringUtils::Base64Encode(std::string_view text) { return Base64Encode("utf-8", text); }

std::string StringUtils::Base64Encode(std::string_view encoding, std::string_view text) {
    // Fails for an unknown encoding name, for text that is not UTF-8, and for ASCII when a
    // character lies above 0x7F.
    const auto bytes = EncodeText(EncodingByName(encoding), text);
    if (!bytes) {
        engine::Log::Error("StringUtils.Base64Encode: the text does not fit the encoding '" + std::string(encoding) + "'");
        return {};
    }
    return appfw::Base64::Encode(std::string_view(*bytes));
}

std::string StringUtils::Base64Decode(std::string_view text) { return Base64Decode("utf-8", text); }

std::string StringUtils::Base64Decode(std::string_view encoding, std::string_view text) {
    std::vector<std::uint8_t> bytes;
    if (!appfw::Base64::Decode(text, bytes)) {
        engine::Log::Error("StringUtils.Base64Decode: the text is not Base64");
        return {};
    }
    const auto decoded = DecodeText(EncodingByName(encoding), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Bytes that do not fit the encoding, or an unknown encoding name, hand back the Base64 input
    // unchanged and without a log line, unlike the empty result for bad Base64.
    return decoded ? *decoded : std::string(text);
}

std::string StringUtils::CompressString(std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    // The span views a temporary vector, which lives until the end of this full expression and so
    // outlasts the Encode call. Do not store the span in a variable.
    return appfw::Base64::Encode(std::span<const std::uint8_t>(appfw::Gzip::Compress({data, text.size()})));
}

std::string StringUtils::DecompressString(std::string_view text) {
    std::string plain;
    std::string error;
    if (!TryDecompressString(text, plain, error)) {
        engine::Log::Error("StringUtils.DecompressString: the text is not Base64 gzip data: " + error);
        return {};
    }
    return plain;
}

// Sets `plain` only on success and `error` only on failure, so each keeps its earlier content
// otherwise. The size limit is handed to the decompressor, whose reason for stopping becomes part
// of the error.
bool StringUtils::TryDecompressString(std::string_view text, std::string& plain, std::string& error,
                                      std::size_t maxBytes) {
    std::vector<std::uint8_t> packed;
    if (!appfw::Base64::Decode(text, packed)) {
        error = "the text is not Base64";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!appfw::Gzip::Decompress(packed, bytes, &reason, maxBytes)) {
        error = "the data is not a gzip stream (" + reason + ")";
        return false;
    }
    plain.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace QV
