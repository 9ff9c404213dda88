/*
 * Follows web requests from the component's queue through an agent's helper to the success or
 * failure hook. One group of tests uses fake helpers that the test answers by hand, the other uses
 * the default helper against a local HTTP server. A recorder attached to the hooks collects the
 * answers in order of delivery and checks that they arrive during Update, so the tests step the
 * component through the recorder. Component time is whatever the tests pass to Update, while real
 * transfers need polling loops with a wall-clock limit.
 */
#include "appfw/webrequest/WebRequestComponent.h"

#include "appfw/webrequest/DefaultWebRequestAgentHelper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Copies byte for byte, without a terminator or any change of encoding; Text is the exact reverse.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::string Text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

struct Answer {
    int serialId = 0;
    std::string uri;
    bool success = false;
    std::string text;  // bytes on success, error message on failure
    // Reading this back needs the exact type that was stored: std::any_cast throws if a
    // std::string is asked for as anything else.
    std::any userData;
};

// Records every answer and whether it arrived inside Update.
struct Recorder {
    // Replaces both hooks of the component. They hold a pointer to this recorder, so it must stay
    // at its address for as long as the component can call them.
    void Attach(appfw::WebRequestComponent& component) {
        component.OnSuccess = [this](int id, const std::string& uri, const std::any& data,
                                     const std::vector<std::uint8_t>& bytes) {
            // The flag is true only while Recorder::Update runs, so an answer delivered directly
            // from a helper call, or from AddWebRequest, fails here.
            EXPECT_TRUE(insideUpdate);
            answers.push_back({id, uri, true, Text(bytes), data});
        };
        component.OnFailure = [this](int id, const std::string& uri, const std::string& message,
                                     const std::any& data) {
            EXPECT_TRUE(insideUpdate);
            answers.push_back({id, uri, false, message, data});
        };
    }
    // Steps the component by realElapse, one frame of a 60 Hz display by default. Calling
    // component.Update directly would leave the flag false, and any answer delivered then would
    // fail the hook's check.
    void Update(appfw::WebRequestComponent& component, float realElapse = 1.0f / 60.0f) {
        insideUpdate = true;
        component.Update(realElapse);
        insideUpdate = false;
    }
    // Frames until count answers arrived, with a wall-clock guard.
    void UpdateUntil(appfw::WebRequestComponent& component, std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (answers.size() < count && std::chrono::steady_clock::now() < deadline) {
            // Component time moves 1/60 s per pass, however long the pass really takes. A timeout
            // of 30 is therefore used up after about 1800 passes, not after 30 seconds on the
            // clock.
            Update(component);
            std::this_thread::sleep_for(1ms);
        }
        // A fatal assertion leaves only this function, not the test that called it, so callers
        // check the count again before they index the answers.
        ASSERT_GE(answers.size(), count);
    }

    std::vector<Answer> answers;
    bool insideUpdate = false;
};

// Helper answered by the test itself.
class FakeHelper : public appfw::IWebRequestAgentHelper {
public:
    // One request as the helper received it; postData stays empty for a GET.
    struct Call {
        std::string uri;
        bool post = false;
        std::string postData;
    };
    void Request(const std::string& uri, const std::any&) override {
        calls.push_back({uri, false, {}});
        // Answers before Request has returned, so the component gets the result while it is still
        // starting the task. Only this overload does so; posts wait for the test.
        if (answerAtOnce) Succeed("at once");
    }
    void Request(const std::string& uri, std::span<const std::uint8_t> postData, const std::any&) override {
        // The span only views the sender's bytes, so they are copied to remain readable after the
        // call.
        calls.push_back({uri, true, std::string(postData.begin(), postData.end())});
    }
    // Only counts. The recorded calls are kept, so a helper can still be found by its uri after a
    // timeout has reset it.
    void Reset() override { ++resets; }
    // Plays the part of a finished transfer: the test may raise the result at any moment, even
    // after the component has given up on the request.
    void Succeed(const std::string& body) { RaiseComplete(Bytes(body)); }
    void Error(const std::string& message) { RaiseError(message); }

    std::vector<Call> calls;
    int resets = 0;
    bool answerAtOnce = false;
};

class WebRequestFakeTest : public ::testing::Test {
protected:
    // The factory hands each helper to the component and keeps a raw pointer, through which the
    // tests answer. Those pointers are valid only while the component keeps its helpers alive.
    WebRequestFakeTest()
        : component(4, [this](engine::HttpClient&) {
              auto helper = std::make_unique<FakeHelper>();
              helpers.push_back(helper.get());
              return helper;
          }) {
        recorder.Attach(component);
    }
    // The helper currently holding uri, or null.
    FakeHelper* HelperFor(const std::string& uri) {
        // Only the latest call is compared, so a helper that has moved on to another request no
        // longer matches its earlier uri. If several hold the same uri, the one created first is
        // returned.
        for (FakeHelper* helper : helpers) {
            if (!helper->calls.empty() && helper->calls.back().uri == uri) return helper;
        }
        return nullptr;
    }

    // Must stay declared before the component: members are built in this order, and the factory
    // appends to this list while the component is being constructed.
    std::vector<FakeHelper*> helpers;
    appfw::WebRequestComponent component;
    Recorder recorder;
};

TEST_F(WebRequestFakeTest, DefaultsAndSerialIds) {
    EXPECT_EQ(component.TotalAgentCount(), 4);
    EXPECT_FLOAT_EQ(component.Timeout(), 30.0f);
    component.SetTimeout(12.5f);
    EXPECT_FLOAT_EQ(component.Timeout(), 12.5f);
    // Serial ids start at 1 and rise by one per call, whatever the kind of request; the priority
    // of 3 given to "c" does not affect its id.
    EXPECT_EQ(component.AddWebRequest("a"), 1);
    EXPECT_EQ(component.AddWebRequest("b", Bytes("x")), 2);
    EXPECT_EQ(component.AddWebRequest("c", std::string("data"), 3), 3);
}

TEST_F(WebRequestFakeTest, FifthRequestWaitsForAFreeAgent) {
    for (int i = 1; i <= 5; ++i) component.AddWebRequest(std::string("u").append(std::to_string(i)));
    // Nothing is sent by the call itself.
    EXPECT_EQ(component.WaitingTaskCount(), 5);
    for (FakeHelper* helper : helpers) EXPECT_TRUE(helper->calls.empty());
    recorder.Update(component);
    EXPECT_EQ(component.WorkingAgentCount(), 4);
    EXPECT_EQ(component.FreeAgentCount(), 0);
    EXPECT_EQ(component.WaitingTaskCount(), 1);
    // Four agents took u1 to u4 in order of arrival, so no helper has seen u5 yet.
    ASSERT_EQ(HelperFor("u5"), nullptr);

    // The result is only held at this point. The next Update both delivers it and gives the freed
    // agent to u5, so one step is enough for the checks that follow.
    HelperFor("u2")->Succeed("two");
    recorder.Update(component);
    EXPECT_EQ(component.WaitingTaskCount(), 0);
    ASSERT_NE(HelperFor("u5"), nullptr);
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_EQ(recorder.answers[0].serialId, 2);
}

TEST_F(WebRequestFakeTest, QueueOrdersByPriorityThenArrival) {
    // These occupy all four agents, so the requests added below have to queue and their order
    // becomes visible.
    for (int i = 0; i < 4; ++i) component.AddWebRequest("busy");
    recorder.Update(component);
    component.AddWebRequest("low", {}, 0);
    component.AddWebRequest("high1", {}, 5);
    component.AddWebRequest("mid", {}, 2);
    component.AddWebRequest("high2", {}, 5);
    std::vector<std::string> order;
    for (int round = 0; round < 4; ++round) {
        // Only the first helper finishes in each round, so exactly one waiting request starts, and
        // it starts on this helper. Its latest uri is therefore the one the queue chose:
        // priorities 0, 5, 2, 5 come out as 5, 5, 2, 0, with the two fives in order of arrival.
        FakeHelper* helper = helpers[0];
        helper->Succeed("done");
        recorder.Update(component);
        order.push_back(helper->calls.back().uri);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"high1", "high2", "mid", "low"}));
}

TEST_F(WebRequestFakeTest, AnswersCarrySerialUriAndUserData) {
    const int get = component.AddWebRequest("http://x/get", std::string("tag-get"));
    const int post = component.AddWebRequest("http://x/post", Bytes("body"), std::any(42));
    recorder.Update(component);
    FakeHelper* postHelper = HelperFor("http://x/post");
    ASSERT_NE(postHelper, nullptr);
    EXPECT_TRUE(postHelper->calls.back().post);
    EXPECT_EQ(postHelper->calls.back().postData, "body");
    EXPECT_FALSE(HelperFor("http://x/get")->calls.back().post);

    HelperFor("http://x/get")->Succeed("page");
    postHelper->Error("broken");
    // Helper results wait for the component's Update.
    EXPECT_TRUE(recorder.answers.empty());
    recorder.Update(component);
    ASSERT_EQ(recorder.answers.size(), 2u);
    EXPECT_EQ(recorder.answers[0].serialId, get);
    EXPECT_TRUE(recorder.answers[0].success);
    EXPECT_EQ(recorder.answers[0].text, "page");
    EXPECT_EQ(std::any_cast<std::string>(recorder.answers[0].userData), "tag-get");
    EXPECT_EQ(recorder.answers[1].serialId, post);
    EXPECT_FALSE(recorder.answers[1].success);
    EXPECT_EQ(recorder.answers[1].text, "broken");
    EXPECT_EQ(std::any_cast<int>(recorder.answers[1].userData), 42);
}

TEST_F(WebRequestFakeTest, SynchronousHelperAnswersWaitForTheNextUpdate) {
    for (FakeHelper* helper : helpers) helper->answerAtOnce = true;
    // Takes the place of the recorder's success hook, so it has to repeat the flag check and the
    // recording itself. The failure hook remains the recorder's.
    component.OnSuccess = [&](int id, const std::string& uri, const std::any&, const std::vector<std::uint8_t>&) {
        EXPECT_TRUE(recorder.insideUpdate);
        recorder.answers.push_back({id, uri, true, {}, {}});
        // Adds a task while the component is in the middle of delivering an answer, so Update has
        // to cope with its queue growing under it.
        if (uri == "first") component.AddWebRequest("follow-up");
    };
    component.AddWebRequest("first");
    recorder.Update(component);  // sent, answered inside the helper call, held
    EXPECT_TRUE(recorder.answers.empty());
    recorder.Update(component);  // delivered; the hook queues a follow-up, which starts in the same Update
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_NE(HelperFor("follow-up"), nullptr);
    // The follow-up was answered inside its own start as well, so it too is held for one Update
    // before delivery.
    recorder.Update(component);
    ASSERT_EQ(recorder.answers.size(), 2u);
    EXPECT_EQ(recorder.answers[1].serialId, 2);
    EXPECT_EQ(recorder.answers[1].uri, "follow-up");
}

TEST_F(WebRequestFakeTest, TimeOutFailsTheRequestAndFreesTheAgent) {
    component.SetTimeout(1.0f);
    component.AddWebRequest("slow");
    recorder.Update(component, 0.5f);  // starts it; time counts from here
    recorder.Update(component, 0.5f);
    EXPECT_TRUE(recorder.answers.empty());
    // The starting step does not count, so the waited time is 0.5 after the second step and 1.0
    // after this one. Reaching the limit exactly is already a timeout.
    recorder.Update(component, 0.5f);
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_FALSE(recorder.answers[0].success);
    EXPECT_NE(recorder.answers[0].text.find("timed out"), std::string::npos);
    EXPECT_EQ(HelperFor("slow")->resets, 1);
    EXPECT_EQ(component.WorkingAgentCount(), 0);
    // A late answer from the abandoned helper is ignored.
    HelperFor("slow")->Succeed("late");
    recorder.Update(component);
    EXPECT_EQ(recorder.answers.size(), 1u);
}

TEST(WebRequestComponentTest, NullHelperLogsTheFatalLineAndSendsNothing) {
    // Installed before the component is built, so that lines logged during construction are
    // captured too.
    testsupport::LogCapture log;
    appfw::WebRequestComponent component(1, [](engine::HttpClient&) { return nullptr; });
    Recorder recorder;
    recorder.Attach(component);
    component.SetTimeout(1.0f);
    component.AddWebRequest("http://127.0.0.1:1/");
    recorder.Update(component);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Web request agent helper handler is invalid.");
    // A step of 2.0 is beyond the limit of 1.0, so by now the request must have failed, and
    // exactly once, although no helper could answer it.
    recorder.Update(component, 2.0f);
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_FALSE(recorder.answers[0].success);
}

TEST(WebRequestComponentTest, DefaultHelperWithoutHandlersRefusesToSend) {
    test::TestHttpServer server;
    server.Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    ASSERT_TRUE(server.Start());
    testsupport::LogCapture log;
    engine::HttpClient client;
    // Built directly and not by a component, so nothing has set its handlers. Both overloads must
    // log the line and start no transfer, hence two equal errors and no active request.
    appfw::DefaultWebRequestAgentHelper helper(client);
    helper.Request(server.BaseUrl() + "/x", {});
    helper.Request(server.BaseUrl() + "/x", Bytes("p"), {});
    EXPECT_EQ(client.ActiveCount(), 0u);
    EXPECT_EQ(log.errors, (std::vector<std::string>(2, "Web request agent helper handler is invalid.")));
}

class WebRequestLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/page", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("page bytes", "text/plain");
        });
        server.Post("/hotter.action", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("answer to " + std::to_string(req.body.size()), "text/plain");
        });
        server.Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // The address is read when a request arrives, after the server has started. Status 307
        // keeps method and body, so a client that followed it would post to /hotter.action and
        // show up in the request list.
        server.Post("/moved.action", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server.BaseUrl() + "/hotter.action", 307);
        });
        server.Post("/bomb.action", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit for post answers; the GET route /big returns the same size
            // to show that the limit is for posts only.
            res.set_content(std::string(appfw::DefaultWebRequestAgentHelper::kMaxPostAnswerBytes + 1, 'A'),
                            "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(appfw::DefaultWebRequestAgentHelper::kMaxPostAnswerBytes + 1, 'A'),
                            "text/plain");
        });
        // The delay is longer than the 5 s the polling loops allow, so the answer cannot arrive
        // while a test is still watching the request.
        server.GetDelayed("/slow", 10s, "late");
        ASSERT_TRUE(server.Start());
        recorder.Attach(component);
    }

    // Declared before the component and thus destroyed after it, so the server still exists while
    // the component shuts down.
    test::TestHttpServer server;
    appfw::WebRequestComponent component;
    Recorder recorder;
};

TEST_F(WebRequestLoopbackTest, PostIsFormEscapedAndCarriesTheEncodingHeader) {
    const std::string userData = R"({"mCommand":"hotter","mTimestamp":"7","lib-encoding":"libTolvexZip", "ThirdPartyUrl":"False"})";
    const int id = component.AddWebRequest(server.BaseUrl() + "/hotter.action", Bytes("requestMsg=H4sI+a/b=="),
                                           userData);
    recorder.UpdateUntil(component, 1);
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_TRUE(recorder.answers[0].success) << recorder.answers[0].text;
    EXPECT_EQ(recorder.answers[0].serialId, id);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    // The whole body is escaped, including the first "=", with lower-case hex digits. Five
    // characters grow from one to three bytes, so the 21 bytes handed in become 31, and the server
    // counts 31.
    EXPECT_EQ(seen[0].body, "requestMsg%3dH4sI%2ba%2fb%3d%3d");
    EXPECT_EQ(seen[0].Header("lib-encoding"), "libTolvexZip");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(recorder.answers[0].text, "answer to " + std::to_string(seen[0].body.size()));
}

TEST_F(WebRequestLoopbackTest, GetSendsNoEncodingHeaderAndOtherUserDataIsHarmless) {
    const std::string withEncoding = R"({"lib-encoding":"libTolvexZip","ThirdPartyUrl":"True"})";
    component.AddWebRequest(server.BaseUrl() + "/page", withEncoding);
    component.AddWebRequest(server.BaseUrl() + "/hotter.action", Bytes("a"), std::string("CheckVersionUrl"));
    // User data that is plain text or broken JSON must neither fail the post nor add the header.
    // The GET above does name an encoding, but only posts turn it into a header.
    component.AddWebRequest(server.BaseUrl() + "/hotter.action", Bytes("b"), std::string("{broken json"));
    recorder.UpdateUntil(component, 3);
    for (const Answer& answer : recorder.answers) EXPECT_TRUE(answer.success) << answer.text;
    for (const auto& seen : server.Requests()) EXPECT_EQ(seen.Header("lib-encoding"), "") << seen.path;
    EXPECT_EQ(recorder.answers.size(), 3u);
}

TEST_F(WebRequestLoopbackTest, CommandPostsFollowNoRedirectAndHaveASmallAnswerCap) {
    component.AddWebRequest(server.BaseUrl() + "/moved.action", Bytes("requestMsg=ids"), std::any());
    component.AddWebRequest(server.BaseUrl() + "/bomb.action", Bytes("requestMsg=x"), std::any());
    component.AddWebRequest(server.BaseUrl() + "/big");
    recorder.UpdateUntil(component, 3);
    ASSERT_EQ(recorder.answers.size(), 3u);
    // Transfers finish in no fixed order, so the answers are told apart by uri and not by index.
    for (const Answer& answer : recorder.answers) {
        if (answer.uri.ends_with("/big")) {
            EXPECT_TRUE(answer.success) << "a GET may be larger than a command answer";
        } else {
            EXPECT_FALSE(answer.success) << answer.uri;
        }
    }
    for (const auto& seen : server.Requests()) EXPECT_NE(seen.path, "/hotter.action");
}

TEST_F(WebRequestLoopbackTest, ErrorsReachTheFailureHook) {
    component.AddWebRequest(server.BaseUrl() + "/gone");
    component.AddWebRequest(test::TestHttpServer::RefusingUrl());
    recorder.UpdateUntil(component, 2);
    ASSERT_EQ(recorder.answers.size(), 2u);
    for (const Answer& answer : recorder.answers) {
        EXPECT_FALSE(answer.success);
        EXPECT_FALSE(answer.text.empty());
    }
    // The two failures can arrive in either order. Serial id 1 belongs to /gone, the only one of
    // them whose message must contain the status code.
    const Answer& status = recorder.answers[0].serialId == 1 ? recorder.answers[0] : recorder.answers[1];
    EXPECT_NE(status.text.find("500"), std::string::npos) << status.text;
}

TEST_F(WebRequestLoopbackTest, TimeOutCancelsTheTransfer) {
    component.SetTimeout(1.0f);
    component.AddWebRequest(server.BaseUrl() + "/slow");
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        // Steps of zero let the transfer start without using up the timeout. Afterwards 0.6 stays
        // under the limit of 1.0 and the second 0.6 brings the total to 1.2.
        recorder.Update(component, 0.0f);
        std::this_thread::sleep_for(1ms);
    }
    recorder.Update(component, 0.6f);
    EXPECT_TRUE(recorder.answers.empty());
    recorder.Update(component, 0.6f);
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_FALSE(recorder.answers[0].success);
    EXPECT_EQ(component.WorkingAgentCount(), 0);
}

TEST_F(WebRequestLoopbackTest, OnlyFourRequestsReachTheServerAtOnce) {
    for (int i = 0; i < 5; ++i) component.AddWebRequest(server.BaseUrl() + "/slow");
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server.RequestCount() < 4 && std::chrono::steady_clock::now() < deadline) {
        recorder.Update(component, 0.0f);
        std::this_thread::sleep_for(1ms);
    }
    // Twenty more passes, at least 40 ms, give a fifth request time to show up if it were sent.
    // Zero steps keep the first four from timing out and freeing an agent.
    for (int i = 0; i < 20; ++i) {
        recorder.Update(component, 0.0f);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(component.WaitingTaskCount(), 1);
}

}  // namespace
