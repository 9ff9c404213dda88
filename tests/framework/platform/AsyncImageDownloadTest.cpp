// Remote pictures from the loopback host: placeholder first, the cache file on the second request, each address
// its own picture, and failed fetches never cached.
#include "framework/platform/AsyncImageDownload.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/NetTestSupport.h"

namespace QV {
namespace {

namespace fs = std::filesystem;
using testing::NetFixture;

std::string Png(int width, int height) {
    engine::Texture2D texture(width, height);
    const auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class AsyncImageDownloadTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        previous = engine::Paths::PersistentDataPath();
        folder = fs::temp_directory_path() / ("qv-images-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(folder);
        engine::Paths::SetPersistentDataPath(folder.string());
        stub.SetResource("a.png", Png(4, 2));
        stub.SetResource("b.png", Png(3, 5));
        stub.SetResource("junk.png", "not an image");
    }
    void TearDown() override {
        engine::Paths::SetPersistentDataPath(previous);
        std::error_code ec;
        fs::remove_all(folder, ec);
        NetFixture::TearDown();
    }
    AsyncImageDownload::ImageTarget Show(std::vector<std::shared_ptr<engine::Sprite>>& shown) {
        return [&shown](const std::shared_ptr<engine::Sprite>& sprite) { shown.push_back(sprite); };
    }
    std::size_t Fetches(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : stub.Http().Requests()) count += request.path == path ? 1 : 0;
        return count;
    }

    std::string previous;
    fs::path folder;
};

TEST_F(AsyncImageDownloadTest, PlaceholderThenPictureThenTheCacheFile) {
    auto& loader = AsyncImageDownload::Instance();
    EXPECT_TRUE(fs::is_directory(AsyncImageDownload::CacheFolder()));
    const std::string address = stub.Url("/res/a.png");
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    loader.SetAsyncImage(address, Show(shown));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], loader.placeholder);
    ASSERT_TRUE(FramesUntil([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown[1]->Texture()->Width(), 4);
    EXPECT_EQ(shown[1]->Pivot().x, 0.0f);
    EXPECT_TRUE(engine::Files::Exists(AsyncImageDownload::CacheFile(address)));

    std::vector<std::shared_ptr<engine::Sprite>> again;
    loader.SetAsyncImage(address, Show(again));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1]->Texture()->Width(), 4);
    EXPECT_EQ(Fetches("/res/a.png"), 1u);
}

TEST_F(AsyncImageDownloadTest, EachAddressShowsItsOwnPicture) {
    auto& loader = AsyncImageDownload::Instance();
    std::vector<std::shared_ptr<engine::Sprite>> a;
    std::vector<std::shared_ptr<engine::Sprite>> b;
    loader.SetAsyncImage(stub.Url("/res/a.png"), Show(a));
    loader.SetAsyncImage(stub.Url("/res/b.png"), Show(b));
    ASSERT_TRUE(FramesUntil([&] { return a.size() == 2 && b.size() == 2; }));
    EXPECT_EQ(a[1]->Texture()->Width(), 4);
    EXPECT_EQ(b[1]->Texture()->Width(), 3);
}

TEST_F(AsyncImageDownloadTest, FailedFetchesAndNonImagesAreNotCached) {
    appfw::testing::LogCapture log;
    auto& loader = AsyncImageDownload::Instance();
    for (const char* path : {"/res/missing.png", "/res/junk.png"}) {
        std::vector<std::shared_ptr<engine::Sprite>> shown;
        const std::string address = stub.Url(path);
        const int errors = log.Count(engine::LogType::Error);
        loader.SetAsyncImage(address, Show(shown));
        ASSERT_TRUE(FramesUntil([&] { return log.Count(engine::LogType::Error) > errors; })) << path;
        h.Frames(3);
        EXPECT_EQ(shown.size(), 1u) << path;  // the placeholder only
        EXPECT_FALSE(engine::Files::Exists(AsyncImageDownload::CacheFile(address))) << path;
    }
    // The next request for the same address goes to the network again.
    loader.DownloadImage(stub.Url("/res/junk.png"));
    EXPECT_TRUE(FramesUntil([&] { return Fetches("/res/junk.png") == 2; }));
}

}  // namespace
}  // namespace QV
