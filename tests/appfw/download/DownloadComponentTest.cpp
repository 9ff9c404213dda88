/*
 * Runs a DownloadComponent against a local HTTP server and checks the files it leaves, the events
 * it raises and the requests it sends. The fixture gives each test its own root directory and
 * turns the component's callbacks into entries of one event list. A test queues downloads, pumps
 * the component until a success or failure is listed, then looks at the disk, the list and the
 * server. The elapse handed to each update is chosen by the test, so the timeout and speed checks
 * count that time and not the wall clock.
 */
#include "appfw/download/DownloadComponent.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// 31 and 53 share no factor, so the pattern repeats only every 53 bytes: index 0 gives 'A', index
// 2 gives 'A' + 62 % 53 = 'J'. Bytes resumed at offset 1000 (1000 % 53 = 46) therefore differ from
// the start of the body, and data joined at the wrong place fails the comparison.
std::string Content(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('A' + (i * 31) % 53);
    return s;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An ofstream does not create directories, so they are made first. The temporary stream closes at
// the end of its statement, which puts the bytes on disk before the component looks for them.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct Event {
    std::string kind;
    int serialId = 0;
    std::string path;
    std::uint64_t length = 0;
    std::string message;
};

class DownloadComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps tests of one process
        // apart. The remove_all below clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() /
               ("download_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        body = Content(100000);
        // The handlers read body through this while the server runs, so a test must not change
        // body after SetUp.
        server.Get("/file.bin", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/octet-stream");
        });
        // A chunked answer is never range-sliced: a server that ignores the range.
        server.Get("/whole.bin", [this](const httplib::Request&, httplib::Response& res) {
            res.status = 200;
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
        });
        server.Get("/missing.bin", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.GetDelayed("/slow.bin", 10s, "late");
        ASSERT_TRUE(server.Start());
        component = std::make_unique<appfw::DownloadComponent>(root);
        component->OnStart = [this](int id, const std::string& path, const std::string&, std::uint64_t length,
                                    const std::any&) { Record("start", id, path, length, {}); };
        component->OnUpdate = [this](int id, const std::string& path, const std::string&, std::uint64_t length,
                                     const std::any&) { Record("update", id, path, length, {}); };
        component->OnSuccess = [this](int id, const std::string& path, const std::string&, std::uint64_t length,
                                      const std::any&) { Record("success", id, path, length, {}); };
        component->OnFailure = [this](int id, const std::string& path, const std::string&,
                                      const std::string& message, const std::any&) {
            Record("failure", id, path, 0, message);
        };
    }
    void TearDown() override {
        // The callbacks capture this and write into events, so the component goes while the
        // fixture is still whole, and the directory goes last.
        component.reset();
        server.Stop();
        fs::remove_all(root);
    }

    void Record(const std::string& kind, int id, const std::string& path, std::uint64_t length,
                const std::string& message) {
        // Each callback must arrive from inside Update. One raised directly by AddDownload would
        // find the flag false and fail here.
        EXPECT_TRUE(insideUpdate) << kind;
        events.push_back({kind, id, path, length, message});
    }
    void Update(float realElapse = 1.0f / 60.0f) {
        insideUpdate = true;
        component->Update(realElapse);
        insideUpdate = false;
    }
    // Looks at the whole list, so a test that runs a second download must clear events first or
    // the wait ends at once.
    bool Ended() const {
        return std::any_of(events.begin(), events.end(),
                           [](const Event& e) { return e.kind == "success" || e.kind == "failure"; });
    }
    // The default elapse of zero lets real time pass for the transfer without advancing the time
    // the component is told about. The wall clock deadline keeps a hung download from blocking the
    // run.
    void UpdateUntilEnded(float realElapse = 0.0f) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!Ended() && std::chrono::steady_clock::now() < deadline) {
            Update(realElapse);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(Ended());
    }
    // Needs at least one recorded event.
    const Event& Last() const { return events.back(); }

    fs::path root;
    std::string body;
    test::TestHttpServer server;
    std::unique_ptr<appfw::DownloadComponent> component;
    std::vector<Event> events;
    bool insideUpdate = false;
};

TEST_F(DownloadComponentTest, DownloadsIntoTheTempFileThenRenames) {
    const int id = component->AddDownload("sub/dir/file.bin", server.BaseUrl() + "/file.bin", std::string("ud"));
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(events.empty());
    UpdateUntilEnded();
    // The shortest good run is start, one update, success. The update just before the success must
    // already carry the full length.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().kind, "start");
    EXPECT_EQ(events.front().length, 0u);
    EXPECT_EQ(events.front().path, "sub/dir/file.bin");
    EXPECT_EQ(events[events.size() - 2].kind, "update");
    EXPECT_EQ(events[events.size() - 2].length, body.size());
    EXPECT_EQ(Last().kind, "success");
    EXPECT_EQ(Last().serialId, id);
    EXPECT_EQ(Last().length, body.size());
    EXPECT_TRUE(ReadFile(root / "sub/dir/file.bin") == body);
    EXPECT_FALSE(fs::exists(root / "sub/dir/file.bin.download"));
}

TEST_F(DownloadComponentTest, ReplacesAnExistingFileOnlyWhenComplete) {
    WriteFile(root / "keep.bin", "old");
    component->AddDownload("keep.bin", server.BaseUrl() + "/missing.bin");
    UpdateUntilEnded();
    EXPECT_EQ(Last().kind, "failure");
    EXPECT_NE(Last().message.find("404"), std::string::npos) << Last().message;
    EXPECT_EQ(ReadFile(root / "keep.bin"), "old");
    EXPECT_FALSE(fs::exists(root / "keep.bin.download"));

    // The failure of the first download would otherwise satisfy Ended() immediately.
    events.clear();
    // An absolute path is accepted as long as it lies inside the root.
    component->AddDownload((root / "keep.bin").string(), server.BaseUrl() + "/file.bin");
    UpdateUntilEnded();
    EXPECT_EQ(Last().kind, "success");
    EXPECT_TRUE(ReadFile(root / "keep.bin") == body);
}

TEST_F(DownloadComponentTest, PathsOutsideTheRootAreRefused) {
    testsupport::LogCapture log;
    fs::create_directories(root.parent_path() / "outside_target");
    std::error_code ec;
    // The error code overload does not throw. Where links cannot be created, ec is set and the
    // link case is left out of the list.
    fs::create_directory_symlink(root.parent_path() / "outside_target", root / "link", ec);
    // These climb out directly, climb out through a subdirectory, are absolute, name no file at
    // all, or start with the root's own path and then leave it.
    const std::vector<std::string> bad = {
        "../escape.bin", "a/../../escape.bin", "/etc/escape.bin", "", ".", "sub/", (root / "..").string() + "/x.bin",
    };
    std::vector<std::string> badWithLink = bad;
    if (!ec) badWithLink.push_back("link/escape.bin");
    for (const std::string& path : badWithLink) component->AddDownload(path, server.BaseUrl() + "/file.bin");
    // Refusals are logged during AddDownload, but their failure events wait for the next Update.
    // Refused downloads still use up serial ids, so entry 0 has id 1.
    EXPECT_EQ(log.errors.size(), badWithLink.size());
    EXPECT_TRUE(events.empty());
    Update();
    ASSERT_EQ(events.size(), badWithLink.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, "failure") << badWithLink[i];
        EXPECT_EQ(events[i].serialId, static_cast<int>(i + 1));
        EXPECT_EQ(events[i].path, badWithLink[i]);
    }
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.bin"));
    EXPECT_FALSE(fs::exists(root.parent_path() / "outside_target" / "escape.bin"));
    EXPECT_EQ(server.RequestCount(), 0u);
    fs::remove_all(root.parent_path() / "outside_target");
}

TEST_F(DownloadComponentTest, ResumesAPartialFileWithARange) {
    WriteFile(root / "part.bin.download", body.substr(0, 1000));
    component->AddDownload("part.bin", server.BaseUrl() + "/file.bin");
    UpdateUntilEnded();
    EXPECT_EQ(events.front().kind, "start");
    // The start event reports the bytes already on disk. The request then asks for byte 1000
    // onwards, and the final length counts both parts: 1000 + 99000 = 100000.
    EXPECT_EQ(events.front().length, 1000u);
    EXPECT_EQ(Last().kind, "success") << Last().message;
    EXPECT_EQ(Last().length, body.size());
    EXPECT_TRUE(ReadFile(root / "part.bin") == body);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Range"), "bytes=1000-");
}

TEST_F(DownloadComponentTest, APartialFileThatIsALinkIsReplacedNotFollowed) {
    testsupport::LogCapture log;
    // This file lies beside the root, so TearDown does not remove it and the test does so itself.
    const fs::path outside = root.parent_path() / (root.filename().string() + "-outside.bin");
    WriteFile(outside, "precious");
    fs::create_directories(root);
    fs::create_symlink(outside, root / "part.bin.download");
    component->AddDownload("part.bin", server.BaseUrl() + "/file.bin");
    UpdateUntilEnded();
    EXPECT_EQ(Last().kind, "success") << Last().message;
    EXPECT_EQ(ReadFile(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(root / "part.bin"));
    EXPECT_TRUE(ReadFile(root / "part.bin") == body);
    EXPECT_EQ(server.Requests()[0].Header("Range"), "") << "nothing of the link's target was resumed";
    EXPECT_TRUE(log.WarningContains("is a link"));
    fs::remove(outside);
}

TEST_F(DownloadComponentTest, StartsOverWhenTheServerIgnoresTheRange) {
    WriteFile(root / "part.bin.download", "stale bytes");
    component->AddDownload("part.bin", server.BaseUrl() + "/whole.bin");
    UpdateUntilEnded();
    EXPECT_EQ(Last().kind, "success") << Last().message;
    // The 11 stale bytes must be dropped when the whole body arrives; appending to them would give
    // 100011.
    EXPECT_EQ(Last().length, body.size());
    EXPECT_TRUE(ReadFile(root / "part.bin") == body);
}

TEST_F(DownloadComponentTest, UnsatisfiableRangeDropsThePartialFile) {
    // The partial file has 100005 bytes, so a range starting there lies past the end of the 100000
    // byte resource. Removing the file keeps a later attempt from asking for the same range.
    WriteFile(root / "part.bin.download", body + "extra");
    component->AddDownload("part.bin", server.BaseUrl() + "/file.bin");
    UpdateUntilEnded();
    EXPECT_EQ(Last().kind, "failure");
    EXPECT_FALSE(fs::exists(root / "part.bin.download"));
    EXPECT_FALSE(fs::exists(root / "part.bin"));
}

TEST_F(DownloadComponentTest, StalledDownloadTimesOut) {
    component->SetTimeout(1.0f);
    EXPECT_FLOAT_EQ(component->Timeout(), 1.0f);
    component->AddDownload("slow.bin", server.BaseUrl() + "/slow.bin");
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Waits with zero elapse until the request has reached the server, so the timeout is then
    // measured on a running download.
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        Update(0.0f);
        std::this_thread::sleep_for(1ms);
    }
    // 0.6 seconds stay under the limit of 1.0; the second step brings the total to 1.2 and ends
    // the download.
    Update(0.6f);
    EXPECT_FALSE(Ended());
    Update(0.6f);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(Last().kind, "failure");
    EXPECT_NE(Last().message.find("timed out"), std::string::npos);
    EXPECT_EQ(component->WorkingAgentCount(), 0);
    EXPECT_FALSE(fs::exists(root / "slow.bin"));
}

TEST_F(DownloadComponentTest, SpeedIsBytesPerSecondOfRealTime) {
    EXPECT_FLOAT_EQ(component->CurrentSpeed(), 0.0f);
    component->AddDownload("file.bin", server.BaseUrl() + "/file.bin");
    UpdateUntilEnded(0.0f);
    Update(0.5f);
    EXPECT_FLOAT_EQ(component->CurrentSpeed(), 0.0f);  // the second is not over yet
    // The measured span is now 0.5 + 1.5 = 2 seconds, so the speed is 100000 / 2 = 50000. The next
    // full second brings no bytes and resets it to zero.
    Update(1.5f);
    EXPECT_FLOAT_EQ(component->CurrentSpeed(), static_cast<float>(body.size()) / 2.0f);
    Update(1.0f);
    EXPECT_FLOAT_EQ(component->CurrentSpeed(), 0.0f);
}

TEST_F(DownloadComponentTest, AgentPoolLimitsConcurrentDownloads) {
    for (int i = 0; i < 4; ++i) component->AddDownload(std::string("s").append(std::to_string(i)), server.BaseUrl() + "/slow.bin");
    // Tasks are handed to agents in Update. The slow answers keep all three agents busy, so 4 - 3
    // = 1 task waits.
    Update(0.0f);
    EXPECT_EQ(component->TotalAgentCount(), 3);
    EXPECT_EQ(component->WorkingAgentCount(), 3);
    EXPECT_EQ(component->WaitingTaskCount(), 1);
}

}  // namespace
