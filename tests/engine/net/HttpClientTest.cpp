/*
 * Runs transfers against a loopback server to pin down the client's polling contract: requests
 * move forward and completion hooks run inside Poll. The fixture registers the routes and starts
 * the server; a test then starts requests, polls them to the end, and compares the request's
 * result with what the server recorded. Failures are read from the request through HasError and
 * ErrorText. The insidePoll flag is shared between the polling helper and the hooks, which use it
 * to check where they were called from.
 */
#include "engine/net/HttpClient.h"

#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::string Text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// GoogleTest builds a new fixture for each test, so counts of recorded requests start afresh.
// Members are destroyed in reverse order, so the client goes away while the server object still
// exists.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello bytes", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/octet-stream");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        // The 10 second delay outlasts both the 0.2 second time-out and the 5 second guard in the
        // cancel test, so neither can receive the late body by chance.
        server.GetDelayed("/slow", 10s, "late");
        server.Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
            // BaseUrl is read when the request arrives, after Start has run, and not while the
            // routes are being registered.
            res.set_redirect(server.BaseUrl() + "/hello");
        });
        server.Post("/moved", [this](const httplib::Request&, httplib::Response& res) {
            // Status 307 tells a client to repeat the same method and body, so following it would
            // deliver the POST body to /echo.
            res.set_redirect(server.BaseUrl() + "/echo", 307);
        });
        ASSERT_TRUE(server.Start());
    }

    // Polls until the request is done, with a wall-clock guard so a broken client fails instead of hanging.
    void PollUntilDone(const std::shared_ptr<engine::HttpRequest>& request) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
            PollOnce();
            std::this_thread::sleep_for(1ms);
        }
        // A failed ASSERT returns from this helper only, so the calling test still runs its
        // remaining checks after a time-out.
        ASSERT_TRUE(request->IsDone());
    }

    // Tests must poll through here and not call client.Poll directly, or hooks that check
    // insidePoll will fail.
    void PollOnce() {
        insidePoll = true;
        client.Poll();
        insidePoll = false;
    }

    test::TestHttpServer server;
    engine::HttpClient client;
    bool insidePoll = false;
};

TEST_F(HttpClientTest, GetDeliversStatusBytesAndSendsHeaders) {
    auto request = client.Get(server.BaseUrl() + "/hello", {{"lib-encoding", "libTolvexZip"}, {"X-Other", "1"}}, 5.0f);
    PollUntilDone(request);
    EXPECT_FALSE(request->HasError()) << request->ErrorText();
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(Text(request->ResponseBytes()), "hello bytes");
    EXPECT_EQ(request->ReceivedLength(), 11u);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].Header("lib-encoding"), "libTolvexZip");
    EXPECT_EQ(seen[0].Header("X-Other"), "1");
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsBytesAsGivenWithContentType) {
    // The length of 18 keeps the zero byte and the two letters after it. The text already holds
    // %3d and must arrive unchanged, which shows that the client does not escape bodies itself.
    const std::string body = std::string("requestMsg%3dab\0cd", 18);
    auto request = client.Post(server.BaseUrl() + "/echo", Bytes(body));
    PollUntilDone(request);
    EXPECT_FALSE(request->HasError()) << request->ErrorText();
    EXPECT_EQ(Text(request->ResponseBytes()), body);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // An Expect header would announce that the client waits for an interim reply before it sends
    // the body.
    EXPECT_EQ(seen[0].Header("Expect"), "");
}

TEST_F(HttpClientTest, EmptyPostIsStillAPost) {
    auto request = client.Post(server.BaseUrl() + "/echo", {});
    PollUntilDone(request);
    EXPECT_FALSE(request->HasError()) << request->ErrorText();
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
}

TEST_F(HttpClientTest, FailuresCarryAReadableError) {
    struct Case {
        std::string name;
        std::string url;
        float timeout;
        long status;
        std::string textPart;
    };
    // Status 0 means that no HTTP response arrived. A 404 is a complete response but still counts
    // as an error, and its code stays readable.
    const Case cases[] = {
        {"http status", server.BaseUrl() + "/missing", 5.0f, 404, "404"},
        {"time-out", server.BaseUrl() + "/slow", 0.2f, 0, ""},
        {"refused", test::TestHttpServer::RefusingUrl(), 5.0f, 0, ""},
        {"malformed url", "http://", 5.0f, 0, ""},
    };
    for (const Case& c : cases) {
        auto request = client.Get(c.url, {}, c.timeout);
        PollUntilDone(request);
        EXPECT_TRUE(request->HasError()) << c.name;
        EXPECT_EQ(request->StatusCode(), c.status) << c.name;
        EXPECT_FALSE(request->ErrorText().empty()) << c.name;
        EXPECT_NE(request->ErrorText().find(c.textPart), std::string::npos) << c.name << ": " << request->ErrorText();
    }
}

TEST_F(HttpClientTest, HttpsIsServedAndFileIsRefusedAsAScheme) {
    // The loopback server speaks plain HTTP, so https gets as far as the TLS handshake and fails there.
    auto https = client.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/hello", {}, 5.0f);
    auto file = client.Get("file:///etc/hostname");
    PollUntilDone(https);
    PollUntilDone(file);
    EXPECT_TRUE(https->HasError());
    // The first letter is left out of the search so that either capitalisation matches. Its
    // absence here shows that https was accepted as a scheme and failed later, while the file
    // request must fail with that very word.
    EXPECT_EQ(https->ErrorText().find("rotocol"), std::string::npos) << https->ErrorText();
    EXPECT_TRUE(file->HasError());
    EXPECT_NE(file->ErrorText().find("rotocol"), std::string::npos) << file->ErrorText();
}

TEST_F(HttpClientTest, CompletionRunsOnlyInsidePoll) {
    int calls = 0;
    auto request = client.Get(server.BaseUrl() + "/hello");
    // Setting the hook after Get is early enough, because the request cannot finish before the
    // next Poll.
    request->SetCompleteHook([&](engine::HttpRequest& done) {
        EXPECT_TRUE(insidePoll);
        EXPECT_TRUE(done.IsDone());
        ++calls;
    });
    std::this_thread::sleep_for(50ms);
    // Nothing moves between polls: the server has not even been contacted yet.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(server.RequestCount(), 0u);
    PollUntilDone(request);
    EXPECT_EQ(calls, 1);
    // One more poll after completion shows that the hook is not run a second time.
    PollOnce();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, RefusedRequestsAlsoCompleteInsidePoll) {
    int calls = 0;
    // A line break inside a header value would start a second header line, so the client refuses
    // to send the request. The refusal is not reported from Get: it waits for a poll, so a hook
    // set afterwards still runs.
    auto request = client.Get(server.BaseUrl() + "/hello", {{"X-Bad", "a\r\nInjected: yes"}});
    request->SetCompleteHook([&](engine::HttpRequest&) {
        EXPECT_TRUE(insidePoll);
        ++calls;
    });
    EXPECT_FALSE(request->IsDone());
    PollUntilDone(request);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, CancelStopsTheTransferWithoutItsHook) {
    bool called = false;
    auto request = client.Get(server.BaseUrl() + "/slow");
    request->SetCompleteHook([&](engine::HttpRequest&) { called = true; });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Waiting until the server has recorded the request makes sure that Cancel stops a transfer
    // under way and not one that has yet to start.
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        PollOnce();
        std::this_thread::sleep_for(1ms);
    }
    client.Cancel(request);
    // Cancel finishes the request at once, with no poll in between.
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(request->ErrorText(), "Cancelled");
    EXPECT_EQ(client.ActiveCount(), 0u);
    // This poll would run a completion hook that Cancel had left pending.
    PollOnce();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DataHookStreamsAndCanAbort) {
    std::string streamed;
    auto kept = client.Get(server.BaseUrl() + "/hello");
    kept->SetDataHook([&](engine::HttpRequest& r, const std::uint8_t* data, std::size_t size) {
        // The status is already known when body bytes reach the hook, so a hook can decide by it.
        EXPECT_EQ(r.StatusCode(), 200);
        streamed.append(reinterpret_cast<const char*>(data), size);
        return true;
    });
    auto aborted = client.Get(server.BaseUrl() + "/hello");
    // Returning false from the data hook stops the transfer, and the request then ends with an
    // error.
    aborted->SetDataHook([](engine::HttpRequest&, const std::uint8_t*, std::size_t) { return false; });
    PollUntilDone(kept);
    PollUntilDone(aborted);
    EXPECT_FALSE(kept->HasError());
    EXPECT_EQ(streamed, "hello bytes");
    // Bytes handed to a data hook are not buffered as well, so the hook must keep what it needs.
    EXPECT_TRUE(kept->ResponseBytes().empty());
    EXPECT_TRUE(aborted->HasError());
}

TEST_F(HttpClientTest, HookMayStartTheNextRequest) {
    std::shared_ptr<engine::HttpRequest> second;
    auto first = client.Get(server.BaseUrl() + "/hello");
    // This hook calls Get while Poll is still running, so the client must cope with a new request
    // being added at that moment.
    first->SetCompleteHook([&](engine::HttpRequest&) { second = client.Get(server.BaseUrl() + "/hello"); });
    PollUntilDone(first);
    ASSERT_TRUE(second);
    PollUntilDone(second);
    EXPECT_FALSE(second->HasError());
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(HttpClientTest, BufferedBodyIsCappedPerRequest) {
    engine::HttpOptions small;
    // The body is 11 bytes long. A limit of 5 fails the request and leaves no partial body behind,
    // while a limit of exactly 11 still fits.
    small.maxBodyBytes = 5;
    auto capped = client.Get(server.BaseUrl() + "/hello", {}, 5.0f, small);
    engine::HttpOptions exact;
    exact.maxBodyBytes = 11;
    auto fits = client.Get(server.BaseUrl() + "/hello", {}, 5.0f, exact);
    PollUntilDone(capped);
    PollUntilDone(fits);
    EXPECT_TRUE(capped->HasError());
    EXPECT_NE(capped->ErrorText().find("larger than 5 bytes"), std::string::npos) << capped->ErrorText();
    EXPECT_TRUE(capped->ResponseBytes().empty());
    EXPECT_FALSE(fits->HasError()) << fits->ErrorText();
    EXPECT_EQ(Text(fits->ResponseBytes()), "hello bytes");
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWhenAllowed) {
    auto followed = client.Get(server.BaseUrl() + "/moved", {}, 5.0f);
    engine::HttpOptions noRedirects;
    noRedirects.followRedirects = false;
    auto refused = client.Post(server.BaseUrl() + "/moved", Bytes("device ids"), engine::HttpClient::kFormContentType,
                               {}, 5.0f, noRedirects);
    PollUntilDone(followed);
    PollUntilDone(refused);
    EXPECT_FALSE(followed->HasError()) << followed->ErrorText();
    EXPECT_EQ(Text(followed->ResponseBytes()), "hello bytes");
    EXPECT_TRUE(refused->HasError());
    // The redirect's own status is kept although the request counts as failed, so a caller can
    // tell it from a lost connection.
    EXPECT_EQ(refused->StatusCode(), 307);
    EXPECT_NE(refused->ErrorText().find("redirect"), std::string::npos) << refused->ErrorText();
    for (const auto& seen : server.Requests()) EXPECT_NE(seen.path, "/echo") << "the body followed the redirect";
}

// The result lists the schemes a redirect may lead to, chosen by the scheme of the starting URL
// without regard to case. Plain http may move up to https, but not the other way round.
TEST(HttpClientRedirectTest, HttpsNeverRedirectsDownToHttp) {
    EXPECT_STREQ(engine::HttpClient::RedirectProtocols("https://example.org/a"), "https");
    EXPECT_STREQ(engine::HttpClient::RedirectProtocols("HTTPS://example.org/a"), "https");
    EXPECT_STREQ(engine::HttpClient::RedirectProtocols("http://example.org/a"), "http,https");
}

}  // namespace
