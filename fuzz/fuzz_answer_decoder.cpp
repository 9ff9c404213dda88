// The game-server answer decoder: arbitrary bytes as an HTTP answer body (Base64, gzip, JSON, the
// "responseMsg" wrapping), the same bytes as an already decoded answer text, and the routing and record reading
// of whatever decodes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/platform/CommandDelegate.h"
#include "framework/platform/NetAnswer.h"

namespace {

// The base reading of every command the handler knows, on the answer's "mData".
class Reader : public QV::CommandDelegate {};

void ReadAnswer(const QV::NetAnswer::Reading& reading) {
    if (!reading.parsed || reading.isArray) return;
    (void)reading.Key();
    Reader reader;
    for (const char* command : {"findCondition", "findNotice", "findMail", "findDictionaryApi", "time", "checkMail"}) {
        QV::NetData record(command);
        reader.ExecuteCommand(record, reading.data);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        engine::Log::SetHook([](std::string_view, std::string_view, engine::LogType) {});
        return true;
    }();
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // As a body from the wire.
    std::string answer;
    std::string error;
    QV::NetAnswer::Reading reading;
    if (QV::NetAnswer::DecodeBody(bytes, answer, reading, error)) ReadAnswer(reading);

    // As the JSON inside a well-formed body, so the wrapping and JSON paths see every input.
    const std::string body = QV::NetAnswer::CompressString(text);
    const std::span<const std::uint8_t> wire(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    if (QV::NetAnswer::DecodeBody(wire, answer, reading, error)) ReadAnswer(reading);

    // As an answer text handed to the command service directly.
    ReadAnswer(QV::NetAnswer::Read(QV::NetAnswer::Wrap(std::string(text))));
    return 0;
}
