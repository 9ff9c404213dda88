// Non-blocking HTTP(S) client over libcurl's multi interface, advanced only by Poll on the main thread.
#pragma once

#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace engine {

class HttpClient {
public:
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET; timeoutSeconds <= 0 means no limit. Only http:// and https:// are served (file:// is refused).
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpHeaders& headers = {},
                                     float timeoutSeconds = 0.0f, const HttpOptions& options = {});
    // Starts a POST of the bytes as given (escape form bodies first with FormEscape).
    std::shared_ptr<HttpRequest> Post(const std::string& url, std::span<const std::uint8_t> body,
                                      const std::string& contentType = kFormContentType,
                                      const HttpHeaders& headers = {}, float timeoutSeconds = 0.0f,
                                      const HttpOptions& options = {});
    // Moves every transfer on without blocking and completes the finished ones (their hooks run here).
    void Poll();
    // Stops a transfer; it reads as done with the error "Cancelled" and its complete hook never runs.
    void Cancel(const std::shared_ptr<HttpRequest>& request);
    // Schemes a redirect from url may go to: never from https down to http.
    static const char* RedirectProtocols(const std::string& url);
    // Transfers started and not yet completed or cancelled.
    std::size_t ActiveCount() const { return transfers_.size(); }

private:
    struct Transfer;

    std::shared_ptr<HttpRequest> Start(const std::string& url, const HttpHeaders& headers, float timeoutSeconds,
                                       const std::span<const std::uint8_t>* body, const std::string& contentType,
                                       const HttpOptions& options);
    void Finish(Transfer& transfer, int curlCode);
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user);

    void* multi_ = nullptr;
    std::uint64_t nextId_ = 1;
    // Keyed by start order, so completions found in one Poll are handled deterministically.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
