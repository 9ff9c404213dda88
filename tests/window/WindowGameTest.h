// The fixture of a game played in the window: skipped without a display, the X and GL client libraries' own
// allocations kept out of the leak check, and the wait for a match's countdown.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/window/WindowSession.h"

namespace windowtest {

class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "DISPLAY is not set";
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

private:
#if defined(__SANITIZE_ADDRESS__)
    std::unique_ptr<__lsan::ScopedDisabler> disabler_;
#endif
};

}  // namespace windowtest
