// One asynchronous HTTP exchange: its state, its answer and the hooks that run when HttpClient::Poll advances it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Request headers in sending order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Per-request limits of a transfer.
struct HttpOptions {
    // Largest body kept in memory; a longer answer fails the request. Bytes handed to a data hook are not counted.
    std::uint64_t maxBodyBytes = 64ull << 20;
    // Follow at most five redirects (http or https; from an https address only to https). Off: a 3xx answer is
    // an error.
    bool followRedirects = true;
};

class HttpRequest {
public:
    // Runs once, inside HttpClient::Poll, when the request finishes (success or error); never after Cancel.
    using CompleteHook = std::function<void(HttpRequest&)>;
    // Receives body bytes inside Poll instead of buffering them; returning false aborts the transfer
    // (it must not call HttpClient::Cancel: it runs inside libcurl's transfer loop).
    using DataHook = std::function<bool(HttpRequest&, const std::uint8_t* data, std::size_t size)>;

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    // Network failure, time-out, refusal, cancel, or HTTP status >= 400.
    bool HasError() const { return hasError_; }
    // HTTP status of the answer; 0 when none arrived.
    long StatusCode() const { return statusCode_; }
    const std::string& ErrorText() const { return errorText_; }
    // The whole answer body (empty when a data hook took the bytes).
    const std::vector<std::uint8_t>& ResponseBytes() const { return response_; }
    // Body bytes received so far.
    std::uint64_t ReceivedLength() const { return received_; }

    void SetCompleteHook(CompleteHook hook) { onComplete_ = std::move(hook); }
    void SetDataHook(DataHook hook) { onData_ = std::move(hook); }

private:
    friend class HttpClient;

    std::uint64_t id_ = 0;
    std::string url_;
    bool done_ = false;
    bool hasError_ = false;
    long statusCode_ = 0;
    std::string errorText_;
    std::vector<std::uint8_t> response_;
    std::uint64_t received_ = 0;
    HttpOptions options_;
    bool overLimit_ = false;
    CompleteHook onComplete_;
    DataHook onData_;
};

}  // namespace engine
