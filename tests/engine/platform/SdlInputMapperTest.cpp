/*
 * Feeds hand-built SDL events to the mapper and reads the outcome from the engine's input state or
 * the application. Pointer positions pass from window pixels through the letterbox layout to
 * screen coordinates with y up. Touches, keys and text are queued by the mapper and seen after the
 * next frame, so tests handle events first and then run a frame. Window events act on the
 * application directly, with no frame needed.
 */
#include "engine/platform/SdlInputMapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

// SDL_Event is a union, so motion and button events must fill their own member. The last argument
// is the device id, which lets a test pose as the mouse that SDL synthesizes from touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class SdlInputMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 1600x1000 window holds the 1280x720 screen scaled 1.25 with 50 px bars above and below.
        mapper.SetLayout(Rect(0, 50, 1600, 900), 1280, 720, 1600, 1000);
    }
    testsupport::Headless h;
    SdlInputMapper mapper;
};

TEST_F(SdlInputMapperTest, WindowPixelsMapThroughTheLetterboxWithYUp) {
    EXPECT_EQ(mapper.WindowToScreen({0, 950}), Vector2(0, 0));
    EXPECT_EQ(mapper.WindowToScreen({1600, 50}), Vector2(1280, 720));
    // From x 800 / 1.25 = 640. For y, take off the 50 px bar: 450 / 1.25 = 360 from the top, which
    // flipped is 720 - 360 = 360.
    EXPECT_EQ(mapper.WindowToScreen({800, 500}), Vector2(640, 360));
}

TEST_F(SdlInputMapperTest, MouseIsFingerZero) {
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 800, 500), h.App());
    h.Frame();
    const Touch* t = Input::Current().FindTouch(0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, Vector2(640, 360));
    mapper.Handle(Mouse(SDL_MOUSEMOTION, 900, 500), h.App());
    h.Frame();
    // The pointer is still down from the press above, so the same motion event that is ignored
    // further below counts as a move here.
    EXPECT_EQ(Input::Current().FindTouch(0)->phase, TouchPhase::Moved);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONUP, 900, 500), h.App());
    h.Frame();
    EXPECT_EQ(Input::Current().FindTouch(0)->phase, TouchPhase::Ended);
    // Motion without a button held is not a touch.
    mapper.Handle(Mouse(SDL_MOUSEMOTION, 10, 10), h.App());
    h.Frame();
    EXPECT_EQ(Input::Current().TouchCount(), 0);
}

TEST_F(SdlInputMapperTest, EachSdlFingerIsItsOwnTouchAndSyntheticMouseIsDropped) {
    Input::Current().SetMultiTouchEnabled(true);
    EXPECT_TRUE(mapper.Handle(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f), h.App()));
    EXPECT_TRUE(mapper.Handle(Finger(SDL_FINGERDOWN, 2002, 0.75f, 0.5f), h.App()));
    // SDL can report a touch a second time as a mouse event. Taking it would add a third pointer
    // for the same finger, so the mapper returns false.
    EXPECT_FALSE(mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 400, 500, SDL_TOUCH_MOUSEID), h.App()));
    h.Frame();
    ASSERT_EQ(Input::Current().TouchCount(), 2);
    // 0.25 of the 1600 px window is 400, and 400 / 1.25 = 320. Touch ids are small numbers
    // starting at 1, unrelated to SDL's finger ids, since 0 belongs to the mouse.
    EXPECT_EQ(Input::Current().FindTouch(1)->position, Vector2(320, 360));
    EXPECT_EQ(Input::Current().FindTouch(2)->position, Vector2(960, 360));
    EXPECT_EQ(Input::Current().FindTouch(0), nullptr);
    mapper.Handle(Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f), h.App());
    h.Frame();
    // The first frame reports the touch as ended and this one drops it, so the Began below can
    // only come from the new finger.
    h.Frame();
    // A new finger takes the freed id.
    mapper.Handle(Finger(SDL_FINGERDOWN, 3003, 0.5f, 0.5f), h.App());
    h.Frame();
    ASSERT_TRUE(Input::Current().FindTouch(1));
    EXPECT_EQ(Input::Current().FindTouch(1)->phase, TouchPhase::Began);
    // Finger 2002 was not lifted, so it still counts beside the new one.
    EXPECT_EQ(mapper.ActivePointers(), 2);
}

TEST_F(SdlInputMapperTest, FocusPausesAndCloseQuits) {
    int pauses = 0, resumes = 0;
    h.App().onPause.Add([&](bool p) { (p ? pauses : resumes)++; });
    mapper.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST), h.App());
    mapper.Handle(Window(SDL_WINDOWEVENT_MINIMIZED), h.App());  // already paused: no second call
    EXPECT_TRUE(h.App().IsPaused());
    // Losing focus and minimizing led to one pause, so the first event of the way back already
    // resumes and the second changes nothing.
    mapper.Handle(Window(SDL_WINDOWEVENT_RESTORED), h.App());
    mapper.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED), h.App());
    EXPECT_FALSE(h.App().IsPaused());
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(h.App().QuitRequested());
    mapper.Handle(Window(SDL_WINDOWEVENT_CLOSE), h.App());
    EXPECT_TRUE(h.App().QuitRequested());
}

TEST_F(SdlInputMapperTest, KeysIgnoreRepeats) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_SPACE;
    mapper.Handle(down, h.App());
    h.Frame();
    EXPECT_TRUE(Input::Current().GetKeyDown(SDLK_SPACE));
    // While a key is held the system sends further key-down events marked as repeats. These must
    // not look like a new press, though the key still counts as held.
    down.key.repeat = 1;
    mapper.Handle(down, h.App());
    h.Frame();
    EXPECT_FALSE(Input::Current().GetKeyDown(SDLK_SPACE));
    EXPECT_TRUE(Input::Current().GetKey(SDLK_SPACE));
}

TEST_F(SdlInputMapperTest, KeysBecomeOurCodesAndTextGoesThroughInput) {
    // Letters keep their character value, special keys get the engine's own codes, and a key
    // without a counterpart, such as F5, becomes None.
    const struct {
        SDL_Keycode sdl;
        int ours;
    } keys[] = {{SDLK_BACKSPACE, engine::KeyCode::Backspace}, {SDLK_RETURN, engine::KeyCode::Return},
                {SDLK_KP_ENTER, engine::KeyCode::KeypadEnter}, {SDLK_ESCAPE, engine::KeyCode::Escape},
                {SDLK_LEFT, engine::KeyCode::LeftArrow},       {SDLK_a, 'a'},
                {SDLK_F5, engine::KeyCode::None}};
    for (const auto& k : keys) EXPECT_EQ(engine::SdlInputMapper::ToKeyCode(k.sdl), k.ours) << k.sdl;

    std::vector<engine::InputEvent> recorded;
    // The recorder holds a reference to the local vector, so it has to be removed before this test
    // returns.
    Input::Current().SetRecorder([&](int, const std::vector<engine::InputEvent>& events) {
        recorded.insert(recorded.end(), events.begin(), events.end());
    });
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_KP_ENTER;
    mapper.Handle(down, h.App());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Includes a non-ASCII character to show that multi-byte UTF-8 text comes through byte for
    // byte.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "h\xC3\xA9");
    mapper.Handle(text, h.App());
    h.Frame();
    EXPECT_TRUE(Input::Current().GetKeyDown(engine::KeyCode::KeypadEnter));
    EXPECT_EQ(Input::Current().InputString(), "h\xC3\xA9");
    // One key press and one text event, in the order they were handled, which is why the text is
    // looked up at index 1.
    ASSERT_EQ(recorded.size(), 2u) << "text is recorded like touches and keys";
    EXPECT_EQ(recorded[1].kind, engine::InputEvent::Kind::Text);
    EXPECT_EQ(recorded[1].text, "h\xC3\xA9");
    h.Frame();
    EXPECT_EQ(Input::Current().InputString(), "") << "text lasts one frame";
    // Clears the callback while the vector it writes to still exists.
    Input::Current().SetRecorder(nullptr);
}

}  // namespace
