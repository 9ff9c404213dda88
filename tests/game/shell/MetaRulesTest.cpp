// The coin-economy rules without a scene: feedback message, coin-offer watch counting, sign-in day pictures
// and events, the wheel's draw table, angles and free spin.
#include "game/shell/MetaRules.h"

#include <array>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace QV::Main {
namespace {

TEST(MetaRules, FeedbackMessageListsTickedOptionsInOrderThenTheText) {
    struct Case {
        std::array<bool, 4> ticks;
        const char* typed;
        const char* message;
    };
    // Each ticked option brings its own trailing comma and the typed text comes last without one.
    // Ticks on A and C with "slow" give "OPTION_A,OPTION_C,slow", while D alone gives "OPTION_D,"
    // with the comma left at the end.
    const Case cases[] = {
        {{true, false, true, false}, "slow", "OPTION_A,OPTION_C,slow"},
        {{false, false, false, false}, "", ""},
        {{false, false, false, true}, "", "OPTION_D,"},
        {{true, true, true, true}, "", "OPTION_A,OPTION_B,OPTION_C,OPTION_D,"},
        {{false, false, false, false}, "just text", "just text"},
    };
    for (const Case& c : cases) EXPECT_EQ(MetaRules::FeedbackMessage(c.ticks, c.typed), c.message);
}

TEST(MetaRules, APackOfThreeAdvertsPaysOnEveryThirdAndCountsAgainFromZero) {
    int counter = 0;
    std::string texts;
    int pays = 0;
    for (int watch = 0; watch < 6; ++watch) {
        // CountWatch hands the new count back in its result, so the caller must store it before
        // the next watch. From 0 the stored values run 1, 2, 0, 1, 2, 0.
        const MetaRules::OfferWatch w = MetaRules::CountWatch(counter, 3);
        counter = w.counter;
        pays += w.pays ? 1 : 0;
        texts += MetaRules::OfferProgressText(counter, 3) + "|";
        // The watch index starts at 0, so the paying ones are 2 and 5.
        EXPECT_EQ(w.pays, watch % 3 == 2) << watch;
    }
    EXPECT_EQ(pays, 2);
    // The text is built after the new count is stored, so a paying watch reads 0/3 and never 3/3.
    // The leading spaces are part of the text.
    EXPECT_EQ(texts, "       1/3|       2/3|       0/3|       1/3|       2/3|       0/3|");
    EXPECT_EQ(MetaRules::OfferProgressText(0, 3), "       0/3");
}

TEST(MetaRules, PacksOfOneOrNoAdvertPayEveryTimeWithoutCounting) {
    // A need of 0 must not leave an offer that can never be reached; it behaves like a need of 1,
    // and the counter stays at 0.
    for (int adTimes : {0, 1}) {
        const MetaRules::OfferWatch w = MetaRules::CountWatch(0, adTimes);
        EXPECT_TRUE(w.pays);
        EXPECT_EQ(w.counter, 0);
    }
    // A counter already past the need (a smaller table after an update) pays at the next watch.
    EXPECT_TRUE(MetaRules::CountWatch(7, 3).pays);
}

TEST(MetaRules, OnlyPacks101To105HaveAProfileCounter) {
    // The index is the pack id less 101, giving 0 to 4. The ids on either side give -1, which a
    // caller must check before using the result as an index.
    EXPECT_EQ(MetaRules::ProfileCounterOf(101), 0);
    EXPECT_EQ(MetaRules::ProfileCounterOf(105), 4);
    EXPECT_EQ(MetaRules::ProfileCounterOf(100), -1);
    EXPECT_EQ(MetaRules::ProfileCounterOf(106), -1);
}

TEST(MetaRules, SignInEventsAndPicturesByDay) {
    const char* events[] = {"Main_Open_sign_one_click", "Main_Open_sign_two_click",
                            "Main_Open_sign_three_click", "Main_Open_sign_four_click",
                            "Main_Open_sign_five_click"};
    // Days count from 1 and the array from 0, hence day - 1. Days 0 and 6 below lie outside the
    // range and give an empty name.
    for (int day = 1; day <= 5; ++day) EXPECT_EQ(MetaRules::SignEventName(day), events[day - 1]);
    EXPECT_TRUE(MetaRules::SignEventName(0).empty());
    EXPECT_TRUE(MetaRules::SignEventName(6).empty());
    // The first three days share one set of pictures without a halo; days 4 and 5 have their own
    // backgrounds and a halo.
    for (int day : {1, 2, 3}) {
        const auto p = MetaRules::SignDayPictures(day);
        EXPECT_EQ(p.background, "Sign/ui_bg_qd_4");
        EXPECT_EQ(p.star, "Sign/ui_bg_qd_5");
        EXPECT_EQ(p.reward, "Sign/ui_bg_qd_6");
        EXPECT_FALSE(p.halo);
    }
    EXPECT_EQ(MetaRules::SignDayPictures(4).background, "Sign/ui_bg_qd_10");
    EXPECT_EQ(MetaRules::SignDayPictures(4).reward, "Sign/ui_bg_qd_9");
    EXPECT_TRUE(MetaRules::SignDayPictures(4).halo);
    EXPECT_EQ(MetaRules::SignDayPictures(5).background, "Sign/ui_bg_qd_13");
    EXPECT_EQ(MetaRules::SignDayPictures(5).star, "Sign/ui_bg_qd_15");
    EXPECT_TRUE(MetaRules::SignDayPictures(5).halo);
}

TEST(MetaRules, WheelDrawTableGivesRollSectorAndEndAngle) {
    struct Line {
        int first, last, rollId, sector;
        float endAngle;
    };
    // The ranges join without gaps and cover the draws 0 to 100, which makes 101 values. Testing
    // both ends of each range catches a boundary moved by one, such as draw 6 or 7 landing in the
    // wrong sector.
    const Line lines[] = {{0, 6, 8, 0, -337.5f},   {7, 11, 5, 3, -202.5f},  {12, 26, 7, 1, -292.5f},
                          {27, 31, 2, 6, -67.5f},  {32, 46, 1, 7, -22.5f},  {47, 66, 6, 2, -247.5f},
                          {67, 96, 3, 5, -112.5f}, {97, 100, 4, 4, -157.5f}};
    for (const Line& line : lines) {
        for (int r : {line.first, line.last}) {
            const int roll = MetaRules::WheelRollId(r);
            EXPECT_EQ(roll, line.rollId) << r;
            EXPECT_EQ(MetaRules::WheelSector(roll), line.sector) << r;
            EXPECT_FLOAT_EQ(MetaRules::WheelEndAngle(roll), line.endAngle) << r;
            // The body at 45 x sector + 22.5 degrees (mod 360) shows the sector under the pointer.
            EXPECT_FLOAT_EQ(std::fmod(MetaRules::WheelEndAngle(roll) + 720.0f, 360.0f),
                            45.0f * line.sector + 22.5f);
        }
    }
}

TEST(MetaRules, WheelFrequenciesBySeedFollowTheTableNotTheProbabilityColumn) {
    engine::RandomStream stream(2026);
    std::map<int, int> hits;
    // 400 spins for each of the 101 draw values make every expected count a multiple of 400.
    const int spins = 101 * 400;
    for (int i = 0; i < spins; ++i)
        ++hits[MetaRules::WheelSector(MetaRules::WheelRollId(stream.Range(0, MetaRules::kWheelDrawValues)))];
    const std::map<int, int> chancesOf101 = {{0, 7},  {3, 5},  {1, 15}, {6, 5},
                                             {7, 15}, {2, 20}, {5, 30}, {4, 4}};
    for (const auto& [sector, chance] : chancesOf101) {
        const double expected = spins * chance / 101.0;
        // Sector 4 expects 40400 x 4 / 101 = 1600 hits with a tolerance of 148, so losing one of
        // its four values, about 400 hits, would fail. A sector that was never drawn reads as 0
        // from the map and fails too.
        EXPECT_NEAR(hits[sector], expected, expected * 0.08 + 20) << "sector " << sector;
    }
    // The same seed draws the same results.
    engine::RandomStream again(2026);
    engine::RandomStream first(2026);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(again.Range(0, 101), first.Range(0, 101));
}

TEST(MetaRules, SlowDownStartsFromTheBodysAngleAndMovesClockwiseOntoTheEnd) {
    // The start is brought into 0 to 360 while the end angles in the table are all negative, so
    // the way to the end always runs downwards, which is clockwise.
    EXPECT_FLOAT_EQ(MetaRules::WheelSlowDownStart(123.0f), 123.0f);
    EXPECT_FLOAT_EQ(MetaRules::WheelSlowDownStart(-30.0f), 330.0f);
    EXPECT_FLOAT_EQ(MetaRules::WheelSlowDownStart(725.0f), 5.0f);
    float angle = MetaRules::WheelSlowDownStart(10.0f);
    const float end = MetaRules::WheelEndAngle(8);
    float last = angle;
    int steps = 0;
    // From 10 to -337.5 the wheel turns 347.5 degrees. The cap of 10000 ends the loop if the steps
    // stop making progress; the check below allows fewer than 600 steps, or ten seconds at 60
    // frames a second.
    while (std::abs(angle - end) > 1.0f && steps < 10000) {
        angle = MetaRules::WheelSlowDownStep(angle, end, 1.0f / 60.0f, 2.0f);
        EXPECT_LE(angle, last);  // clockwise only
        last = angle;
        ++steps;
    }
    EXPECT_LT(steps, 600);
    // A long frame never overshoots.
    EXPECT_FLOAT_EQ(MetaRules::WheelSlowDownStep(100.0f, -22.5f, 5.0f, 2.0f), -22.5f);
}

TEST(MetaRules, AFreeSpinADayByFullDate) {
    const QVDateTime dec5 = *QVDateTime::FromParts(2026, 12, 5, 10);
    const QVDateTime dec5late = *QVDateTime::FromParts(2026, 12, 5, 23, 59);
    const QVDateTime jan5 = *QVDateTime::FromParts(2027, 1, 5, 10);
    const QVDateTime dec6 = *QVDateTime::FromParts(2026, 12, 6, 0, 1);
    // The stamp is year x 10000 + month x 100 + day, so stamps compare in date order as plain
    // integers.
    EXPECT_EQ(MetaRules::WheelDateStamp(dec5), 20261205);
    EXPECT_TRUE(MetaRules::WheelSpinIsFree(-1, dec5));
    const int stored = MetaRules::WheelDateStamp(dec5);
    // The hour plays no part: 23:59 on the same date is still used up, and one minute past
    // midnight is free again.
    EXPECT_FALSE(MetaRules::WheelSpinIsFree(stored, dec5late));
    EXPECT_TRUE(MetaRules::WheelSpinIsFree(stored, dec6));
    // The same day of the month a month later is another day.
    EXPECT_TRUE(MetaRules::WheelSpinIsFree(stored, jan5));
}

TEST(MetaRules, AWheelStampInTheFutureOrNamingNoDateCountsAsToday) {
    const QVDateTime dec5 = *QVDateTime::FromParts(2026, 12, 5, 10);
    struct Case {
        int stored;
        bool free;
    };
    // A spin is free only for the never-spun value or a real date before today. Month 13 and 30
    // February are smaller or larger numbers than today's stamp, but they name no date and so are
    // refused whatever their size.
    for (const Case c : {Case{MetaRules::kWheelNeverSpun, true}, Case{20261204, true}, Case{20261205, false},
                         Case{20261206, false}, Case{20301205, false},
                         Case{5, false},  // a day of the month, as an older form stored it
                         Case{0, false}, Case{-7, false}, Case{20261340, false}, Case{20260230, false}}) {
        EXPECT_EQ(MetaRules::WheelSpinIsFree(c.stored, dec5), c.free) << c.stored;
    }
    // 2028 is a leap year and 2027 is not, so the check has to know the calendar and not just a
    // limit of 31 days.
    EXPECT_TRUE(MetaRules::WheelStampIsDate(20280229));
    EXPECT_FALSE(MetaRules::WheelStampIsDate(20270229));
}

}  // namespace
}  // namespace QV::Main
