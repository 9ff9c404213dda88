// Wire forms of the command protocol; every malformed input ends in a reason, never in an exception.
#include "framework/platform/NetAnswer.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/io/JsonText.h"
#include "framework/core/QVDebug.h"
#include "framework/core/StringUtils.h"

namespace QV {
namespace {

constexpr std::string_view kResponseMsg = "responseMsg";

std::string Compact(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Member text: strings as they are, other values in their JSON form, null or absent as "".
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return Compact(*it);
}

bool ParseInt32(std::string_view text, std::int32_t& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

std::string MadeUpAnswer(std::string_view command, std::string_view timestamp, std::string_view data) {
    std::string text = "{\"responseMsg\":{\"mCommand\":\"";
    text += command;
    text += "\",\"mTimestamp\":\"";
    text += timestamp;
    text += "\",";
    text += data;
    text += " } }";
    return text;
}

}  // namespace

std::string NetAnswer::CompressString(std::string_view text) { return StringUtils::CompressString(text); }

bool NetAnswer::DecompressString(std::string_view base64, std::string& text, std::string& error,
                                 std::size_t maxBytes) {
    if (StringUtils::TryDecompressString(base64, text, error, maxBytes)) return true;
    error = "the answer: " + error;
    return false;
}

std::string NetAnswer::RequestBody(std::string_view envelope) { return "requestMsg=" + CompressString(envelope); }

std::string NetAnswer::Wrap(std::string text) {
    if (text.find(kResponseMsg) != std::string::npos) return text;
    return "{\"responseMsg\":" + text + "}";
}

bool NetAnswer::DecodeBody(std::span<const std::uint8_t> body, std::string& answer, Reading& reading,
                           std::string& error) {
    reading = Reading();
    if (body.empty()) {
        error = "the answer is empty";
        return false;
    }
    std::string text;
    if (!DecompressString(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), text, error)) {
        return false;
    }
    text = Wrap(std::move(text));
    if (TooDeep(text)) {
        error = "the answer nests too deeply";
        return false;
    }
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the answer is not a JSON object";
        return false;
    }
    reading = ReadParsed(root);
    if (!reading.parsed) {
        error = "its \"responseMsg\" is neither an object nor a list";
        return false;
    }
    if (reading.isArray) {
        error = "its \"responseMsg\" is a list, which is never dispatched";
        return false;
    }
    if (reading.command.empty()) {
        error = "it names no command";
        return false;
    }
    answer = std::move(text);
    return true;
}

std::string NetAnswer::FailureAnswer(std::string_view command, std::string_view timestamp) {
    return MadeUpAnswer(command, timestamp, "\"mData\":{\"mError\":-404}");
}

std::string NetAnswer::OutsideSuccessAnswer(std::string_view command, std::string_view timestamp) {
    return MadeUpAnswer(command, timestamp, "\"mData\":{\"mValue\":\"\"}");
}

NetAnswer::Reading NetAnswer::Read(std::string_view text) {
    if (TooDeep(text)) return Reading();
    return ReadParsed(nlohmann::json::parse(text, nullptr, false));
}

NetAnswer::Reading NetAnswer::ReadParsed(const nlohmann::json& root) {
    Reading reading;
    if (root.is_discarded() || !root.is_object()) return reading;
    const auto message = root.find(kResponseMsg);
    if (message == root.end()) return reading;
    if (message->is_array()) {
        reading.parsed = true;
        reading.isArray = true;
        return reading;
    }
    if (!message->is_object()) return reading;
    reading.parsed = true;
    reading.command = TextOf(*message, "mCommand");
    reading.timestamp = TextOf(*message, "mTimestamp");
    const auto data = message->find("mData");
    if (data == message->end() || data->is_null()) return reading;
    reading.data = Compact(*data);
    if (!data->is_object()) return reading;
    const auto error = data->find("mError");
    if (error == data->end() || error->is_null()) return reading;
    const std::string errorText = error->is_string() ? error->get<std::string>() : Compact(*error);
    if (!ParseInt32(errorText, reading.errorCode)) {
        QVDebug::Error("Answer to " + reading.command + ": \"mError\" is not a decimal integer; the command failed.");
        reading.errorCode = kTransportError;
    }
    return reading;
}

bool NetAnswer::TooDeep(std::string_view text) { return engine::JsonText::TooDeep(text, kMaxDepth); }

}  // namespace QV
