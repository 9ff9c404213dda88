// The fixture of a test in the window: skipped without a display, the X and GL client libraries' own
// allocations kept out of the leak check; for a game, the wait for a match's countdown, a mouse drag of a
// stick and the wait for the end form.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/math/Vector2.h"
#include "framework/core/UIFormId.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/window/WindowSession.h"

namespace windowtest {

// True when an X display is named.
inline bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set";
#if defined(__SANITIZE_ADDRESS__)
        // The X11, GL and D-Bus client libraries keep allocations past SDL's shutdown; they are not ours.
        disabler_ = std::make_unique<__lsan::ScopedDisabler>();
#endif
    }
    // Frames until the countdown is over and the match has started.
    template <class Mgr>
    static bool PastCountdown(WindowSession& w, Mgr& mgr) {
        for (int i = 0; i < 60 * 60 && !mgr.HaveStartGame(); ++i) w.Frame();
        w.Frames(10);
        return mgr.HaveStartGame() && QV::Main::GameRuningTimeData_Russian::Instance().IsInGame();
    }
    // The mouse presses at a stick's centre, drags it by the offset (screen pixels) and holds for frames, then
    // lets go; false when an event never came through.
    static bool Drag(WindowSession& w, engine::Vector2 at, engine::Vector2 by, int frames) {
        if (!w.MoveTo(at) || !w.Press()) return false;
        w.Frames(2);
        if (!w.MoveTo({at.x + by.x, at.y + by.y})) return false;
        w.Frames(frames);
        const bool up = w.Release();
        w.Frames(2);
        return up;
    }
    // Frames until the end form opens, at most frames; whether it did.
    static bool ReachEnd(WindowSession& w, int frames) {
        constexpr int kEndForm = static_cast<int>(QV::Main::UIFormId::GameEndForm);
        for (int i = 0; i < frames && w.Form(kEndForm) == nullptr; ++i) w.Frame();
        return w.Form(kEndForm) != nullptr;
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    std::unique_ptr<__lsan::ScopedDisabler> disabler_;
#endif
};

}  // namespace windowtest
