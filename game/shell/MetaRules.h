// Rules of the coin-economy screens kept apart from their widgets: the feedback message, the coin offers'
// watch counting, the sign-in day pictures and events, and the prize wheel's draw, angles and free spin.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/core/QVDateTime.h"

namespace QV::Main::MetaRules {

// Feedback: "OPTION_A," ... for each ticked option in order A to D, then the typed text.
std::string FeedbackMessage(const std::array<bool, 4>& ticks, std::string_view typed);

// Coin offers: the button's progress text, seven spaces then "watched/needed".
std::string OfferProgressText(int watched, int adTimes);
// One watched advert of a pack: the counter afterwards and whether the pack pays now. Packs needing fewer
// than two adverts pay every time and never count.
struct OfferWatch {
    int counter = 0;
    bool pays = false;
};
OfferWatch CountWatch(int counterBefore, int adTimes);
// The profile's counter of a pack row (ids 101 to 105 have one); -1 for any other id.
int ProfileCounterOf(int packId);

// Sign-in: the game event of a claim on that day during the first cycle; empty outside days 1 to 5.
std::string_view SignEventName(int day);
struct DayPictures {
    std::string_view background;
    std::string_view star;
    std::string_view reward;
    bool halo = false;
};
// The "Sign/..." pictures of a day 1 to 5; days 1 to 3 share theirs.
DayPictures SignDayPictures(int day);

// Prize wheel. The draw r in 0..100 gives the roll 1 to 8; its sector is 8 - roll.
constexpr int kWheelDrawValues = 101;
int WheelRollId(int r);
int WheelSector(int rollId);
// The wheel body's final angle: -45 x roll + 22.5 degrees.
float WheelEndAngle(int rollId);
// Where the slow-down starts: the body's own angle about z in [0, 360), so the wheel never snaps.
float WheelSlowDownStart(float bodyAngleZ);
// One slow-down step towards the end angle at rate k per second.
float WheelSlowDownStep(float angle, float endAngle, float dt, float k);
// The stored form of a spin's date: yyyymmdd, so the same day of another month is another day.
int WheelDateStamp(const QVDateTime& localNow);
// The stamp kept when no spin has finished yet.
constexpr int kWheelNeverSpun = -1;
// Whether a stored stamp names a real calendar date.
bool WheelStampIsDate(int storedStamp);
// The next spin is free only when the last one finished on an earlier date; a stamp in the future or one
// that names no date counts as today, so moving the clock or damaging the save grants nothing.
bool WheelSpinIsFree(int storedStamp, const QVDateTime& localNow);

}  // namespace QV::Main::MetaRules
