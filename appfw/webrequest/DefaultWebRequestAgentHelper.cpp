// Default agent helper: what reaches the game server (method, escaping, the one extra header) is fixed here.
#include "appfw/webrequest/DefaultWebRequestAgentHelper.h"

#include "engine/core/Log.h"
#include "engine/net/FormEscape.h"

#include <nlohmann/json.hpp>

#include "appfw/utility/FrameworkLog.h"

namespace appfw {
namespace {

constexpr const char* kEncodingKey = "lib-encoding";

// User data that is not JSON (or not a string at all) is common and simply adds no header.
engine::HttpHeaders HeadersFromUserData(const std::any& userData) {
    // The pointer form of any_cast yields null when the stored type differs, where the value form
    // would throw.
    const std::string* text = std::any_cast<std::string>(&userData);
    std::string fromPointer;
    if (!text) {
        // A string literal is stored as const char*; the second test keeps a null pointer from
        // reaching the std::string assignment.
        if (const char* const* pointer = std::any_cast<const char*>(&userData); pointer && *pointer) {
            fromPointer = *pointer;
            text = &fromPointer;
        }
    }
    if (!text || text->empty()) return {};
    // With exceptions turned off, malformed text gives a discarded value, which then fails the
    // is_object test.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return {};
    const auto it = json.find(kEncodingKey);
    if (it == json.end() || !it->is_string()) return {};
    return {{kEncodingKey, it->get<std::string>()}};
}

}  // namespace

// The complete hook captures this, so a request still in flight is cancelled before the helper
// goes away. The client must outlive the helper.
DefaultWebRequestAgentHelper::~DefaultWebRequestAgentHelper() { Reset(); }

// User data is ignored for a GET, so the lib-encoding header goes out only with a POST.
void DefaultWebRequestAgentHelper::Request(const std::string& uri, const std::any& /*userData*/) {
    if (!HasHandlers()) {
        FrameworkLog::Fatal(kInvalidHandlerMessage);
        return;
    }
    Reset();
    engine::HttpOptions options;
    options.maxBodyBytes = kMaxGetAnswerBytes;
    Track(client_.Get(uri, {}, 0.0f, options));
}

void DefaultWebRequestAgentHelper::Request(const std::string& uri, std::span<const std::uint8_t> postData,
                                           const std::any& userData) {
    if (!HasHandlers()) {
        FrameworkLog::Fatal(kInvalidHandlerMessage);
        return;
    }
    Reset();
    engine::HttpOptions options;
    // The cap is 4 << 20 = 4,194,304 bytes, a quarter of what a GET may bring back.
    options.maxBodyBytes = kMaxPostAnswerBytes;
    options.followRedirects = false;
    Track(client_.Post(uri, engine::FormEscape::Escape(postData), engine::HttpClient::kFormContentType,
                       HeadersFromUserData(userData), 0.0f, options));
}

void DefaultWebRequestAgentHelper::Track(std::shared_ptr<engine::HttpRequest> request) {
    current_ = std::move(request);
    current_->SetCompleteHook([this](engine::HttpRequest& done) {
        // Cleared before a handler runs, so a Request or Reset made from that handler does not
        // cancel the request that has just finished.
        current_.reset();
        if (done.HasError()) {
            RaiseError(done.ErrorText());
        } else {
            RaiseComplete(done.ResponseBytes());
        }
    });
}

void DefaultWebRequestAgentHelper::Reset() {
    if (current_) client_.Cancel(current_);
    current_.reset();
}

}  // namespace appfw
