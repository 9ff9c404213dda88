// Fixture for hit-shape tests: a 600x600 logging button "Below" at the centre of a reference canvas, and taps
// that report which object's click they reached.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/Headless.h"

namespace taptest {

// Screen pixel of a canvas point given from the canvas centre (1280x720 reference screen).
inline engine::Vector2 Px(float x, float y) {
    return {640.0f + x, 360.0f + y};
}

class TapScene : public ::testing::Test {
protected:
    testsupport::Headless h;
    engine::Canvas* canvas = uitest::MakeCanvas();
    std::vector<std::string> log;

    void SetUp() override {
        uitest::MakeImage("Below", &canvas->transform(), {}, {600, 600})
            ->gameObject()
            .AddComponent<uitest::EventLog>(&log);
    }
    // A centred 200x200 rect named name, logging its own events when asked.
    engine::RectTransform* Rect(const std::string& name, bool logs) {
        engine::RectTransform* r = uitest::MakeRect(name, &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                    {0.5f, 0.5f}, {}, {200, 200});
        if (logs) r->gameObject().AddComponent<uitest::EventLog>(&log);
        return r;
    }
    // The name of the object whose click a tap at the canvas point reached ("" for none).
    std::string Clicked(engine::Vector2 point) {
        log.clear();
        h.Tap(Px(point.x, point.y));
        for (const std::string& e : log) {
            if (e.rfind("click:", 0) == 0) return e.substr(6, e.find('#') - 6);
        }
        return "";
    }

    struct Case {
        const char* what;
        engine::Vector2 point;
        const char* clicked;
    };
    void ExpectClicks(std::initializer_list<Case> cases) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            EXPECT_EQ(Clicked(k.point), k.clicked);
        }
    }
};

}  // namespace taptest
