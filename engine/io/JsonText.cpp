// Bounded JSON reading shared by the stores, the dictionaries, the data readers and the server protocol.
#include "engine/io/JsonText.h"

#include "engine/core/Log.h"

namespace engine {

// Scans the raw text for nesting beyond a limit, so that Parse can refuse it before the parser
// builds a value. Brackets inside strings are skipped, which needs the quote and escape state
// tracked here.
bool JsonText::TooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so the quote in "a\"[" does not end
            // the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[" passes and the third bracket of "[[[" returns true.
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

nlohmann::json JsonText::Parse(std::string_view text, std::string_view what, std::string* error) {
    if (TooDeep(text)) {
        const std::string reason = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
        Log::Error(std::string(what) + ": the JSON text " + reason + "; refused");
        if (error != nullptr) *error = reason;
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // The false turns exceptions off; bad text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() && error != nullptr) *error = "is not valid JSON";
    return parsed;
}

}  // namespace engine
