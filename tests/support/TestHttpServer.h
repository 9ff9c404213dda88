// Loopback HTTP server for tests: routes on 127.0.0.1 at an ephemeral port, served from its own thread.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// What a route saw, copied out under the server's lock.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::string body;

    // First value of a header, "" when absent (case-insensitive name).
    std::string Header(const std::string& name) const;
};

class TestHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Binds 127.0.0.1 on a free port and serves in a background thread; false when binding fails.
    bool Start();
    // Wakes delayed routes, stops serving and joins the thread; safe to call twice.
    void Stop();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // A loopback URL where nothing listens (the port of a server that was started and stopped).
    static std::string RefusingUrl();

    // Routes register before or after Start; each request they serve is recorded first.
    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);
    // Answers body (200, text/plain) after the delay, or as soon as Stop runs.
    void GetDelayed(const std::string& path, std::chrono::milliseconds delay, std::string body);
    void PostDelayed(const std::string& path, std::chrono::milliseconds delay, std::string body);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;

private:
    Handler Recording(Handler handler);
    Handler Delayed(std::chrono::milliseconds delay, std::string body);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<RecordedRequest> requests_;
};

}  // namespace test
