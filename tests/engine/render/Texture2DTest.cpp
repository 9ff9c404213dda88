#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

}  // namespace
