// Loopback game server for tests: decodes command envelopes, answers the commands, serves the version
// document and resource files, and can be told to hold, drop, fail or garble an answer.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestHttpServer.h"

namespace test {

class GameServerStub {
public:
    // How the stub answers one command.
    enum class Mode {
        Answer,       // Base64(gzip({"responseMsg":{mCommand, mTimestamp, mData}}))
        Unwrapped,    // Base64(gzip(mData-carrying object without "responseMsg"))
        ErrorCode,    // mData {"mError": code}
        Hold,         // no answer until Release or the stub stops
        Drop,         // headers sent, then the connection closes mid-body
        HttpError,    // status 500
        NotBase64,    // a body that is not Base64
        NotGzip,      // Base64 of plain bytes
        NotJson,      // Base64(gzip(text that is not JSON))
        Empty,        // a 200 answer without a body
        Raw,          // Base64(gzip(the text given to SetRawAnswer))
    };

    // A command as the server decoded it.
    struct Received {
        std::string command;
        std::string encodingHeader;
        std::string contentType;
        std::string rawBody;           // as it arrived (form-escaped)
        std::vector<unsigned char> gzipBytes;
        nlohmann::ordered_json envelope;  // null when the body did not decode
        std::string envelopeText;
    };

    GameServerStub();
    ~GameServerStub();
    GameServerStub(const GameServerStub&) = delete;
    GameServerStub& operator=(const GameServerStub&) = delete;

    bool Start();
    // "http://127.0.0.1:<port>/": the command is appended directly.
    std::string ServerUrl() const;
    // Full address of a served path such as "/version.json".
    std::string Url(const std::string& path) const;

    void SetMode(const std::string& command, Mode mode, int errorCode = 0);
    // mData answered for a command (defaults: hotter's build record, properties {}, list commands' lists).
    void SetData(const std::string& command, nlohmann::ordered_json data);
    // Echo a different request index (or none) in answers of this command.
    void SetTimestampOverride(const std::string& command, std::string timestamp);
    // Answers the command with Base64(gzip(text)), whatever it holds.
    void SetRawAnswer(const std::string& command, std::string text);
    void SetVersionDocument(std::string text);
    void SetResource(const std::string& name, std::string bytes);
    // Ends every held answer.
    void Release();

    std::vector<Received> Commands() const;
    std::size_t CommandCount() const;
    std::size_t HeldCount() const;
    TestHttpServer& Http() { return server_; }

    // Decodes a form-escaped "requestMsg=..." body into its envelope text; "" when it does not decode.
    static std::string DecodeRequestBody(const std::string& body, std::vector<unsigned char>* gzipBytes = nullptr);
    // Base64(gzip(text)): the wire form of an answer.
    static std::string EncodeAnswer(const std::string& text);

private:
    void OnCommand(const httplib::Request& request, httplib::Response& response);

    struct Rule {
        Mode mode = Mode::Answer;
        int errorCode = 0;
    };

    TestHttpServer server_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::size_t held_ = 0;
    std::map<std::string, Rule> rules_;
    std::map<std::string, nlohmann::ordered_json> data_;
    std::map<std::string, std::string> timestamps_;
    std::map<std::string, std::string> raw_;
    std::string versionDocument_;
    std::map<std::string, std::string> resources_;
    std::vector<Received> received_;
};

}  // namespace test
