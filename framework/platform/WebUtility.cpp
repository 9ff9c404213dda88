// URI escaping and web-address checks.
#include "framework/platform/WebUtility.h"

#include "framework/core/QVDebug.h"

namespace QV {
namespace {

// Escapes and unescapes text byte by byte and decides whether an address may be used as a web
// address. The helpers compare plain ASCII ranges, so results don't depend on the locale.
// UsableWebUrl relies on IsWebUrl and logs only for a non-empty address that fails it.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only text is lowered, so prefix must be given in lower case or its capitals never match.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string WebUtility::EscapeString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15 below; '/' (0x2F)
        // becomes "%2F".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string WebUtility::UnescapeString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text. "%41" gives 4 * 16 + 1 = 65, 'A'; in "%%41" the
        // first '%' is copied alone and scanning resumes at the second, giving "%A".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool WebUtility::IsWebUrl(std::string_view url) {
    std::size_t start = 0;
    if (StartsWithNoCase(url, "https://")) {
        start = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        start = 7;
    } else {
        return false;
    }
    if (start >= url.size() || url[start] == '/') return false;
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string WebUtility::UsableWebUrl(std::string_view url, std::string_view what) {
    if (url.empty()) return {};
    if (IsWebUrl(url)) return std::string(url);
    QVDebug::Error("Refused the " + std::string(what) + " address: only http and https addresses are used.");
    return {};
}

}  // namespace QV
