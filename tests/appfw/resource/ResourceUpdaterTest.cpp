// The updatable-resource path against a loopback server: version list, resource check, verified downloads.
#include "appfw/resource/ResourceUpdater.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "appfw/base/BaseComponent.h"
#include "appfw/download/DownloadComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/ResourceUpdateEventArgs.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/utility/Gzip.h"
#include "engine/scene/GameObject.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using appfw::ResourceInfo;
using appfw::ResourceUpdater;
using appfw::VersionList;

// Goes from char to byte by value, so binary text such as gzip output passes through unchanged,
// zero bytes included.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
// Uses the same checksum routine as the lists under test, so these tests prove matching and
// mismatching, not the algorithm. The algorithm itself is pinned by Crc32IsTheZlibOne.
std::uint32_t Crc(const std::string& text) {
    return VersionList::Crc32(Bytes(text));
}
// The result is a byte container, not printable text. It is built from iterators so that embedded
// zeros do not cut it short.
std::string Gzipped(const std::string& text) {
    const auto zipped = appfw::Gzip::Compress(Bytes(text));
    return {zipped.begin(), zipped.end()};
}
// Eight digits plus the terminator fill the buffer exactly, and a 32-bit value never needs more.
// The zero padding matters because the text becomes part of a file name: 0x1a gives "0000001a".
std::string Hex8(std::uint32_t value) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", value);
    return buffer;
}
// Replaces an existing file. The stream is a temporary, so it is flushed and closed before the
// function returns and the code under test can read the file at once.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
// A missing file reads as an empty string, the same as an empty file, so tests that care about
// absence ask fs::exists instead.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// An entry whose download is gzip of content when zipped, else content itself.
ResourceInfo Entry(const std::string& name, const std::string& content, bool zipped,
                   std::vector<std::string> groups = {}, std::string variant = {}) {
    // length and crc32 describe the unpacked content, and the two zip fields start at 0 until the
    // served form is known below.
    ResourceInfo info{name, std::move(variant), static_cast<std::int64_t>(content.size()), Crc(content), 0,
                      0,    std::move(groups)};
    // For an unzipped entry both pairs end up equal: "old" gives length 3 and zipLength 3 with the
    // same checksum, which is how a list marks a plain file.
    const std::string served = zipped ? Gzipped(content) : content;
    info.zipLength = static_cast<std::int64_t>(served.size());
    info.zipCrc32 = Crc(served);
    return info;
}

// Runs the real components against a local HTTP server. Requests are answered on the server's own
// thread while the test thread drives frames, so served, firstAnswer and hits are touched only
// under the mutex. Events are flattened into the record strings, which lets a test compare a whole
// sequence at once.
class ResourceUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep the folders of parallel runs apart, and the removal below
        // clears what an aborted run with the same id may have left.
        base = fs::temp_directory_path() /
               ("resource_update_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(base);
        assets = base / "assets";
        rw = base / "rw";
        fs::create_directories(assets);
        fs::create_directories(rw);
        server.Get(R"(/res/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            // Counted before the lookup, so requests that end in 404 show up in Hits() as well.
            ++hits[req.path];
            auto it = served.find(req.path);
            if (it == served.end()) {
                res.status = 404;
                return;
            }
            std::string body = it->second;
            // A one-time body wins over the regular one and is erased when used, so the next
            // request for the path gets the regular body. The path must be in served too, or the
            // 404 above has already answered.
            if (auto first = firstAnswer.find(req.path); first != firstAnswer.end()) {
                body = first->second;
                firstAnswer.erase(first);
            }
            res.set_content(body, "application/octet-stream");
        });
        ASSERT_TRUE(server.Start());

        engine::GameObject* root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        events = root->AddComponent<appfw::EventComponent>();
        root->AddComponent<appfw::DownloadComponent>(rw);
        resource = root->AddComponent<appfw::ResourceComponent>();
        resource->SetAssetRoot(assets.string());
        resource->SetReadWritePath(rw.string());
        resource->SetResourceMode(appfw::ResourceMode::Updatable);
        // The port is known only once the server has started, so this has to follow Start(). The
        // "/res/" part must match the route above and the keys built by Serve().
        resource->SetUpdatePrefixUri(server.BaseUrl() + "/res/");
        // A start is recorded as name, retry number and group, for example "start Bad.txt 1 Base"
        // for the first retry.
        Listen<appfw::ResourceUpdateStartEventArgs>([this](auto& e) {
            record.push_back("start " + e.name + " " + std::to_string(e.retryCount) + " " + e.groupName);
        });
        // Only counted, because the number of progress events depends on how the transfer is split
        // up.
        Listen<appfw::ResourceUpdateChangedEventArgs>([this](auto&) { ++changedCount; });
        Listen<appfw::ResourceUpdateSuccessEventArgs>(
            [this](auto& e) { record.push_back("success " + e.name + " " + std::to_string(e.length)); });
        Listen<appfw::ResourceUpdateFailureEventArgs>([this](auto& e) {
            record.push_back("failure " + e.name + " " + std::to_string(e.retryCount) + "/" +
                             std::to_string(e.totalRetryCount));
        });
    }
    // The framework (declared after the server) goes first, so no client connection keeps the server waiting.
    void TearDown() override { fs::remove_all(base); }

    // Subscribes fn under the id of Args, which is what justifies the downcast: Args::EventId must
    // be the id that events of exactly this type are fired with. fn is copied into the handler, so
    // a temporary lambda may be passed.
    template <class Args, class Fn>
    void Listen(Fn fn) {
        events->Subscribe(Args::EventId, appfw::EventHandler(this, Args::EventId, [fn](const void*, auto& e) {
                              fn(static_cast<Args&>(e));
                          }));
    }
    void Serve(const std::string& fileName, const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex);
        served["/res/" + fileName] = body;
    }
    // The first request gets one body and later ones the other, which imitates a transfer that
    // goes wrong once.
    void ServeOnceThen(const std::string& fileName, const std::string& first, const std::string& later) {
        std::lock_guard<std::mutex> lock(mutex);
        served["/res/" + fileName] = later;
        firstAnswer["/res/" + fileName] = first;
    }
    // A path that was never requested reads as 0, since operator[] creates the missing counter.
    int Hits(const std::string& fileName) {
        std::lock_guard<std::mutex> lock(mutex);
        return hits["/res/" + fileName];
    }
    // Puts the list straight into the read-write folder, so a test can start at the resource check
    // without downloading a list first.
    void WriteVersionList(const VersionList& list) {
        WriteFile(rw / ResourceUpdater::kVersionListFile, list.Serialize());
    }
    // Downloads take real time, not a fixed number of frames, so this runs frames with a short
    // sleep until done() holds or ten seconds have passed. The assertion leaves only this helper
    // on a timeout; the calling test goes on and its own expectations then fail too.
    void FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            h.Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }
    // Runs the check and returns "moved removed update length zipLength".
    std::string Check() {
        // The callback writes to this local by reference, so the answer has to arrive within the
        // single frame run below, before the function returns.
        std::string result;
        resource->CheckResources(
            [&](int moved, int removed, int update, std::int64_t length, std::int64_t zip) {
                result = std::to_string(moved) + " " + std::to_string(removed) + " " +
                         std::to_string(update) + " " + std::to_string(length) + " " + std::to_string(zip);
            });
        EXPECT_TRUE(result.empty());  // answered in the next frame, not inside the call
        h.Frame();
        return result;
    }
    // Runs an update to its end; returns "group ok|failed".
    std::string Update(const std::string& group) {
        // Doubles as the "finished" flag. It works for the unnamed group as well, because the
        // suffix alone makes the text non-empty: group "" gives " ok".
        std::string result;
        resource->UpdateResources(
            group, [&](const std::string& g, bool ok) { result = g + (ok ? " ok" : " failed"); });
        EXPECT_TRUE(result.empty());
        FramesUntil([&] { return !result.empty(); });
        return result;
    }

    // Declared first and therefore destroyed last, so it outlives both the server and the
    // framework.
    appfw::testing::LogCapture logs;
    test::TestHttpServer server;
    testsupport::Headless h;
    // assets holds the files shipped with the package and rw those written by the update path;
    // both lie under base, so removing base cleans up everything.
    fs::path base, assets, rw;
    std::mutex mutex;
    // Keys are whole request paths, "/res/" included; Serve() and Hits() add that prefix to the
    // bare file name.
    std::map<std::string, std::string> served;
    std::map<std::string, std::string> firstAnswer;
    std::map<std::string, int> hits;
    // Set in SetUp() from AddComponent; the fixture does not delete them.
    appfw::EventComponent* events = nullptr;
    appfw::ResourceComponent* resource = nullptr;
    std::vector<std::string> record;
    int changedCount = 0;
};

// Each entry point must still answer in package mode, so that a caller waiting for a callback does
// not hang: the version check says Updated, the list update reports failure, the resource check
// gives zeros and the group update fails. None of them reaches the server.
TEST_F(ResourceUpdaterTest, PackageModeSkipsTheUpdatePath) {
    resource->SetResourceMode(appfw::ResourceMode::Package);
    EXPECT_EQ(resource->CheckVersionList(5), appfw::CheckVersionListResult::Updated);
    // Starts as "none" rather than empty, so a failure with an empty error text would still be
    // noticed.
    std::string versionFailure = "none";
    resource->UpdateVersionList(
        1, 2, 3, 4, {nullptr, [&](const std::string&, const std::string& e) { versionFailure = e; }});
    EXPECT_EQ(Check(), "0 0 0 0 0");
    std::string updated;
    resource->UpdateResources("", [&](const std::string&, bool ok) { updated = ok ? "ok" : "failed"; });
    h.Frame();
    EXPECT_EQ(updated, "failed");
    EXPECT_NE(versionFailure, "none");
    EXPECT_EQ(server.RequestCount(), 0u);
    // Four refused calls were made above, and four errors are expected in total.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 4);
}

TEST_F(ResourceUpdaterTest, VersionListIsDownloadedVerifiedAndCompared) {
    // No list is on disk yet, so whatever version is asked for, one has to be downloaded.
    EXPECT_EQ(resource->CheckVersionList(3), appfw::CheckVersionListResult::NeedUpdateVersionList);
    VersionList list;
    list.internalResourceVersion = 3;
    list.Set(Entry("Text/Hello.txt", "hello", false));
    const std::string text = list.Serialize();
    const std::string zipped = Gzipped(text);
    // The checksum in the file name is that of the unpacked JSON, although the body served under
    // it is the gzip form.
    Serve("ResourceVersion." + Hex8(Crc(text)) + ".json", zipped);

    std::string outcome;
    // Only the checksum of the packed bytes varies between calls. The outcome is cleared first,
    // otherwise the second wait would end at once on the result of the first.
    auto update = [&](std::uint32_t zipCrc) {
        outcome.clear();
        resource->UpdateVersionList(
            static_cast<std::int64_t>(text.size()), Crc(text), static_cast<std::int64_t>(zipped.size()),
            zipCrc,
            {[&](const std::string& path, const std::string&) { outcome = "ok " + path; },
             [&](const std::string&, const std::string& error) { outcome = "failed " + error; }});
        EXPECT_TRUE(outcome.empty());
        FramesUntil([&] { return !outcome.empty(); });
    };
    update(Crc(zipped));
    EXPECT_EQ(outcome, "ok " + (rw / ResourceUpdater::kVersionListFile).string());
    EXPECT_EQ(ReadFile(rw / ResourceUpdater::kVersionListFile), text);
    // The list on disk carries version 3, so asking for 3 finds it current and asking for 4 does
    // not.
    EXPECT_EQ(resource->CheckVersionList(3), appfw::CheckVersionListResult::Updated);
    EXPECT_EQ(resource->CheckVersionList(4), appfw::CheckVersionListResult::NeedUpdateVersionList);

    // Flipping one bit is certain to give a different checksum while the length still matches, so
    // only the CRC comparison can reject the download.
    update(Crc(zipped) ^ 1u);  // the server's bytes no longer match what we were told
    EXPECT_NE(outcome.find("failed Downloaded CRC32"), std::string::npos) << outcome;
    EXPECT_EQ(ReadFile(rw / ResourceUpdater::kVersionListFile), text);  // the good list stays

    // A list that does not parse counts as no list, so the answer is a new download and not an
    // error the caller must handle.
    WriteFile(rw / ResourceUpdater::kVersionListFile, "{broken");
    EXPECT_EQ(resource->CheckVersionList(3), appfw::CheckVersionListResult::NeedUpdateVersionList);
}

TEST_F(ResourceUpdaterTest, CheckCountsMovedRemovedAndOutdatedResources) {
    WriteFile(assets / "Pkg.txt", "package copy");
    WriteFile(rw / "Left.txt", "left behind");
    WriteFile(rw / "Old.txt", "old");
    WriteFile(rw / "Stale.txt", "stale");
    VersionList local;
    local.Set(Entry("Old.txt", "old", false));
    local.Set(Entry("Stale.txt", "stale", false));
    WriteFile(rw / ResourceUpdater::kLocalListFile, local.Serialize());

    VersionList remote;
    remote.internalResourceVersion = 2;
    const ResourceInfo fresh = Entry("New.txt", "brand new content", true);
    const ResourceInfo dictionary = Entry("Dict.json", "{\"a\":1}", false, {}, "en");
    const ResourceInfo stale = Entry("Stale.txt", "stale but longer", false);
    remote.Set(Entry("Pkg.txt", "package copy", false));
    remote.Set(fresh);
    remote.Set(Entry("Left.txt", "left behind", false));
    remote.Set(dictionary);
    // Same name, other variant. With "en" selected it must be left out, or the check would report
    // four updates.
    remote.Set(Entry("Dict.json", "{\"a\":2}", false, {}, "fr"));
    remote.Set(stale);
    WriteVersionList(remote);
    resource->SetCurrentVariant("en");

    // Unpacked that is 17 + 7 + 16 = 40 bytes. In the packed total only New.txt differs, since the
    // other two are served as they are.
    const std::int64_t length = fresh.length + dictionary.length + stale.length;
    const std::int64_t zipLength = fresh.zipLength + dictionary.zipLength + stale.zipLength;
    EXPECT_EQ(Check(), "1 1 3 " + std::to_string(length) + " " + std::to_string(zipLength));
    EXPECT_EQ(resource->UpdateWaitingCount(), 3);
    EXPECT_TRUE(resource->IsReady());
    EXPECT_FALSE(fs::exists(rw / "Old.txt"));
    std::string error;
    // Read back from disk, because the check must save the adopted and removed entries and not
    // only hold them in memory.
    const auto saved = VersionList::Parse(ReadFile(rw / ResourceUpdater::kLocalListFile), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_NE(saved->Find("Left.txt", ""), nullptr);
    EXPECT_EQ(saved->Find("Old.txt", ""), nullptr);
    // Adopted files are read from the read-write folder, package files from the asset root.
    EXPECT_EQ(resource->AssetPath(std::string(appfw::ResourceComponent::kAssetPrefix) + "Left.txt"),
              (rw / "Left.txt").string());
    EXPECT_EQ(resource->AssetPath(std::string(appfw::ResourceComponent::kAssetPrefix) + "Pkg.txt"),
              (assets / "Pkg.txt").string());

    // The adoption and the removal were settled by the first check, while the three downloads are
    // still outstanding.
    EXPECT_EQ(Check(), "0 0 3 " + std::to_string(length) + " " + std::to_string(zipLength));  // nothing new
}

TEST_F(ResourceUpdaterTest, UpdatesAGroupAndLoadsTheNewFiles) {
    WriteFile(assets / "Text/Hello.txt", "old hello");
    VersionList remote;
    remote.internalResourceVersion = 1;
    remote.Set(Entry("Text/Hello.txt", "new hello, zipped on the wire", true, {"Base"}));
    remote.Set(Entry("Text/Other.txt", "other", false, {"Extra"}));
    WriteVersionList(remote);
    Serve("Text/Hello.txt", Gzipped("new hello, zipped on the wire"));
    Serve("Text/Other.txt", "other");
    // Only the three counts are compared; the byte totals that follow are cut off.
    EXPECT_EQ(Check().substr(0, 6), "0 0 2 ");
    std::string loaded;
    // Loads through the public path and runs one frame to deliver the result, so both calls below
    // go through the same cache.
    auto load = [&] {
        resource->LoadAsset(std::string(appfw::ResourceComponent::kAssetPrefix) + "Text/Hello.txt",
                            {[&](const std::string&, const appfw::LoadedAsset& a, float, const std::any&) {
                                 loaded = *a.As<std::string>();
                             },
                             nullptr});
        h.Frame();
    };
    load();
    EXPECT_EQ(loaded, "old hello");  // the package copy until the update lands

    EXPECT_EQ(Update("Base"), "Base ok");
    // 29 is the length of the unpacked text, not of the gzip body that was transferred.
    EXPECT_EQ(record, (std::vector<std::string>{"start Text/Hello.txt 0 Base", "success Text/Hello.txt 29"}));
    EXPECT_GE(changedCount, 1);
    EXPECT_EQ(ReadFile(rw / "Text/Hello.txt"), "new hello, zipped on the wire");
    // The ".update" file beside the target must not remain once the update has succeeded.
    EXPECT_FALSE(fs::exists(rw / "Text/Hello.txt.update"));
    // Text/Other.txt belongs to "Extra", so it keeps waiting and was not requested at all.
    EXPECT_EQ(resource->UpdateWaitingCount(), 1);
    EXPECT_EQ(Hits("Text/Other.txt"), 0);

    load();  // the cached package copy was dropped by the update
    EXPECT_EQ(loaded, "new hello, zipped on the wire");

    // An empty name takes whatever still waits, in any group, so this fetches Text/Other.txt.
    EXPECT_EQ(Update(""), " ok");
    EXPECT_EQ(resource->UpdateWaitingCount(), 0);
    EXPECT_EQ(Update(""), " ok");  // nothing left to do
    EXPECT_EQ(Check(), "0 0 0 0 0");
}

TEST_F(ResourceUpdaterTest, ACorruptedFileIsRetriedThenFails) {
    VersionList remote;
    remote.internalResourceVersion = 1;
    remote.Set(Entry("Bad.txt", "good", false, {"Base"}));
    WriteVersionList(remote);
    // Both bodies are four bytes long, so a length check alone would accept the wrong one.
    Serve("Bad.txt", "evil");  // same length, other bytes
    Check();

    EXPECT_EQ(Update("Base"), "Base failed");
    // One first attempt and three retries make four starts, four failures and four requests. The
    // retry number counts from 0, and the failure marked 3/3 is the last one.
    EXPECT_EQ(record,
              (std::vector<std::string>{"start Bad.txt 0 Base", "failure Bad.txt 0/3", "start Bad.txt 1 Base",
                                        "failure Bad.txt 1/3", "start Bad.txt 2 Base", "failure Bad.txt 2/3",
                                        "start Bad.txt 3 Base", "failure Bad.txt 3/3"}));
    EXPECT_EQ(Hits("Bad.txt"), 4);
    EXPECT_FALSE(fs::exists(rw / "Bad.txt"));
    // A failed file stays in the waiting set, and its rejected bytes never appear under the final
    // name.
    EXPECT_EQ(resource->UpdateWaitingCount(), 1);
    EXPECT_GE(logs.Count(engine::LogType::Error), 1);
}

TEST_F(ResourceUpdaterTest, ARetryRecoversFromOneBadDownload) {
    VersionList remote;
    remote.internalResourceVersion = 1;
    remote.Set(Entry("Flaky.txt", "fine content", true));
    remote.Set(Entry("Missing.txt", "never served", false));
    WriteVersionList(remote);
    ServeOnceThen("Flaky.txt", "truncated", Gzipped("fine content"));
    // One retry means at most two requests per file, which is just enough for Flaky.txt and not
    // for Missing.txt.
    resource->SetUpdateRetryCount(1);
    Check();

    // One lost file fails the whole update, but the file that recovered is kept and leaves the
    // waiting set.
    EXPECT_EQ(Update(""), " failed");  // Missing.txt is answered 404 twice
    EXPECT_EQ(ReadFile(rw / "Flaky.txt"), "fine content");
    EXPECT_EQ(Hits("Flaky.txt"), 2);
    EXPECT_EQ(Hits("Missing.txt"), 2);
    EXPECT_EQ(resource->UpdateWaitingCount(), 1);
    // Searched for instead of compared as a sequence, so the test does not depend on how the two
    // downloads interleave.
    EXPECT_NE(std::find(record.begin(), record.end(), "success Flaky.txt 12"), record.end());
    EXPECT_NE(std::find(record.begin(), record.end(), "failure Missing.txt 1/1"), record.end());
}

// Unlike in package mode, an update with nothing waiting is a success. No download is involved, so
// one frame is enough for the answer.
TEST_F(ResourceUpdaterTest, UpdatingBeforeAnyCheckHasNothingToDo) {
    std::string result;
    resource->UpdateResources("Base",
                              [&](const std::string& g, bool ok) { result = g + (ok ? " ok" : " failed"); });
    h.Frame();
    EXPECT_EQ(result, "Base ok");  // nothing is known to be outdated
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
