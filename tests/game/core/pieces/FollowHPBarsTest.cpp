// The hit-point bars that ride with bodies: rest and reset per roster, placement through the main camera,
// and the share each bar shows until it hides at zero.
#include "game/core/pieces/FollowHPBars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/match/SeatRoster.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

namespace QV::Main {
namespace {

// Builds four HUD rects, each holding one slider, and binds them to the seats 0 to 3, though the
// object names count from 1. The bars start at 0.25 so that a reset to full is visible. The HUDs
// start at (100, 50), (200, 50) and so on, which lets a test tell an untouched HUD from a moved
// one.
class FollowHPBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = engine::Camera::CreateMain();
        engine::Canvas* canvas = uitest::MakeCanvas();
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            engine::RectTransform* hud =
                uitest::MakeRect("P" + n + "Hud", &canvas->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f},
                                 {100.0f * static_cast<float>(i), 50.0f}, {80, 20});
            engine::Slider* bar = uitest::MakeRect("hpbar_player" + n, hud, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                   {0.5f, 0.5f}, {0, 0}, {80, 20})
                                      ->gameObject()
                                      .AddComponent<engine::Slider>();
            bar->SetValue(0.25f);
            huds.push_back(hud);
            bars.push_back(bar);
            hpBars.Bind(i - 1, bar);
        }
    }

    testsupport::Headless h;
    engine::Camera* camera = nullptr;
    std::vector<engine::RectTransform*> huds;
    std::vector<engine::Slider*> bars;
    FollowHPBars hpBars;
};

TEST_F(FollowHPBarsTest, ResetRestsEveryHudFullAndShowsOnlyTheSeatsInTheMatch) {
    struct Case {
        int gameSeats;
        std::vector<bool> shown;
    };
    // The four-seat match runs first, so the two-seat reset has to hide the seats 2 and 3 that the
    // earlier one left shown.
    const Case cases[] = {{4, {true, true, true, true}}, {2, {true, true, false, false}}};
    for (const Case& c : cases) {
        RosterSetup setup;
        setup.mode = QVPlayerType::PLAYER;
        setup.gameSeats = c.gameSeats;
        hpBars.Reset(SeatRoster::Build(setup));
        for (size_t seat = 0; seat < 4; ++seat) {
            // Seats outside the match go to the rest position too. A HUD 80 wide centred on x =
            // -100 spans -140 to -60, outside the canvas.
            EXPECT_EQ(huds[seat]->AnchoredPosition(), engine::Vector2(-100.0f, -100.0f)) << seat;
            EXPECT_FLOAT_EQ(bars[seat]->Value(), 1.0f);
            EXPECT_EQ(huds[seat]->gameObject().ActiveSelf(), c.shown[seat])
                << c.gameSeats << " seat " << seat;
            EXPECT_EQ(bars[seat]->gameObject().ActiveSelf(), c.shown[seat]);
        }
    }
}

TEST_F(FollowHPBarsTest, FollowPutsTheHudOnTheBodysCanvasPoint) {
    // The default camera at (0, 0, -8) sees the origin at the middle of the 1280x720 screen.
    EXPECT_NEAR(FollowHPBars::CanvasPoint(*camera, {0, 0, 0}, 720.0f).x, 640.0f, 1e-3f);
    EXPECT_NEAR(FollowHPBars::CanvasPoint(*camera, {0, 0, 0}, 720.0f).y, 360.0f, 1e-3f);
    // The result shrinks as the last argument grows: going from 720 to 1440 halves y from 360 to
    // 180. An argument of 0 yields (0, 0).
    EXPECT_NEAR(FollowHPBars::CanvasPoint(*camera, {0, 0, 0}, 1440.0f).y, 180.0f, 1e-3f);
    EXPECT_EQ(FollowHPBars::CanvasPoint(*camera, {0, 0, 0}, 0.0f), engine::Vector2(0.0f, 0.0f));

    const engine::Vector3 body{2.0f, -1.0f, 0.0f};
    const engine::Vector2 expected = FollowHPBars::CanvasPoint(*camera, body, 720.0f);
    // The body is to the right of and below the origin, and canvas y grows upwards, so x is above
    // 640 and y below 360.
    EXPECT_GT(expected.x, 640.0f);
    EXPECT_LT(expected.y, 360.0f);
    hpBars.Follow(1, body);
    EXPECT_NEAR(huds[1]->AnchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(huds[1]->AnchoredPosition().y, expected.y, 1e-3f);
    EXPECT_EQ(huds[0]->AnchoredPosition(), engine::Vector2(100.0f, 50.0f)) << "other seats stay";

    hpBars.SetOffset({0.0f, -40.0f});
    hpBars.Follow(1, body);
    EXPECT_NEAR(huds[1]->AnchoredPosition().y, expected.y - 40.0f, 1e-3f);

    // The bar itself may be the follower.
    FollowHPBars own;
    own.Bind(0, bars[0], FollowHPBars::Follower::Bar);
    own.Follow(0, body);
    // The bar gets the same raw canvas point as the HUD did, although it is anchored to the middle
    // of its parent: Follow does not convert the point for the parent.
    EXPECT_NEAR(dynamic_cast<engine::RectTransform*>(&bars[0]->transform())->AnchoredPosition().x, expected.x,
                1e-3f);
    EXPECT_EQ(huds[0]->AnchoredPosition(), engine::Vector2(100.0f, 50.0f));

    // Seats without a bar are ignored.
    for (int seat : {-1, 4}) {
        own.Follow(seat, body);
        EXPECT_EQ(own.Bar(seat), nullptr);
        // With a bound bar, 0 hit points would return true, so false shows that no bar was hidden.
        EXPECT_FALSE(own.ShowHP(seat, 0, 5));
    }
}

TEST_F(FollowHPBarsTest, ShowHPShowsTheShareAndHidesAtZero) {
    struct Case {
        int hp;
        int maxHp;
        float value;
        bool hidden;
    };
    // The share is hp / maxHp cut to the range 0 to 1: 3 of 5 gives 0.6, 9 of 5 gives 1 and -2 of
    // 5 gives 0. ShowHP returns true when it hides the bar.
    const Case cases[] = {
        {5, 5, 1.0f, false}, {3, 5, 0.6f, false}, {1, 5, 0.2f, false},        {0, 5, 0.0f, true},
        {-2, 5, 0.0f, true}, {9, 5, 1.0f, false}, {2, 3, 2.0f / 3.0f, false},
    };
    for (const Case& c : cases) {
        // Cases that end at zero leave the bar hidden, so each one starts by showing it again.
        bars[2]->gameObject().SetActive(true);
        EXPECT_EQ(hpBars.ShowHP(2, c.hp, c.maxHp), c.hidden) << c.hp << "/" << c.maxHp;
        EXPECT_NEAR(bars[2]->Value(), c.value, 1e-5f) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(bars[2]->gameObject().ActiveSelf(), !c.hidden);
    }
    // No maximum to share: a logged error and the bar left as it is.
    bars[2]->SetValue(0.4f);
    EXPECT_FALSE(hpBars.ShowHP(2, 1, 0));
    EXPECT_FLOAT_EQ(bars[2]->Value(), 0.4f);
    EXPECT_TRUE(bars[2]->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace QV::Main
