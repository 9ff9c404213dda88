// Loopback test server: the server's own worker threads touch only this object's locked state.
#include "tests/support/TestHttpServer.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace test {

// Serves routes from a background thread and keeps a copy of each request they receive. Get and
// Post wrap the given handler so that the request is stored before it is answered, and the delayed
// forms put a wait in front of the answer that Stop can cut short. The mutex guards the request
// list and the stop flag, which the server's workers share with the test's thread. Start has to
// succeed before the base address names a usable port.
std::string RecordedRequest::Header(const std::string& name) const {
    const auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The casts matter because tolower is undefined for negative values, which a
                   // plain char can hold.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [key, value] : headers) {
        if (same(key, name)) return value;
    }
    return {};
}

// An idle kept-alive connection occupies a worker until this timeout, and Stop has to wait for the
// workers, so it is kept to one second.
TestHttpServer::TestHttpServer() { server_.set_keep_alive_timeout(1); }

TestHttpServer::~TestHttpServer() { Stop(); }

bool TestHttpServer::Start() {
    if (thread_.joinable()) return true;
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    // The port is bound on the caller's thread, so port_ is already set when the background thread
    // starts to listen.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only acts on a running server, so Stop right after Start must not race the thread's start.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server_.is_running();
}

void TestHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a delayed route cannot test the flag, miss the notification and
        // then sleep out its whole delay.
        stopping_ = true;
    }
    wake_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string TestHttpServer::RefusingUrl() {
    int port = 0;
    {
        // The probe is destroyed at the end of this block, which closes its port before the
        // address is built. Port 1 stands in if the probe could not start.
        TestHttpServer probe;
        if (probe.Start()) port = probe.Port();
    }
    return "http://127.0.0.1:" + std::to_string(port > 0 ? port : 1) + "/";
}

TestHttpServer::Handler TestHttpServer::Recording(Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        RecordedRequest record{request.method, request.path, {}, request.body};
        for (const auto& [key, value] : request.headers) record.headers.emplace(key, value);
        {
            // The lock ends before the handler runs: a delayed handler takes the same mutex, which
            // is not recursive, and would deadlock.
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(record));
        }
        handler(request, response);
    };
}

TestHttpServer::Handler TestHttpServer::Delayed(std::chrono::milliseconds delay, std::string body) {
    return [this, delay, body = std::move(body)](const httplib::Request&, httplib::Response& response) {
        {
            std::unique_lock lock(mutex_);
            // The wait gives up the mutex, so other requests are recorded meanwhile, and the
            // predicate keeps a spurious wake-up from ending the delay early.
            wake_.wait_for(lock, delay, [this] { return stopping_; });
        }
        response.set_content(body, "text/plain");
    };
}

void TestHttpServer::Get(const std::string& path, Handler handler) { server_.Get(path, Recording(std::move(handler))); }

void TestHttpServer::Post(const std::string& path, Handler handler) {
    server_.Post(path, Recording(std::move(handler)));
}

void TestHttpServer::GetDelayed(const std::string& path, std::chrono::milliseconds delay, std::string body) {
    Get(path, Delayed(delay, std::move(body)));
}

void TestHttpServer::PostDelayed(const std::string& path, std::chrono::milliseconds delay, std::string body) {
    Post(path, Delayed(delay, std::move(body)));
}

std::vector<RecordedRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t TestHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

}  // namespace test
