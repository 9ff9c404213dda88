// Reachability probe against loopback pages: first success, switching address after three failures, giving up
// after six, ignored overlapping starts, and a stop that really stops.
#include "framework/platform/CheckNetService.h"

#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

using testing::NetFixture;

class CheckNetServiceTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        stub.Http().Get("/down", [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
        CheckNetService::Instance().StopCheckNet();
    }
    void TearDown() override {
        CheckNetService::Instance().StopCheckNet();
        NetFixture::TearDown();
    }
    void Use(const std::string& first, const std::string& second) {
        config->netConfigs.Set(CheckNetService::kUrlKeys[0], stub.Url(first));
        config->netConfigs.Set(CheckNetService::kUrlKeys[1], stub.Url(second));
    }
    std::size_t Requests(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : const_cast<test::GameServerStub&>(stub).Http().Requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
    std::function<void(bool)> Result() {
        return [this](bool reachable) { results.push_back(reachable); };
    }
    std::vector<bool> results;
};

TEST_F(CheckNetServiceTest, FirstProbeSucceeds) {
    Use("/ping", "/ping");
    CheckNetService::Instance().StartDoCheckNet(Result());
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Requests("/ping"), 1u);
    EXPECT_FALSE(CheckNetService::Instance().IsChecking());
}

TEST_F(CheckNetServiceTest, ThreeFailuresSwitchToTheSecondAddress) {
    Use("/down", "/ping");
    CheckNetService::Instance().StartDoCheckNet(Result());
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Requests("/down"), 3u);
    EXPECT_EQ(Requests("/ping"), 1u);
    EXPECT_EQ(CheckNetService::Instance().UrlIndex(), 0);
}

TEST_F(CheckNetServiceTest, BothAddressesFailingGivesFalseAfterSixProbes) {
    Use("/down", "/down");
    CheckNetService::Instance().StartDoCheckNet(Result());
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Requests("/down"), 6u);
}

TEST_F(CheckNetServiceTest, AStartWhileCheckingIsIgnored) {
    Use("/ping", "/ping");
    std::vector<bool> second;
    CheckNetService::Instance().StartDoCheckNet(Result());
    CheckNetService::Instance().StartDoCheckNet([&](bool reachable) { second.push_back(reachable); });
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    h.Frames(5);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(Requests("/ping"), 1u);
}

TEST_F(CheckNetServiceTest, StopEndsTheRetriesOfTheStoppedCheck) {
    Use("/down", "/down");
    CheckNetService::Instance().StartDoCheckNet(Result());
    CheckNetService::Instance().StopCheckNet();
    // The probe in flight still completes, but sends no retry and answers nobody.
    ASSERT_TRUE(FramesUntil([&] { return NetService::Instance().InFlightCount() == 0; }));
    h.Frames(5);
    EXPECT_EQ(Requests("/down"), 1u);
    EXPECT_TRUE(results.empty());

    // A new check keeps its own count: three failures on the first address, then the second.
    Use("/down", "/ping");
    CheckNetService::Instance().StartDoCheckNet(Result());
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Requests("/down"), 4u);
}

}  // namespace
}  // namespace QV
