// libcurl multi driver: transfers are only advanced and completed inside Poll, so hooks run on the caller's thread.
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {

// Runs HTTP transfers side by side on one curl multi handle. Start builds a Transfer, queues it
// and hands the caller a shared HttpRequest; Poll then drives curl, which delivers body bytes to
// OnWrite, and passes each ended transfer to Finish, which fills in the outcome and runs the
// complete hook. A transfer refused in Start stays in the map too, so its error is also reported
// from Poll. Cancel removes an entry at once without a hook. Each entry owns its curl handle and
// header list, which are released through Cleanup.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    // curl keeps a pointer to this list rather than a copy, so it must outlive the easy handle's
    // use of it.
    curl_slist* headers = nullptr;
    std::string failure;  // set when the request is refused before it reaches curl
    // curl writes here during the transfer, so the buffer must live as long as the easy handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

void EnsureCurlGlobal() {
    // The static local makes the global initialisation run once per process, however many clients
    // are created.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) Log::Error("HTTP client: libcurl global initialisation failed.");
}

// Header injection guard: a CR or LF would let a value start a new header or a new request.
bool IsSafeHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    const auto bad = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    if (std::any_of(name.begin(), name.end(), bad) || name.find(':') != std::string::npos) return false;
    return std::none_of(value.begin(), value.end(), bad);
}

// Takes the pointers by reference and nulls them, so a second call does nothing. The handle leaves
// the multi before it is destroyed, and the header list is freed last because the handle refers to
// it.
void Cleanup(CURLM* multi, CURL*& easy, curl_slist*& headers) {
    if (easy) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        easy = nullptr;
    }
    if (headers) {
        curl_slist_free_all(headers);
        headers = nullptr;
    }
}

}  // namespace

HttpClient::HttpClient() {
    EnsureCurlGlobal();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("HTTP client: libcurl multi handle could not be created.");
}

HttpClient::~HttpClient() {
    // The easy handles must go before the multi handle they are attached to. No complete hook runs
    // from here.
    for (auto& [id, transfer] : transfers_) Cleanup(static_cast<CURLM*>(multi_), transfer->easy, transfer->headers);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpHeaders& headers,
                                             float timeoutSeconds, const HttpOptions& options) {
    return Start(url, headers, timeoutSeconds, nullptr, {}, options);
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::span<const std::uint8_t> body,
                                              const std::string& contentType, const HttpHeaders& headers,
                                              float timeoutSeconds, const HttpOptions& options) {
    // The address is non-null even for an empty body, and that is what makes Start send a POST;
    // Get passes nullptr.
    return Start(url, headers, timeoutSeconds, &body, contentType, options);
}

const char* HttpClient::RedirectProtocols(const std::string& url) {
    const bool https = url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
                           return std::tolower(static_cast<unsigned char>(a)) == b;
                       });
    return https ? "https" : "http,https";
}

std::shared_ptr<HttpRequest> HttpClient::Start(const std::string& url, const HttpHeaders& headers,
                                               float timeoutSeconds, const std::span<const std::uint8_t>* body,
                                               const std::string& contentType, const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>();
    request->id_ = nextId_++;
    request->url_ = url;
    request->options_ = options;
    // Allocated on the heap because curl stores its raw address; moving the unique_ptr into the
    // map leaves that address unchanged.
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;

    auto addHeader = [&](const std::string& line) {
        // A failed append returns null and leaves the old list intact, so the old pointer is kept
        // and can still be freed.
        if (curl_slist* next = curl_slist_append(transfer->headers, line.c_str())) transfer->headers = next;
    };
    for (const auto& [name, value] : headers) {
        if (!IsSafeHeader(name, value)) {
            transfer->failure = "Invalid request header '" + name + "'.";
            break;
        }
        addHeader(name + ": " + value);
    }
    if (body) {
        if (!IsSafeHeader("Content-Type", contentType)) transfer->failure = "Invalid content type.";
        addHeader("Content-Type: " + contentType);
        addHeader("Expect:");  // no 100-continue round trip for larger bodies
    }

    if (transfer->failure.empty() && multi_) transfer->easy = curl_easy_init();
    // Also covers a missing multi handle, since no easy handle is made then; an earlier header
    // failure keeps its own text.
    if (transfer->failure.empty() && !transfer->easy) transfer->failure = "HTTP transfer could not be created.";

    if (CURL* easy = transfer->easy) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Makes curl end the transfer with an error on a status of 400 or more, instead of
        // delivering the body.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::OnWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (timeoutSeconds > 0.0f) {
            // curl reads 0 as no limit, so a tiny timeout is raised to 1 ms: 0.0004 s would
            // otherwise truncate to 0.
            const long ms = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0f));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        }
        if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        if (body) {
            // The size must be set before COPYPOSTFIELDS, which uses it to know how much to copy;
            // without it curl would stop at the first zero byte. As curl copies, the caller's span
            // need not outlive this call.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS,
                             body->empty() ? "" : reinterpret_cast<const char*>(body->data()));
        }
        if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
            transfer->failure = "HTTP transfer could not be queued.";
        }
    }
    // A refused transfer gives up its curl resources now but is still stored, which lets the
    // caller set a complete hook before Poll reports the failure.
    if (!transfer->failure.empty()) Cleanup(static_cast<CURLM*>(multi_), transfer->easy, transfer->headers);
    transfers_.emplace(request->id_, std::move(transfer));
    return request;
}

std::size_t HttpClient::OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    HttpRequest& request = *transfer->request;
    const std::size_t bytes = size * count;
    long status = 0;
    // Read before the hook call so that a data hook can already check StatusCode().
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    request.statusCode_ = status;
    request.received_ += bytes;
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data);
    // Any return value other than bytes makes curl abort the transfer, which is how a hook's false
    // takes effect.
    if (request.onData_) return request.onData_(request, begin, bytes) ? bytes : 0;
    // A body of exactly the limit passes. With a limit of 100 and 90 stored, a block of 20 is
    // refused whole.
    if (request.response_.size() + bytes > request.options_.maxBodyBytes) {
        request.overLimit_ = true;
        return 0;  // aborts the transfer
    }
    request.response_.insert(request.response_.end(), begin, begin + bytes);
    return bytes;
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::pair<std::uint64_t, int>> finished;
    for (const auto& [id, transfer] : transfers_) {
        // The code is only a filler here: Finish reports the failure text and ignores it.
        if (!transfer->failure.empty()) finished.emplace_back(id, CURLE_OK);
    }
    if (multi) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Id and result are copied out because the message does not survive the removal of its
            // handle, which Finish performs.
            if (transfer) finished.emplace_back(transfer->request->id_, message->data.result);
        }
    }
    std::sort(finished.begin(), finished.end());
    // A hook may cancel or start transfers, so each one is looked up again before it is finished.
    for (const auto& [id, code] : finished) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        // Erased before Finish, so a hook that cancels its own request finds nothing and
        // ActiveCount no longer includes it.
        transfers_.erase(it);
        Finish(*transfer, code);
    }
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    HttpRequest& request = *transfer.request;
    if (transfer.failure.empty()) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        request.statusCode_ = status;
        // The order of these tests picks the clearest text: an over-limit abort and a status of
        // 400 or more also arrive as curl errors, so the generic curl case comes last.
        if (request.overLimit_) {
            request.hasError_ = true;
            request.errorText_ = "Answer body larger than " + std::to_string(request.options_.maxBodyBytes) + " bytes.";
            request.response_.clear();
            request.response_.shrink_to_fit();
        } else if (status >= 400) {
            request.hasError_ = true;
            request.errorText_ = "HTTP error " + std::to_string(status);
        } else if (status >= 300 && status < 400 && !request.options_.followRedirects) {
            request.hasError_ = true;
            request.errorText_ = "HTTP redirect " + std::to_string(status) + " not followed.";
        } else if (curlCode != CURLE_OK) {
            request.hasError_ = true;
            request.errorText_ = transfer.errorBuffer[0] != '\0'
                                     ? std::string(transfer.errorBuffer)
                                     : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        }
    } else {
        request.hasError_ = true;
        request.errorText_ = transfer.failure;
    }
    // Must follow the last use of the easy handle, and precedes the hook so that it sees a fully
    // finished request.
    Cleanup(static_cast<CURLM*>(multi_), transfer.easy, transfer.headers);
    request.done_ = true;
    // Keeps the request alive through its hook even when the caller dropped its handle.
    std::shared_ptr<HttpRequest> keep = transfer.request;
    if (request.onComplete_) {
        // Moved out first, so the hook runs once and may set a new hook without destroying the
        // function being executed.
        HttpRequest::CompleteHook hook = std::move(request.onComplete_);
        request.onComplete_ = nullptr;
        hook(request);
    }
}

void HttpClient::Cancel(const std::shared_ptr<HttpRequest>& request) {
    if (!request) return;
    auto it = transfers_.find(request->id_);
    // Ids are unique only within one client, so the pointer check keeps a request of another
    // client from cancelling a transfer here.
    if (it == transfers_.end() || it->second->request != request) return;
    Transfer& transfer = *it->second;
    Cleanup(static_cast<CURLM*>(multi_), transfer.easy, transfer.headers);
    request->done_ = true;
    request->hasError_ = true;
    request->errorText_ = "Cancelled";
    request->onComplete_ = nullptr;
    request->onData_ = nullptr;
    transfers_.erase(it);
}

}  // namespace engine
