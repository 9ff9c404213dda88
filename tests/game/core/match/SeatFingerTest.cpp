// Seat fingers: down and drag carry the newest point, up lifts once, a quick tap within one step both places
// and lifts, and a seat outside the four reads as idle.
#include <gtest/gtest.h>

#include "game/core/match/SeatFinger.h"

namespace QV::Main::testing {
namespace {

using engine::Vector2;

// One SeatInputs runs through all the rows, so their order matters: the lift in "up" needs the
// finger that "down" placed, and "held still" shows that a resting finger gives no point in a step
// without a new write.
TEST(SeatFinger, DownDragAndUpReadAsPointsAndOneLift) {
    SeatInputs inputs;
    struct Step {
        const char* what;
        void (*write)(SeatInputs&);
        std::optional<Vector2> at;
        bool lifted;
    };
    const Step steps[] = {
        {"nothing", [](SeatInputs&) {}, std::nullopt, false},
        {"down", [](SeatInputs& in) { seatfinger::Down(in, 1, {1.0f, 2.0f}); }, Vector2{1.0f, 2.0f}, false},
        {"held still", [](SeatInputs&) {}, std::nullopt, false},
        {"two drags, the newest counts",
         [](SeatInputs& in) {
             seatfinger::Down(in, 1, {2.0f, 2.0f});
             seatfinger::Down(in, 1, {3.0f, 1.0f});
         },
         Vector2{3.0f, 1.0f}, false},
        {"up", [](SeatInputs& in) { seatfinger::Up(in, 1); }, std::nullopt, true},
        {"after the lift", [](SeatInputs&) {}, std::nullopt, false},
        {"a tap within one step",
         [](SeatInputs& in) {
             seatfinger::Down(in, 1, {-1.0f, 0.5f});
             seatfinger::Up(in, 1);
         },
         Vector2{-1.0f, 0.5f}, true},
        {"up and down again within one step",
         [](SeatInputs& in) {
             seatfinger::Down(in, 1, {0.0f, 0.0f});
             // Ending the step here makes the first touch old, so the lift and the new touch share
             // the next step. The later down wins: the reading has the point (4, 4) and no lift.
             in.EndStep();
             seatfinger::Up(in, 1);
             seatfinger::Down(in, 1, {4.0f, 4.0f});
         },
         Vector2{4.0f, 4.0f}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.write(inputs);
        const FingerReading r = seatfinger::Read(inputs.Of(1));
        EXPECT_EQ(r.at.has_value(), s.at.has_value());
        // A mismatch in presence is already reported above; this guard keeps an empty optional
        // from being read.
        if (r.at && s.at) {
            EXPECT_EQ(*r.at, *s.at);
        }
        EXPECT_EQ(r.lifted, s.lifted);
        EXPECT_FALSE(seatfinger::Read(inputs.Of(0)).at.has_value()) << "another seat is untouched";
        // Closing the step drops its point and its lift, which is why "after the lift" reads idle.
        inputs.EndStep();
    }
    // Both the write and the read have to bear a seat with no slot.
    seatfinger::Down(inputs, 7, {1.0f, 1.0f});
    EXPECT_FALSE(seatfinger::Read(inputs.Of(7)).at.has_value());
}

}  // namespace
}  // namespace QV::Main::testing
