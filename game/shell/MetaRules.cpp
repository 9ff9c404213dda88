// Coin-economy rules.
#include "game/shell/MetaRules.h"

#include <algorithm>
#include <cmath>

namespace QV::Main::MetaRules {

// Plain calculations that depend only on their arguments, so callers keep the counters and date
// stamps themselves. For the wheel, WheelRollId turns a draw into a roll, and both the sector and
// the end angle come from that roll, which keeps prize and picture together.
std::string FeedbackMessage(const std::array<bool, 4>& ticks, std::string_view typed) {
    static constexpr std::array<std::string_view, 4> kOptionNames{"OPTION_A,", "OPTION_B,", "OPTION_C,",
                                                                  "OPTION_D,"};
    std::string message;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i]) message += kOptionNames[i];
    }
    message += typed;
    return message;
}

std::string OfferProgressText(int watched, int adTimes) {
    return "       " + std::to_string(watched) + "/" + std::to_string(adTimes);
}

OfferWatch CountWatch(int counterBefore, int adTimes) {
    if (adTimes < 2) return {counterBefore, true};
    // A negative counter counts as zero. With adTimes 3, counters 0, 1 and 2 give 1, 2 and then 0
    // with payment.
    const int counter = std::max(counterBefore, 0) + 1;
    if (counter >= adTimes) return {0, true};
    return {counter, false};
}

int ProfileCounterOf(int packId) {
    return packId >= 101 && packId <= 105 ? packId - 101 : -1;
}

std::string_view SignEventName(int day) {
    switch (day) {
        case 1:
            return "Main_Open_sign_one_click";
        case 2:
            return "Main_Open_sign_two_click";
        case 3:
            return "Main_Open_sign_three_click";
        case 4:
            return "Main_Open_sign_four_click";
        case 5:
            return "Main_Open_sign_five_click";
        default:
            return {};
    }
}

DayPictures SignDayPictures(int day) {
    if (day == 4) return {"Sign/ui_bg_qd_10", "Sign/ui_bg_qd_12", "Sign/ui_bg_qd_9", true};
    if (day == 5) return {"Sign/ui_bg_qd_13", "Sign/ui_bg_qd_15", "Sign/ui_bg_qd_9", true};
    return {"Sign/ui_bg_qd_4", "Sign/ui_bg_qd_5", "Sign/ui_bg_qd_6", false};
}

int WheelRollId(int r) {
    struct Line {
        int last;
        int rollId;
    };
    static constexpr std::array<Line, 8> kLines{
        {{6, 8}, {11, 5}, {26, 7}, {31, 2}, {46, 1}, {66, 6}, {96, 3}, {100, 4}}};
    // Bounds are inclusive: 6 gives roll 8 and 7 gives roll 5. Draws above 100 end on the last
    // line's roll 4.
    for (const Line& line : kLines) {
        if (r <= line.last) return line.rollId;
    }
    return kLines.back().rollId;
}

int WheelSector(int rollId) {
    return 8 - rollId;
}

float WheelEndAngle(int rollId) {
    return -45.0f * static_cast<float>(rollId) + 22.5f;
}

// std::fmod keeps the sign, so -90 becomes 270. As rolls 1 to 8 end between -22.5 and -337.5, the
// wheel always turns towards smaller angles.
float WheelSlowDownStart(float bodyAngleZ) {
    float a = std::fmod(bodyAngleZ, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

float WheelSlowDownStep(float angle, float endAngle, float dt, float k) {
    // The clamp stops a long frame from overshooting the end angle.
    return angle + (endAngle - angle) * std::clamp(dt * k, 0.0f, 1.0f);
}

int WheelDateStamp(const QVDateTime& localNow) {
    return localNow.Year() * 10000 + localNow.Month() * 100 + localNow.Day();
}

bool WheelStampIsDate(int storedStamp) {
    if (storedStamp < 10000101) return false;
    return QVDateTime::FromParts(storedStamp / 10000, storedStamp / 100 % 100, storedStamp % 100).has_value();
}

bool WheelSpinIsFree(int storedStamp, const QVDateTime& localNow) {
    if (storedStamp == kWheelNeverSpun) return true;
    // Year-first stamps sort by date, so a plain comparison is enough.
    return WheelStampIsDate(storedStamp) && storedStamp < WheelDateStamp(localNow);
}

}  // namespace QV::Main::MetaRules
