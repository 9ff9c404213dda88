// The one-button form base over a hand-built layout: its four seat buttons in order, hidden and unbound on
// Again, shown and bound for the people's seats when the countdown ends, the computers' seats made without
// one, and a layout short of buttons logged.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/forms/QVSeatButtonForm_Russian.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

// Runs the seat-button form on a layout built by hand and checks which buttons it shows, binds and
// hands on. The probe form makes OnInit callable, sends Manager() to the fixture's own manager and
// records the ShowPlayer calls, so the tests can compare seats and pointers. Build comes first;
// after it a match goes through StartGame on the manager, InitLogic on the form and then the
// countdown message, and by then the buttons are bound to the manager's seat inputs.
class ProbeMgr : public ZQGameMgrBase_Russian {};

class SeatButtonProbeForm : public QVSeatButtonForm_Russian {
    ENGINE_COMPONENT(SeatButtonProbeForm)
public:
    using QVSeatButtonForm_Russian::OnInit;

    ProbeMgr* mgr = nullptr;
    // Seat and button of the ShowPlayer calls since the last ClearPlayers, in call order; the
    // button is null for a computer's seat.
    std::vector<std::pair<int, AniButton_Russian*>> shown;
    int clears = 0;

protected:
    // Dereferences mgr, which is why Build sets it before calling OnInit.
    ZQGameMgrBase_Russian& Manager() const override { return *mgr; }
    void ClearPlayers() override {
        ++clears;
        shown.clear();
    }
    void ShowPlayer(int seat, AniButton_Russian* button) override { shown.emplace_back(seat, button); }
};

class SeatButtonFormTest : public ::testing::Test {
protected:
    // Makes Btn1 up to the given number, Btn1 being seat 0's, so 3 leaves seat 3 without one. The
    // buttons are appended to btns, so a second Build in the same test needs btns cleared first;
    // root and form then point at the new layout.
    void Build(int buttons = 4) {
        engine::Canvas* canvas = uitest::MakeCanvas();
        root = uitest::MakeRect("Form", &canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        engine::RectTransform* bg = Rect("BgImage", root);
        engine::RectTransform* holder = Rect("PlayerBtns", bg);
        for (int i = 1; i <= buttons; ++i)
            btns.push_back(Rect("Btn" + std::to_string(i), holder)->gameObject().AddComponent<AniButton_Russian>());
        Rect("BtnFinGame", Rect("Center", root))->gameObject().AddComponent<engine::Button>();
        form = root->gameObject().AddComponent<SeatButtonProbeForm>();
        form->mgr = &mgr;
        form->OnInit({});
    }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent) {
        return uitest::MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    }
    // Hands the message straight to the form's listener, so no countdown has to run.
    void CountdownEnds() {
        QVEventArgs args{std::string(Constant::Notification::INITGAMESTATE)};
        form->MessageListener(nullptr, args);
    }

    GameFrameFixture f;
    ProbeMgr mgr;
    engine::RectTransform* root = nullptr;
    std::vector<AniButton_Russian*> btns;
    SeatButtonProbeForm* form = nullptr;
};

TEST_F(SeatButtonFormTest, ThePeoplesSeatsGetTheirButtonsBoundToTheirInputs) {
    Build();
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(form->Button(seat), btns[static_cast<size_t>(seat)]);
    // The seats just outside 0 to 3 give null instead of reading past the list.
    for (int seat : {-1, 4}) EXPECT_EQ(form->Button(seat), nullptr);
    // In this mode seats 0 and 1 are people, and seats 2 and 3 are computers.
    mgr.StartGame(QVPlayerType::PLAYER);
    form->InitLogic();
    for (AniButton_Russian* b : btns) EXPECT_FALSE(b->gameObject().ActiveSelf());
    CountdownEnds();
    EXPECT_EQ(form->clears, 1);
    // An ASSERT, because the loop below indexes shown by seat.
    ASSERT_EQ(form->shown.size(), 4u);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const bool person = seat < 2;
        EXPECT_EQ(form->shown[static_cast<size_t>(seat)].first, seat);
        EXPECT_EQ(form->shown[static_cast<size_t>(seat)].second, person ? btns[static_cast<size_t>(seat)] : nullptr);
        EXPECT_EQ(btns[static_cast<size_t>(seat)]->gameObject().ActiveSelf(), person);
    }
    // Calls the bound callback directly, with no pointer event. Only seat 1's input may change,
    // which the check on seat 0 below confirms.
    btns[1]->OnPointDown();
    EXPECT_TRUE(mgr.Inputs().Of(1).pressed);
    EXPECT_TRUE(mgr.Inputs().Of(1).held);
    btns[1]->OnPointUp();
    EXPECT_TRUE(mgr.Inputs().Of(1).released);
    EXPECT_FALSE(mgr.Inputs().Of(0).pressed);
    // Again: hidden and unbound until the next countdown's end.
    form->InitLogic();
    for (AniButton_Russian* b : btns) {
        EXPECT_FALSE(b->gameObject().ActiveSelf());
        // Hiding alone is not enough: a callback left in place would still write to the seat's
        // input.
        EXPECT_FALSE(static_cast<bool>(b->OnPointDown));
    }
}

TEST_F(SeatButtonFormTest, UnderAutoplayNoButtonShowsAndALayoutShortOfButtonsIsLogged) {
    Build();
    SeatRoster::SetAutoplay(true);
    // This mode seats four people, so the null buttons below come from autoplay and not from the
    // mode.
    mgr.StartGame(QVPlayerType::PLAYERFOUR);
    form->InitLogic();
    CountdownEnds();
    // Autoplay is static state shared by all tests. It is switched off before the first ASSERT,
    // since a failing one returns at once and would leave it on for the tests that follow.
    SeatRoster::SetAutoplay(false);
    ASSERT_EQ(form->shown.size(), 4u);
    for (const auto& [seat, button] : form->shown) EXPECT_EQ(button, nullptr) << seat;
    for (AniButton_Russian* b : btns) EXPECT_FALSE(b->gameObject().ActiveSelf());

    // The capture has to exist before Build(3), because the error is logged while the form is
    // being set up.
    testsupport::LogCapture log;
    btns.clear();
    Build(3);
    EXPECT_TRUE(log.ErrorContains("four seat buttons are needed")) << (log.errors.empty() ? "" : log.errors.front());
    EXPECT_EQ(form->Button(3), nullptr);
}

}  // namespace
}  // namespace QV::Main::testing
