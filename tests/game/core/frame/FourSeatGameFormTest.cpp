// The four-seat in-game form base over a hand-built layout: its four sticks and health bars, which seats they
// show for, and the channel messages that reset it and show its finish button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/core/Constant.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/game/core/frame/GameFrameFixture.h"

namespace QV::Main::testing {
namespace {

constexpr int kGame = Constant::Notification::EID_PRO_GAME;

// Opens the form's lifecycle calls to the tests and counts how often its logic hooks run.
class FourSeatProbeForm : public ZQ4DVOGameForm_Russian {
    ENGINE_COMPONENT(FourSeatProbeForm)
public:
    using ZQ4DVOGameForm_Russian::OnClose;
    using ZQ4DVOGameForm_Russian::OnInit;
    using ZQ4DVOGameForm_Russian::OnOpen;

    // The base runs first, so the real reset still happens and the counter only observes it;
    // CloseLogic is wrapped the same way.
    void InitLogic() override {
        ZQ4DVOGameForm_Russian::InitLogic();
        ++inits;
    }
    void CloseLogic() override {
        ZQ4DVOGameForm_Russian::CloseLogic();
        ++closes;
    }
    // Replaces the base without calling it: here the message has to arrive, no score text has to
    // be drawn.
    void UpdateTextPlayerScore() override { ++scoreUpdates; }
    size_t StickCount() const { return m_Joysticks.size(); }

    int inits = 0;
    int closes = 0;
    int scoreUpdates = 0;
};

class FourSeatGameFormTest : public ::testing::Test {
protected:
    // seatsWithBar: how many of the four HUDs carry their slider.
    void Build(int seatsWithBar = 4) {
        // Builds the tree before the form component is added, because OnInit looks its parts up in
        // it. The object names are therefore part of the test's contract with the form.
        engine::Canvas* canvas = uitest::MakeCanvas();
        root = uitest::MakeRect("Form", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        engine::RectTransform* center = Rect("Center", root);
        finButton = Rect("BtnFinGame", center)->gameObject().AddComponent<engine::Button>();
        engine::RectTransform* sticks = Rect("PlayerJoySticks", root);
        engine::RectTransform* huds = Rect("PlayerHUDs", root);
        // The names count from 1 and the vectors from 0, so seat 0 is JoyStickFLW1 and P1Hud.
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            engine::RectTransform* area = Rect("JoyStickFLW" + n, sticks);
            area->gameObject().AddComponent<engine::EmptyGraphic>();
            engine::RectTransform* ring = Rect("joy", area);
            Rect("stick", ring);
            // The stick component is added while its area is switched off, and the area is
            // switched on again only once the ring and the stick are in place.
            area->gameObject().SetActive(false);
            stickObjects.push_back(area->gameObject().AddComponent<JoyStickFLW_Russian>());
            area->gameObject().SetActive(true);
            rings.push_back(ring);
            engine::RectTransform* hud = Rect("P" + n + "Hud", huds);
            // Gives the HUDs distinct places, 300 apart, so one that was moved can be told from
            // one left alone.
            hud->SetAnchoredPosition({300.0f * static_cast<float>(i), 50.0f});
            hudRects.push_back(hud);
            if (i <= seatsWithBar) {
                engine::Slider* bar = Rect("hpbar_player" + n, hud)->gameObject().AddComponent<engine::Slider>();
                // A quarter full, so that a later refill to 1 shows.
                bar->SetValue(0.25f);
                bars.push_back(bar);
            } else {
                // A null entry keeps the index equal to the seat when a HUD has no slider.
                bars.push_back(nullptr);
            }
        }
        form = root->gameObject().AddComponent<FourSeatProbeForm>();
        // Initialized but not opened; the channel test opens the form itself.
        form->OnInit({});
    }

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent) {
        return uitest::MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    }

    bool ButtonShown() const { return finButton->gameObject().ActiveSelf(); }

    GameFrameFixture f;
    engine::RectTransform* root = nullptr;
    engine::Button* finButton = nullptr;
    // These four vectors are filled in step by Build and indexed by seat. They hold plain pointers
    // to scene objects and own nothing.
    std::vector<JoyStickFLW_Russian*> stickObjects;
    std::vector<engine::RectTransform*> rings;
    std::vector<engine::RectTransform*> hudRects;
    std::vector<engine::Slider*> bars;
    FourSeatProbeForm* form = nullptr;
};

TEST_F(FourSeatGameFormTest, InitFindsTheFourSticksInSeatOrderAndAgainOnASecondInit) {
    Build();
    ASSERT_EQ(form->StickCount(), 4u);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(form->Joystick(seat), stickObjects[static_cast<size_t>(seat)]);
    // Seats just below, just above and far outside 0 to 3 must give null rather than read past the
    // list.
    for (int seat : {-1, 4, 99}) EXPECT_EQ(form->Joystick(seat), nullptr) << seat;
    EXPECT_EQ(form->FinGameButton(), finButton);

    // Run on the same form, so a list that was appended to would now hold eight sticks.
    form->OnInit({});
    EXPECT_EQ(form->StickCount(), 4u) << "a second init replaces the list rather than growing it";
}

TEST_F(FourSeatGameFormTest, SticksAreLiveForTheSeatsBelowTheCount) {
    Build();
    struct Case {
        int players;
        std::vector<bool> live;
    };
    // Counts outside 0 to 4 act like the nearest end: -3 gives no live stick, like 0, and 9 gives
    // four, like 4.
    const Case cases[] = {
        {4, {true, true, true, true}},    {3, {true, true, true, false}},   {2, {true, true, false, false}},
        {1, {true, false, false, false}}, {0, {false, false, false, false}}, {-3, {false, false, false, false}},
        {9, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        // The same form goes through the cases in turn, so sticks must also come back to life: 9
        // follows -3 and switches the four on again.
        form->SetJoyStickActive(c.players);
        for (size_t seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(stickObjects[seat]->Interactable(), c.live[seat]) << c.players << " seat " << seat;
            // The ring's visibility has to follow the stick's input, so a seat without a player
            // shows no ring.
            EXPECT_EQ(rings[seat]->gameObject().ActiveSelf(), c.live[seat]) << c.players << " seat " << seat;
        }
    }
}

TEST_F(FourSeatGameFormTest, InitHPBarReplacesTheListWithTheFourSeatsSliders) {
    Build();
    // The list starts with one slider, that of seat 2. Appending would end with five entries and
    // the wrong one in front.
    std::vector<engine::Handle<engine::Slider>> list{engine::Handle<engine::Slider>(bars[2])};
    form->InitHPBar(list);
    ASSERT_EQ(list.size(), 4u);
    for (size_t seat = 0; seat < 4; ++seat) EXPECT_EQ(list[seat].Get(), bars[seat]) << seat;
}

TEST_F(FourSeatGameFormTest, BarsRefillMoveTheirHudsAndShowForTheSeatsBelowTheCount) {
    Build();
    std::vector<engine::Handle<engine::Slider>> list;
    form->InitHPBar(list);
    struct Case {
        int players;
        int humans;
        int shown;
    };
    // The number of people changes nothing.
    for (const Case c : {Case{4, 1, 4}, Case{4, 4, 4}, Case{3, 0, 3}, Case{2, 2, 2}, Case{1, 1, 1}, Case{0, 0, 0}}) {
        // Both values are spoiled again before each case. Otherwise the result of the first case
        // would let the later ones pass even if the call did nothing.
        for (engine::Slider* bar : bars) bar->SetValue(0.25f);
        for (engine::RectTransform* hud : hudRects) hud->SetAnchoredPosition({5.0f, 5.0f});
        form->SetHPBarsActive(list, c.players, c.humans);
        for (size_t seat = 0; seat < 4; ++seat) {
            EXPECT_FLOAT_EQ(bars[seat]->Value(), 1.0f) << c.players << " seat " << seat;
            // Seats past the count are refilled and moved too, and differ only in being hidden:
            // with 2 players, bars 2 and 3 are full but inactive.
            EXPECT_EQ(bars[seat]->gameObject().ActiveSelf(), static_cast<int>(seat) < c.shown)
                << c.players << " seat " << seat;
            EXPECT_EQ(hudRects[seat]->AnchoredPosition(), engine::Vector2(-100.0f, -100.0f)) << seat;
        }
    }
}

TEST_F(FourSeatGameFormTest, AHudWithoutItsSliderIsPassedOverAndTheOthersStillSet) {
    Build(2);
    std::vector<engine::Handle<engine::Slider>> list;
    form->InitHPBar(list);
    // The list still has four entries, with empty handles for the missing sliders, so an index
    // still means a seat.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FALSE(list[2]);
    EXPECT_FALSE(list[3]);
    // Asks for four players on purpose, so the call has to pass over the two empty handles.
    form->SetHPBarsActive(list, 4, 1);
    for (size_t seat : {0u, 1u}) {
        EXPECT_FLOAT_EQ(bars[seat]->Value(), 1.0f);
        EXPECT_TRUE(bars[seat]->gameObject().ActiveSelf());
    }
    // Seat 3 was built at 300 * 4 = 1200, and that is where its HUD must still be.
    EXPECT_EQ(hudRects[3]->AnchoredPosition(), engine::Vector2(1200.0f, 50.0f)) << "no slider, nothing moved";
}

TEST_F(FourSeatGameFormTest, ChannelMessagesDriveTheResetTheScoresAndTheFinishButtonUntilClosed) {
    Build();
    form->OnOpen({});
    // Build has already called OnInit, so a count of 1 shows that opening runs InitLogic and
    // OnInit does not.
    EXPECT_EQ(form->inits, 1);
    EXPECT_FALSE(ButtonShown());

    // PushNow delivers before it returns, which is why the checks follow without stepping a frame.
    QVNotification::PushNow(nullptr, kGame, Constant::Notification::PLAYERFINISHGAME);
    EXPECT_TRUE(ButtonShown());
    QVNotification::PushNow(nullptr, kGame, Constant::Notification::UPDATESCORE);
    EXPECT_EQ(form->scoreUpdates, 1);

    QVNotification::PushNow(nullptr, kGame, Constant::Notification::RESTART);
    // A restart runs CloseLogic and InitLogic once more each, while the form stays open and on the
    // channel.
    EXPECT_EQ(form->closes, 1);
    EXPECT_EQ(form->inits, 2);
    EXPECT_FALSE(ButtonShown()) << "a restart hides the button again";

    QVNotification::PushNow(nullptr, kGame, Constant::Notification::PLAYERFINISHGAME);
    form->PlayerFinGame();
    EXPECT_FALSE(ButtonShown()) << "one press hides it at once";

    form->OnClose(false, {});
    // Closing runs CloseLogic as well, the second time after the restart.
    EXPECT_EQ(form->closes, 2);
    QVNotification::PushNow(nullptr, kGame, Constant::Notification::UPDATESCORE);
    QVNotification::PushNow(nullptr, kGame, Constant::Notification::RESTART);
    EXPECT_EQ(form->scoreUpdates, 1) << "a closed form has left the channel";
    EXPECT_EQ(form->inits, 2);
}

}  // namespace
}  // namespace QV::Main::testing
