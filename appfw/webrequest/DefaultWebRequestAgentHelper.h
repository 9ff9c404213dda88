// Default web-request agent helper over engine::HttpClient: form-escaped POSTs, GETs, the "lib-encoding" header.
#pragma once

#include "appfw/webrequest/IWebRequestAgentHelper.h"

#include "engine/net/HttpClient.h"

#include <memory>

namespace appfw {

class DefaultWebRequestAgentHelper : public IWebRequestAgentHelper {
public:
    static constexpr const char* kInvalidHandlerMessage = "Web request agent helper handler is invalid.";
    // Answer caps: a POST is a command (a compressed answer); a GET fetches a page, an image or a document.
    static constexpr std::uint64_t kMaxPostAnswerBytes = 4ull << 20;
    static constexpr std::uint64_t kMaxGetAnswerBytes = 16ull << 20;

    explicit DefaultWebRequestAgentHelper(engine::HttpClient& client) : client_(client) {}
    ~DefaultWebRequestAgentHelper() override;

    // User data may be a std::string or const char* holding a JSON object; its "lib-encoding" string becomes a header.
    void Request(const std::string& uri, const std::any& userData) override;
    // The post data is sent form-escaped as "application/x-www-form-urlencoded"; redirects are not followed, so the
    // body (device ids) goes only to the address it was meant for.
    void Request(const std::string& uri, std::span<const std::uint8_t> postData, const std::any& userData) override;
    void Reset() override;

private:
    void Track(std::shared_ptr<engine::HttpRequest> request);

    engine::HttpClient& client_;
    std::shared_ptr<engine::HttpRequest> current_;
};

}  // namespace appfw
