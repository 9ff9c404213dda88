#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(Texture2DTest, PngRoundTripAndBadBytes) {
    engine::Texture2D tex(4, 2);
    tex.SetPixel(1, 0, engine::Color32(255, 0, 0, 255));
    const auto png = tex.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.Width(), 4);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.GetPixel(1, 0), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(back.GetPixel(0, 0), engine::Color32(0, 0, 0, 0));
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(back.LoadImage(junk));
    EXPECT_EQ(back.Width(), 4);  // unchanged on failure
}

// A deferred PNG: its size at once, its pixels on the first read, dropped and read again as they were; a
// write makes the pixels its own; a damaged body draws clear at the header's size, logged.
TEST(Texture2DTest, DeferredImagesDecodeOnFirstReadAndCanBeReleased) {
    testsupport::LogCapture log;
    engine::Texture2D source(3, 2);
    source.SetPixel(2, 1, engine::Color32(0, 0, 255, 255));
    std::vector<std::uint8_t> png = source.EncodeToPNG();
    const std::string file = (std::filesystem::temp_directory_path() / ("qv-tex-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(engine::Files::WriteAllBytesAtomic(file, png));

    engine::Texture2D tex;
    ASSERT_TRUE(tex.LoadFileDeferred(file));
    EXPECT_EQ(tex.Width(), 3);
    EXPECT_EQ(tex.Height(), 2);
    EXPECT_FALSE(tex.PixelsDecoded());
    EXPECT_EQ(tex.GetPixel(2, 1), engine::Color32(0, 0, 255, 255));
    EXPECT_TRUE(tex.PixelsDecoded());
    const uint64_t version = tex.Version();
    tex.ReleasePixels();
    EXPECT_FALSE(tex.PixelsDecoded());
    EXPECT_EQ(tex.Pixels(), source.Pixels());
    EXPECT_EQ(tex.Version(), version);  // the same content: back ends keep what they uploaded

    tex.SetPixel(0, 0, engine::Color32(9, 9, 9, 255));
    tex.ReleasePixels();  // its own pixels now: nothing to drop
    EXPECT_TRUE(tex.PixelsDecoded());
    EXPECT_EQ(tex.GetPixel(0, 0), engine::Color32(9, 9, 9, 255));
    EXPECT_EQ(tex.GetPixel(2, 1), engine::Color32(0, 0, 255, 255));

    // The header survives, the image data does not.
    png.resize(40);
    ASSERT_TRUE(engine::Files::WriteAllBytesAtomic(file, png));
    engine::Texture2D damaged;
    ASSERT_TRUE(damaged.LoadFileDeferred(file));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(damaged.GetPixel(2, 1), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(damaged.Pixels().size(), 6u);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.back().find("draws clear"), std::string::npos) << log.errors.back();
    // Not a PNG at all: refused at once, as LoadFile does.
    ASSERT_TRUE(engine::Files::WriteAllText(file, "not an image"));
    engine::Texture2D junk;
    EXPECT_FALSE(junk.LoadFileDeferred(file));
    std::filesystem::remove(file);
}

// Decoded ahead on a worker thread: the read takes the same pixels; a damaged body draws clear there too; a
// new load while a decode runs ahead takes the new file.
TEST(Texture2DTest, DecodedAheadImagesReadAsDecodedInTheFrame) {
    testsupport::LogCapture log;
    engine::Texture2D source(5, 3);
    source.SetPixel(4, 2, engine::Color32(0, 255, 0, 255));
    std::vector<std::uint8_t> png = source.EncodeToPNG();
    const std::string file =
        (std::filesystem::temp_directory_path() / ("qv-ahead-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(engine::Files::WriteAllBytesAtomic(file, png));

    engine::Texture2D tex;
    ASSERT_TRUE(tex.LoadFileDeferred(file));
    EXPECT_FALSE(tex.PixelsReady());
    tex.DecodeAhead();
    tex.DecodeAhead();  // once
    EXPECT_EQ(tex.Pixels(), source.Pixels());
    EXPECT_TRUE(tex.PixelsReady());
    EXPECT_FALSE(tex.Released());
    tex.ReleasePixels();
    EXPECT_TRUE(tex.Released());
    EXPECT_FALSE(tex.PixelsReady());
    tex.DecodeAhead();
    while (!tex.PixelsReady()) std::this_thread::yield();
    EXPECT_EQ(tex.GetPixel(4, 2), engine::Color32(0, 255, 0, 255));

    engine::Texture2D reloaded;
    ASSERT_TRUE(reloaded.LoadFileDeferred(file));
    reloaded.DecodeAhead();
    engine::Texture2D other(2, 2);
    const std::string second = file + ".2.png";
    ASSERT_TRUE(engine::Files::WriteAllBytesAtomic(second, other.EncodeToPNG()));
    ASSERT_TRUE(reloaded.LoadFileDeferred(second));
    EXPECT_FALSE(reloaded.Released());
    EXPECT_EQ(reloaded.Pixels(), other.Pixels());

    png.resize(40);
    ASSERT_TRUE(engine::Files::WriteAllBytesAtomic(file, png));
    engine::Texture2D damaged;
    ASSERT_TRUE(damaged.LoadFileDeferred(file));
    damaged.DecodeAhead();
    EXPECT_EQ(damaged.Pixels().size(), 15u);
    EXPECT_EQ(damaged.GetPixel(4, 2), engine::Color32(0, 0, 0, 0));
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.back().find("draws clear"), std::string::npos) << log.errors.back();
    std::filesystem::remove(file);
    std::filesystem::remove(second);
}

}  // namespace
