// The stub's handlers run on the server's threads; everything they share with the test is under the lock.
#include "tests/support/GameServerStub.h"

#include <chrono>

#include "appfw/utility/Base64.h"
#include "appfw/utility/Gzip.h"

namespace test {
namespace {

// Plays the game server over HTTP, recording the commands it gets and answering them as the test
// has set up. The constructor registers the routes, and command POSTs go to OnCommand. That
// unpacks the body through percent decoding, Base64, gzip and JSON, then records it and copies the
// command's rule, data and timestamp under the lock. The reply is built from those copies once the
// lock is dropped. Setters fill tables keyed by command name, so a change applies to requests
// handled after it.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns "%2B" into 2 * 16 + 11 = 43, a plus sign. Malformed or cut-off escapes are copied as they
// stand. A literal plus is kept, not read as a space, because Base64 uses it.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Used when the test has set no data for a command. The ordered JSON type keeps the keys in the
// order written here.
nlohmann::ordered_json DefaultData(const std::string& command) {
    if (command == "hotter") {
        return {{"mGameVersion", "1.0.0"},
                {"mInternalGameVersion", 7},
                {"mCheckVersionUrl", "http://127.0.0.1/version.json"},
                {"mStandaloneAppUrl", "https://example.invalid/app"},
                {"mStronger", 0},
                {"mShenhe", 0},
                {"mEND_OF_JSON", ""}};
    }
    // The extra braces make mValue an array holding one object; with one pair fewer it would be
    // the object itself.
    if (command == "findCondition") return {{"mType", 0}, {"mValue", {{{"mId", 1}, {"mValue", 5}}}}};
    if (command == "findNotice") {
        return {{"mType", 0}, {"mValue", {{{"mId", "n1"}, {"mContent", "hello"}, {"mDate", 1700000000000}}}}};
    }
    if (command == "findMail") {
        return {{"mType", 0}, {"mValue", {{{"mId", "m1"}, {"mTitle", "Gift"}, {"mType", 2}}}}};
    }
    if (command == "findDictionaryApi") {
        return {{"mType", 0}, {"mValue", {{{"mKey", "k"}, {"mValue", "v"}}}}};
    }
    if (command == "time") return {{"mError", 0}, {"mValue", "2024-01-01 00:00:00"}};
    if (command == "checkMail") return {{"mError", 0}, {"mValue", 3}};
    // Other commands still get a well-formed answer, with an empty mData object.
    return nlohmann::ordered_json::object();
}

}  // namespace

GameServerStub::GameServerStub() {
    // The captured group is the command name: "/findMail.action" reaches OnCommand as "findMail".
    server_.Post(R"(/([A-Za-z0-9_]+)\.action)",
                 [this](const httplib::Request& request, httplib::Response& response) { OnCommand(request, response); });
    // Raw commands without a body arrive as GETs; recorded, not served.
    server_.Get(R"(/([A-Za-z0-9_]+)\.action)",
                [](const httplib::Request&, httplib::Response& response) { response.status = 405; });
    server_.Get("/version.json", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        response.set_content(versionDocument_, "application/json");
    });
    // The pattern also accepts slashes, so a resource name may contain folders, as in "a/b.bin".
    server_.Get(R"(/res/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const auto it = resources_.find(request.matches[1]);
        if (it == resources_.end()) {
            response.status = 404;
            return;
        }
        response.set_content(it->second, "application/octet-stream");
    });
    server_.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>ok</html>", "text/html");
    });
}

// Release comes first; otherwise a handler parked in Hold mode could stay waiting for up to 60
// seconds while the server stops.
GameServerStub::~GameServerStub() {
    Release();
    server_.Stop();
}

bool GameServerStub::Start() { return server_.Start(); }

std::string GameServerStub::ServerUrl() const { return server_.BaseUrl() + "/"; }

std::string GameServerStub::Url(const std::string& path) const { return server_.BaseUrl() + path; }

void GameServerStub::SetMode(const std::string& command, Mode mode, int errorCode) {
    std::lock_guard lock(mutex_);
    rules_[command] = Rule{mode, errorCode};
}

// Sent in the Answer and Unwrapped modes only; the other modes ignore it or put their own content
// in its place.
void GameServerStub::SetData(const std::string& command, nlohmann::ordered_json data) {
    std::lock_guard lock(mutex_);
    data_[command] = std::move(data);
}

// Makes the answer carry this timestamp where it would otherwise echo the one from the request.
void GameServerStub::SetTimestampOverride(const std::string& command, std::string timestamp) {
    std::lock_guard lock(mutex_);
    timestamps_[command] = std::move(timestamp);
}

// Sets text and mode under one lock, so no request can meet Raw mode before its text is there. A
// later SetMode replaces the mode but leaves the text stored.
void GameServerStub::SetRawAnswer(const std::string& command, std::string text) {
    std::lock_guard lock(mutex_);
    raw_[command] = std::move(text);
    rules_[command] = Rule{Mode::Raw, 0};
}

void GameServerStub::SetVersionDocument(std::string text) {
    std::lock_guard lock(mutex_);
    versionDocument_ = std::move(text);
}

void GameServerStub::SetResource(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    resources_[name] = std::move(bytes);
}

// The flag is never cleared here, so after this call commands in Hold mode get their 500 at once.
// The lock is dropped before notifying so that woken handlers can take it straight away.
void GameServerStub::Release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    wake_.notify_all();
}

std::vector<GameServerStub::Received> GameServerStub::Commands() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t GameServerStub::CommandCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

std::size_t GameServerStub::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
}

// Returns an empty string if the prefix, the Base64 or the gzip step fails. The gzipBytes output
// is filled before decompression, so a test can inspect bytes that do not unpack; it stays
// untouched if an earlier step fails.
std::string GameServerStub::DecodeRequestBody(const std::string& body, std::vector<unsigned char>* gzipBytes) {
    const std::string form = PercentDecode(body);
    constexpr std::string_view kPrefix = "requestMsg=";
    if (form.rfind(kPrefix, 0) != 0) return {};
    std::vector<std::uint8_t> compressed;
    if (!appfw::Base64::Decode(std::string_view(form).substr(kPrefix.size()), compressed)) return {};
    if (gzipBytes != nullptr) gzipBytes->assign(compressed.begin(), compressed.end());
    std::vector<std::uint8_t> plain;
    if (!appfw::Gzip::Decompress(compressed, plain)) return {};
    return std::string(plain.begin(), plain.end());
}

// Packs in the reverse order of decoding: gzip first, then Base64.
std::string GameServerStub::EncodeAnswer(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return appfw::Base64::Encode(appfw::Gzip::Compress(bytes));
}

void GameServerStub::OnCommand(const httplib::Request& request, httplib::Response& response) {
    Received received;
    received.command = request.matches[1];
    received.encodingHeader = request.get_header_value("lib-encoding");
    received.contentType = request.get_header_value("Content-Type");
    received.rawBody = request.body;
    received.envelopeText = DecodeRequestBody(request.body, &received.gzipBytes);
    // The false argument turns parse exceptions off; bad JSON comes back as discarded and is
    // stored as null below.
    received.envelope = nlohmann::ordered_json::parse(received.envelopeText, nullptr, false);
    if (received.envelope.is_discarded()) received.envelope = nullptr;

    std::unique_lock lock(mutex_);
    // Copied out because received is moved into the list before the reply is built.
    const std::string command = received.command;
    std::string timestamp;
    if (received.envelope.is_object() && received.envelope.contains("mTimestamp")) {
        timestamp = received.envelope["mTimestamp"].get<std::string>();
    }
    if (const auto it = timestamps_.find(command); it != timestamps_.end()) timestamp = it->second;
    // Looks up with count first, since indexing alone would add an empty entry for each unknown
    // command.
    const Rule rule = rules_.count(command) ? rules_[command] : Rule{};
    nlohmann::ordered_json data = data_.count(command) ? data_[command] : DefaultData(command);
    const std::string raw = raw_.count(command) ? raw_[command] : std::string();
    // Recorded before the mode is applied, so held, dropped and failed commands are counted too.
    received_.push_back(std::move(received));

    if (rule.mode == Mode::Hold) {
        ++held_;
        // Waiting gives up the lock, so the test can still call HeldCount, Commands and Release.
        // The predicate covers a Release that came before the wait.
        wake_.wait_for(lock, std::chrono::seconds(60), [this] { return released_; });
        --held_;
        response.status = 500;
        return;
    }
    lock.unlock();

    nlohmann::ordered_json message = {{"mCommand", command}, {"mTimestamp", timestamp}};
    // Replaces any data set for the command: code 5 sends mData as {"mError": 5}.
    if (rule.mode == Mode::ErrorCode) data = {{"mError", rule.errorCode}};
    message["mData"] = data;
    switch (rule.mode) {
        case Mode::Answer:
        case Mode::ErrorCode:
            response.set_content(EncodeAnswer(nlohmann::ordered_json{{"responseMsg", message}}.dump()), "text/plain");
            break;
        // The same message without the outer responseMsg object.
        case Mode::Unwrapped:
            response.set_content(EncodeAnswer(message.dump()), "text/plain");
            break;
        case Mode::Drop:
            // Announces 1000 bytes, then the provider fails before sending any, so the client sees
            // the body break off.
            response.set_content_provider(
                1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            break;
        case Mode::HttpError:
            response.status = 500;
            break;
        case Mode::NotBase64:
            response.set_content("%%%% this is not base64 %%%%", "text/plain");
            break;
        case Mode::NotGzip:
            // Decodes as Base64 but fails at the gzip step.
            response.set_content(appfw::Base64::Encode(std::string_view("plain, not gzip")), "text/plain");
            break;
        case Mode::NotJson:
            // Passes Base64 and gzip and even contains the word responseMsg, so only JSON parsing
            // can reject it.
            response.set_content(EncodeAnswer("<html>responseMsg oops</html>"), "text/plain");
            break;
        case Mode::Empty:
            response.status = 200;
            break;
        case Mode::Raw:
            // The test's text is still gzipped and encoded, so it reaches the client's parser
            // exactly as given.
            response.set_content(EncodeAnswer(raw), "text/plain");
            break;
        // Already handled by the early return above.
        case Mode::Hold:
            break;
    }
}

}  // namespace test
