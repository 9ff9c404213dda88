// Further text utilities: Base64 and compressed Base64 text, AES text encryption, size and remaining-time
// texts, version comparison and the player-name check.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/QVString.h"

namespace QV {

enum class AesCipherMode { CBC, ECB, CFB, OFB };
enum class AesPaddingMode { None, PKCS7, Zeros, ANSIX923, ISO10126 };

class StringUtils {
public:
    template <class T>
    static std::optional<std::vector<T>> GetArray(std::string_view text, char separator) {
        return QVString::ToArray<T>(text, separator);
    }
    template <class T>
    static std::map<T, int> GetDictionary(std::string_view text, char separator) {
        return QVString::ToDictionary<T>(text, separator);
    }
    template <class T1, class T2>
    static std::vector<std::pair<T1, T2>> GetKeyValArray(std::string_view text) {
        return QVString::ReadKeyValArray<T1, T2>(text, kKeyValError);
    }
    template <class T1, class T2>
    static bool TryGetKeyVal(std::string_view text, std::pair<T1, T2>& pair) {
        return QVString::ReadKeyVal(text, pair, kKeyValError);
    }

    // The ASCII digits and '-' of the text read as an int; 0 and a logged error when that does not parse.
    static int GetNumbers(std::string_view text);

    static std::string GetHourAndMinAndSec(std::int64_t seconds) { return QVString::GetHourAndMinAndSec(seconds); }
    static std::string GetMinAndSec(std::int64_t seconds) { return QVString::GetMinAndSec(seconds); }
    static std::string GetDayAndHourAndMinAndSec(std::int64_t seconds) {
        return QVString::GetDayAndHourAndMinAndSec(seconds);
    }

    // Time left today (type 1 and others), this week (2) or this month (3) on the game clock; with showDay
    // and whole days left, "{d}天 HH:mm:ss". At 23:59:59 one second is left.
    static std::string GetSurplusTime(int type, bool showDay);
    // Until an end time in Unix milliseconds; empty once it has passed.
    static std::string GetSurplusTime(std::int64_t endMillis, bool showDay);

    static std::string Wrap(std::string_view text) { return QVStringExt::ToWrap(text); }
    static std::string SpecialCharacters(std::string_view text) {
        return QVStringExt::ToBlank(QVStringExt::ToWrap(text));
    }
    // "1023 B", "1.00 KB", "1.00 MB", "1.00 GB" (always with a decimal point).
    static std::string GetLengthString(std::int64_t bytes);
    // True when first is the same version as second or newer; dot-separated parts compare as numbers
    // ("1.10" is newer than "1.9"), a missing part counts as 0, a non-numeric part compares as text.
    static bool CompareVersion(std::string_view first, std::string_view second);
    // At least one character, each a CJK ideograph (U+4E00 to U+9FA5), an ASCII letter or a digit.
    static bool IsLegalName(std::string_view text);
    // The text when its UTF-8 length is at most maxLength bytes; else its leading whole characters that fit,
    // followed by "...".
    static std::string GetLastString(std::string_view text, std::size_t maxLength);

    // The fixed initialisation vector (16 bytes) of EncryptByAES and DecryptByAES. It is configuration, never
    // a literal in code: without a vector set here, the configuration component's custom text "AesIV" is
    // used; with neither, both operations fail.
    static void SetAesIV(std::string iv);
    // AES-256-CBC-PKCS7 under the first 32 characters of key; cipher bytes as "0A-FF-3C". Empty and a
    // logged error on failure (short key, no vector). Keys and texts are never logged.
    static std::string EncryptByAES(std::string_view text, std::string_view key);
    static std::string DecryptByAES(std::string_view text, std::string_view key);
    // Base64 of the cipher bytes; nothing for an empty text or on failure.
    static std::optional<std::string> AesEncrypt(std::string_view text, std::string_view key, std::string_view iv,
                                                 AesCipherMode mode, AesPaddingMode padding);
    static std::optional<std::string> AesDecrypt(std::string_view text, std::string_view key, std::string_view iv,
                                                 AesCipherMode mode, AesPaddingMode padding);

    // Encodings by name: "utf-8" (default), "ascii", "utf-16" (little-endian). Base64Encode gives empty text
    // and a logged error when the text does not fit the encoding or the encoding is unknown.
    static std::string Base64Encode(std::string_view text);
    static std::string Base64Encode(std::string_view encoding, std::string_view text);
    // Text that is not Base64 gives empty text and a logged error; bytes that do not read in the encoding
    // give the input back.
    static std::string Base64Decode(std::string_view text);
    static std::string Base64Decode(std::string_view encoding, std::string_view text);
    // Base64 of the gzip compression of the text, and back (empty and a logged error on bad input).
    static std::string CompressString(std::string_view text);
    static std::string DecompressString(std::string_view text);
    // The same undoing without logging: false and the reason when the text is not Base64, not gzip data or
    // inflates to more than maxBytes.
    static bool TryDecompressString(std::string_view text, std::string& plain, std::string& error,
                                    std::size_t maxBytes = 64u << 20);

private:
    static constexpr std::string_view kKeyValError = "StringUtils.GetArray.keyValue.count is error";
};

}  // namespace QV
