// The wire forms of the game-server protocol: request body, answer decoding and wrapping, the answers the
// transport makes up, and the reading of an answer's routing members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace QV {

class NetAnswer {
public:
    // Error code of a transport failure and of a time-out.
    static constexpr std::int32_t kTransportError = -404;
    // Deeper answers are refused before parsing (the JSON reader and writer recurse).
    static constexpr int kMaxDepth = 256;
    // Largest inflated answer text: command answers are small records, so a bigger one is a bomb or a fault.
    static constexpr std::size_t kMaxAnswerBytes = 4u << 20;

    // The string utilities' gzip text form (StringUtils), under the protocol's names.
    static std::string CompressString(std::string_view text);
    // Base64, then gunzip (at most maxBytes inflated); false with a reason when either step fails.
    static bool DecompressString(std::string_view base64, std::string& text, std::string& error,
                                 std::size_t maxBytes = kMaxAnswerBytes);
    // "requestMsg=" + CompressString(envelope).
    static std::string RequestBody(std::string_view envelope);

    // An answer text without "responseMsg" anywhere goes inside {"responseMsg": ... }.
    static std::string Wrap(std::string text);

    // The -404 answer of a failed request, and the success answer of an outside-address request.
    static std::string FailureAnswer(std::string_view command, std::string_view timestamp);
    static std::string OutsideSuccessAnswer(std::string_view command, std::string_view timestamp);

    // What the command service needs of an answer text.
    struct Reading {
        bool parsed = false;    // a JSON object whose "responseMsg" is an object or an array
        bool isArray = false;   // "responseMsg" is an array: never dispatched
        std::string command;    // "mCommand", "" when absent
        std::string timestamp;  // "mTimestamp", "" when absent
        std::string data;       // "mData" as compact JSON, "" when absent
        std::int32_t errorCode = 0;
        // The answer key: the command, then "_" and the timestamp when there is one. "time" and index 0 are
        // keyed by the command alone on the request side, so their echoed index is ignored here too.
        std::string Key() const {
            if (timestamp.empty() || timestamp == "0" || command == "time") return command;
            return command + "_" + timestamp;
        }
    };
    // Never throws; a non-integer "mError" reads as kTransportError (logged).
    static Reading Read(std::string_view text);

    // A whole HTTP answer body, read once: decompressed, wrapped, parsed and checked to be one command answer
    // (a "responseMsg" object naming a command); false with a reason otherwise. `answer` gets the text.
    static bool DecodeBody(std::span<const std::uint8_t> body, std::string& answer, Reading& reading,
                           std::string& error);

    // True when brackets nest deeper than kMaxDepth outside strings.
    static bool TooDeep(std::string_view text);

private:
    static Reading ReadParsed(const nlohmann::json& root);
};

}  // namespace QV
