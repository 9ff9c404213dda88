// Downloads from the loopback host into a scratch folder: callbacks per download, finished records removed,
// targets that would leave the folder refused.
#include "framework/platform/DownloadService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "appfw/download/DownloadComponent.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

namespace fs = std::filesystem;
using testing::NetFixture;

// Each test queues work on the shared DownloadService, pumps frames until a recorded status meets
// its condition, or checks at once where the answer is immediate, and then reads the status list
// and the active count. SetUp registers a component built on an empty root before it resets the
// service, and TearDown resets the service before the root is deleted. The callback from Record
// joins the two sides: it appends to statuses and overwrites last, which the tests read.
class DownloadServiceTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // The seed and the fixture's own address form the name, so two fixtures alive in one
        // process never share a root.
        root = fs::temp_directory_path() / ("qv-download-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(root);
        download = engine::GameObject::Create("Downloads")->AddComponent<appfw::DownloadComponent>(root);
        GameEntryBase::SetDownload(download);
        // The singleton outlives each test, so records left by an earlier one would upset the
        // ActiveCount checks.
        DownloadService::Instance().Reset();
    }
    void TearDown() override {
        DownloadService::Instance().Reset();
        // With an error code remove_all does not throw, so the base tear-down still runs when the
        // folder can't be deleted.
        std::error_code ec;
        fs::remove_all(root, ec);
        NetFixture::TearDown();
    }
    DownloadService::Callback Record() {
        // The lambda keeps a pointer to this fixture, so the service must drop it before the
        // fixture dies; the reset in TearDown does that.
        return [this](CallBackStatus status, DownloadData& data) {
            statuses.push_back(status);
            last = data.CurrentLength;
        };
    }

    fs::path root;
    appfw::DownloadComponent* download = nullptr;
    std::vector<CallBackStatus> statuses;
    std::int64_t last = 0;
};

TEST_F(DownloadServiceTest, DownloadReportsStartAndSuccessThenForgetsTheRecord) {
    stub.SetResource("a.bin", std::string(3000, 'x'));
    // Only root exists here, so the download has to make both levels of files/sub itself.
    const int serial = DownloadService::Instance().AddDownload("files/sub", "a.bin", stub.Url("/res/a.bin"), {},
                                                               Record());
    ASSERT_GT(serial, 0);
    // Waiting for either ending lets a failed download show up as a wrong status instead of using
    // up the whole wait.
    ASSERT_TRUE(FramesUntil([&] {
        return !statuses.empty() && (statuses.back() == CallBackStatus::CALL_SUCCESS ||
                                     statuses.back() == CallBackStatus::CALL_FALIED);
    }));
    EXPECT_EQ(statuses.front(), CallBackStatus::CALL_START);
    EXPECT_EQ(statuses.back(), CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(last, 3000);
    EXPECT_EQ(DownloadService::Instance().ActiveCount(), 0u);
    std::ifstream file(root / "files/sub/a.bin", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), std::string(3000, 'x'));
}

TEST_F(DownloadServiceTest, FailedDownloadCallsBackAndIsForgotten) {
    DownloadService::Instance().AddDownload("files", "missing.bin", stub.Url("/res/missing.bin"), {}, Record());
    ASSERT_TRUE(FramesUntil([&] { return !statuses.empty() && statuses.back() == CallBackStatus::CALL_FALIED; }));
    EXPECT_EQ(DownloadService::Instance().ActiveCount(), 0u);
}

TEST_F(DownloadServiceTest, TargetsLeavingTheFolderAreRefused) {
    appfw::testing::LogCapture log;
    // The fifth case enters a, returns to the root with the first "..", and leaves it with the
    // second. The pair files and x/a.bin would stay inside, yet is refused: a name may not carry a
    // folder of its own.
    const std::pair<std::string, std::string> cases[] = {
        {"../out", "a.bin"}, {"/tmp", "a.bin"}, {"files", "../a.bin"}, {"files", "x/a.bin"},
        {"a/../../b", "c.bin"}, {"files", ""}, {"files", ".."},
    };
    for (const auto& [folder, name] : cases) {
        statuses.clear();
        EXPECT_EQ(DownloadService::Instance().AddDownload(folder, name, stub.Url("/res/a.bin"), {}, Record()), 0)
            << folder << " " << name;
        // No frame runs in this loop, so the single failure callback has to arrive before
        // AddDownload returns its 0.
        EXPECT_EQ(statuses, std::vector<CallBackStatus>{CallBackStatus::CALL_FALIED}) << folder << " " << name;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 7);
    EXPECT_EQ(DownloadService::Instance().ActiveCount(), 0u);
    // A folder that goes down and back up stays inside.
    EXPECT_GT(DownloadService::Instance().AddDownload("a/../b", "c.bin", stub.Url("/res/c.bin"), {}, {}), 0);
}

}  // namespace
}  // namespace QV
