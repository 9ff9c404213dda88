// Screen and camera captures from the frame's draw list under the headless back end: rect reads, truncation,
// row order, super-sampling, one camera's pass and PNG files.
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

// Differs from black, so a drawn background can be told from pixels that read black because
// nothing was drawn there.
const Color kBackground{0.1f, 0.2f, 0.3f, 1.0f};

class ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(3.6f);  // 100 px per world unit on a 720 px high screen
        cam->SetBackgroundColor(kBackground);
    }
    // A 100 x 100 sprite is one world unit wide, so with the camera from SetUp it covers 100 x 100
    // px, 50 to each side of its position.
    SpriteRenderer* AddSquare(const char* name, Color color, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::CreateShape(name, {100.0f, 100.0f}, SpriteShape::Rect, color));
        return renderer;
    }
    // Screen pixel (origin bottom-left) of a world point.
    Vector2 PixelOf(Vector3 world) const {
        // Depth is dropped. The result follows cam's current projection, so it matches the frame
        // only while the camera is unchanged.
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
};

TEST_F(ScreenCaptureTest, ReadsARectOfTheLastFrameInScreenOrientation) {
    AddSquare("red", Color::red(), {-2.0f, -2.0f, 0.0f});
    AddSquare("green", Color::green(), {-2.0f, 2.0f, 0.0f});
    h.Frame();

    // The left column of the screen, 10 px wide: green near its top, red near its bottom.
    const Vector2 red = PixelOf({-2.0f, -2.0f, 0.0f});
    const Vector2 green = PixelOf({-2.0f, 2.0f, 0.0f});
    // The squares are centred at (440, 160) and (440, 560), so the rect starts at (435, 150) and
    // is 10 wide and about 420 high. Rect y counts up from the bottom of the screen, while image
    // rows count down from the top: row 5 is near y 564, in the green square, and the row 5 from
    // the end is near y 154, in the red one.
    auto shot = ScreenCapture::ReadPixels(Rect(red.x - 5.0f, red.y - 10.0f, 10.0f, green.y - red.y + 20.0f));
    ASSERT_EQ(shot->Width(), 10);
    EXPECT_EQ(shot->GetPixel(5, 5), Color32(0, 255, 0, 255)) << "row 0 is the top row";
    EXPECT_EQ(shot->GetPixel(5, shot->Height() - 5), Color32(255, 0, 0, 255));

    // No square reaches the screen's bottom-left corner, so the background shows.
    auto corner = ScreenCapture::ReadPixels(Rect(0.0f, 0.0f, 4.0f, 4.0f));
    EXPECT_EQ(corner->GetPixel(1, 1), Color32(kBackground));
}

TEST_F(ScreenCaptureTest, SizesAreTruncatedAndOffScreenPixelsReadOpaqueBlack) {
    h.Frame();
    struct Case {
        Rect rect;
        int width, height;
    };
    // The fraction is dropped, not rounded: 100.7 gives 100, and 0.9 gives 0, an image with no
    // pixels. The last rect starts at 5.5 and runs past the screen, yet keeps its full size.
    for (const Case& c : {Case{{10.0f, 10.0f, 100.7f, 50.2f}, 100, 50}, Case{{0.0f, 0.0f, 0.9f, 3.0f}, 0, 3},
                          Case{{5.5f, 5.5f, 1280.0f, 720.0f}, 1280, 720}}) {
        auto shot = ScreenCapture::ReadPixels(c.rect);
        EXPECT_EQ(shot->Width(), c.width);
        EXPECT_EQ(shot->Height(), c.height);
        EXPECT_EQ(shot->Pixels().size(), static_cast<size_t>(c.width * c.height));
    }
    // The rect spans x 1270 to 1290 and y -10 to 10. Image pixel (2, 2) is screen pixel (1272, 7),
    // still on the screen; (15, 15) is (1285, -6), off it on both axes.
    auto beyond = ScreenCapture::ReadPixels(Rect(1270.0f, -10.0f, 20.0f, 20.0f));
    EXPECT_EQ(beyond->GetPixel(2, 2), Color32(kBackground)) << "top-left of the rect lies on the screen";
    EXPECT_EQ(beyond->GetPixel(15, 15), Color32(0, 0, 0, 255)) << "below and right of the screen";
}

TEST_F(ScreenCaptureTest, BeforeAnyFrameTheScreenIsBlackAtItsSize) {
    // No frame has run, so there is no drawn list to read; the size comes from Screen and not from
    // a frame.
    auto screen = ScreenCapture::RenderScreen();
    EXPECT_EQ(screen->Width(), Screen::Width());
    EXPECT_EQ(screen->Height(), Screen::Height());
    EXPECT_EQ(screen->GetPixel(640, 360), Color32(0, 0, 0, 255));
}

TEST_F(ScreenCaptureTest, SuperSizeScalesTheWholeFrame) {
    AddSquare("red", Color::red(), {0.0f, 0.0f, 0.0f});
    h.Frame();
    auto big = ScreenCapture::RenderScreen(2);
    ASSERT_EQ(big->Width(), 2560);
    ASSERT_EQ(big->Height(), 1440);
    // The square spans 100 px on screen: 200 px in the capture, centred.
    EXPECT_EQ(big->GetPixel(1280 + 90, 720 - 90), Color32(255, 0, 0, 255));
    // Half the square is 100 px in the capture, so 110 px from the centre is outside it while the
    // 90 px probed above is inside.
    EXPECT_EQ(big->GetPixel(1280 + 110, 720), Color32(kBackground));
    EXPECT_EQ(ScreenCapture::RenderScreen(0)->Width(), 1280) << "below 1 counts as 1";
}

TEST_F(ScreenCaptureTest, CameraCaptureDrawsOnlyThatCamerasPass) {
    AddSquare("world", Color::red(), {0.0f, 0.0f, 0.0f});
    Camera* ui = Camera::CreateUI();
    // The same projection as the main camera's, so world x 3 lands on pixel 640 + 300 = 940 in
    // both captures and the same two pixels can probe each of them.
    ui->SetOrthographic(true);
    ui->SetOrthographicSize(3.6f);
    auto* badge = AddSquare("badge", Color::blue(), {3.0f, 0.0f, 0.0f});
    badge->gameObject().SetLayer(Camera::kUILayer);
    h.Frame();

    RenderTexture mainTarget(Screen::Width(), Screen::Height());
    EXPECT_TRUE(ScreenCapture::RenderCamera(*cam, mainTarget));
    EXPECT_EQ(mainTarget.ColorBuffer().GetPixel(640, 360), Color32(255, 0, 0, 255));
    EXPECT_EQ(mainTarget.ColorBuffer().GetPixel(940, 360), Color32(kBackground)) << "the UI layer is not drawn";

    RenderTexture uiTarget(Screen::Width(), Screen::Height());
    EXPECT_TRUE(ScreenCapture::RenderCamera(*ui, uiTarget));
    EXPECT_EQ(uiTarget.ColorBuffer().GetPixel(940, 360), Color32(0, 0, 255, 255));
    // Asks only that the red square is absent; what the UI capture shows in its place is left
    // open.
    EXPECT_NE(uiTarget.ColorBuffer().GetPixel(640, 360), Color32(255, 0, 0, 255));

    // Two cameras of one path: each capture finds its own pass.
    Camera* twin = Camera::CreateMain();
    twin->SetDepth(-1.0f);
    // A colour of its own marks the twin's pass: if the two captures mixed up their passes, both
    // corner checks below would fail.
    twin->SetBackgroundColor(Color::magenta());
    h.Frame();
    RenderTexture twinTarget(8, 8);
    EXPECT_TRUE(ScreenCapture::RenderCamera(*twin, twinTarget));
    // Pixel (1, 1) of the 8 x 8 target is away from the centre, where the red square is.
    EXPECT_EQ(twinTarget.ColorBuffer().GetPixel(1, 1), Color32(255, 0, 255, 255));
    EXPECT_TRUE(ScreenCapture::RenderCamera(*cam, mainTarget));
    EXPECT_EQ(mainTarget.ColorBuffer().GetPixel(2, 2), Color32(kBackground));

    // A camera that was not drawn in the last frame only clears the target.
    Camera* late = GameObject::Create("Late")->AddComponent<Camera>();
    late->SetBackgroundColor(Color::yellow());
    RenderTexture lateTarget(8, 8);
    // False reports that nothing was drawn, but the target is still filled with the camera's own
    // background.
    EXPECT_FALSE(ScreenCapture::RenderCamera(*late, lateTarget));
    EXPECT_EQ(lateTarget.ColorBuffer().GetPixel(4, 4), Color32(255, 255, 0, 255));
}

TEST_F(ScreenCaptureTest, ScreenshotFileIsAPngOfTheScaledScreen) {
    h.Frame();
    // The process id keeps two test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("engine-capture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "shot.png").string();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file, 2));
    // Reading the file back checks its format as well as its size: 1280 x 720 at scale 2 is 2560 x
    // 1440.
    Texture2D back;
    ASSERT_TRUE(back.LoadFile(file));
    EXPECT_EQ(back.Width(), 2560);
    EXPECT_EQ(back.Height(), 1440);
    EXPECT_EQ(back.GetPixel(3, 3), Color32(kBackground));

    // Set up after the successful capture, so the error looked for below belongs to the failing
    // one.
    testsupport::LogCapture log;
    // A plain file stands where the folder should be.
    ASSERT_TRUE(Files::WriteAllText(folder / "blocker", "x"));
    // The path needs "blocker" to be a folder, so the write fails; the call must return false and
    // log an error.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot((folder / "blocker" / "shot.png").string(), 1));
    EXPECT_TRUE(log.ErrorContains("can not write the screenshot"));
    std::filesystem::remove_all(folder);
}

}  // namespace
