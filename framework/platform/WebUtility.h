// URI data escaping (RFC 3986 unreserved set) and the check that an address is a web address.
#pragma once

#include <string>
#include <string_view>

namespace QV {

class WebUtility {
public:
    // Every byte outside letters, digits and "-._~" as "%XX" (upper-case hex).
    static std::string EscapeString(std::string_view text);
    // Decodes "%XX" escapes; a malformed escape is kept as it is.
    static std::string UnescapeString(std::string_view text);
    // True for "http://" or "https://" (any case) followed by a host and no blank or control character.
    static bool IsWebUrl(std::string_view url);
    // The address when it is a web address; "" otherwise, with a logged error naming what it was for (an empty
    // address is simply "").
    static std::string UsableWebUrl(std::string_view url, std::string_view what);
};

}  // namespace QV
