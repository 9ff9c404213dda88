// Sign-in calendar: first start, one claim per local day, the five-day cycle across month and year ends,
// missed days, and bad tables and stored texts.
#include "game/core/services/SignManager_Russian.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "framework/core/SettingObjectStore.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

// Runs the sign-in singleton on a clock the test controls. The clock function reads the member now
// on each call, so changing now moves the service to another day without a restart. SetUp stops
// short of Init, letting a test prepare stored values before they are read.
class SignTest : public ::testing::Test {
protected:
    void SetUp() override {
        SignManager_Russian::SetLocalClock([this] { return now; });
        ASSERT_TRUE(scope.LoadAssetTable<QVSignInfo>());
        Sign().ResetState();
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture, so it must be removed before the
        // fixture is destroyed.
        SignManager_Russian::SetLocalClock({});
        Sign().ResetState();
    }
    static SignManager_Russian& Sign() { return SignManager_Russian::Instance(); }
    // The date must be a real one, since the result of FromParts is dereferenced without a check.
    void At(int year, int month, int day, int hour = 12, int minute = 0) {
        now = *QVDateTime::FromParts(year, month, day, hour, minute);
    }
    // Claims today when offered; whether it was.
    bool ClaimIfOffered() {
        if (!Sign().CanDoSign()) return false;
        Sign().DoSign();
        return true;
    }

    QVDateTime now = *QVDateTime::FromParts(2026, 12, 20, 12);
    GameCoreScope scope{"sign"};
};

TEST_F(SignTest, FirstStartOffersDayOneOfCycleOne) {
    ASSERT_TRUE(Sign().Init());
    // The default of 0 tells a stored 1 from a missing key, so this shows that Init saved its
    // starting values.
    EXPECT_EQ(scope.setting->GetInt("currentSignDayKey", 0), 1);
    EXPECT_EQ(scope.setting->GetInt("signCycleNumKey", 0), 1);
    EXPECT_EQ(nlohmann::json::parse(scope.setting->GetString("signStatesKey")),
              nlohmann::json::parse(R"({"1":false,"2":false,"3":false,"4":false,"5":false})"));
    EXPECT_TRUE(Sign().CanDoSign());
    EXPECT_FALSE(Sign().GetLastSignTime().has_value());
    EXPECT_EQ(Sign().GetCurrentSignInfo()->Id(), 1);
    EXPECT_FALSE(Sign().CurrentDayIsGet());
}

// Only the calendar day counts, not the hours between claims: after one at 23:59 the next is on
// offer a minute later, at 00:00.
TEST_F(SignTest, OneClaimPerLocalCalendarDay) {
    ASSERT_TRUE(Sign().Init());
    At(2026, 12, 20, 23, 59);
    Sign().DoSign();
    EXPECT_TRUE(Sign().CurrentDayIsGet());
    // The stamp is stored as local time, year first and to the second; the stored texts used
    // further down follow the same form.
    EXPECT_EQ(scope.setting->GetString("lastSignTimeKey"), "2026-12-20 23:59:00");
    EXPECT_FALSE(Sign().CanDoSign());
    At(2026, 12, 21, 0, 0);
    EXPECT_TRUE(Sign().CanDoSign());
}

// The date of the first claim; the other four follow on the next days. From 27 February 2028 they
// fall on the 28th, the 29th, 1 March and 2 March.
struct CycleCase {
    const char* name;
    int year, month, day;
};

class SignCycleTest : public SignTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(SignCycleTest, FiveDailyClaimsCloseTheCycleAcrossCalendarEnds) {
    const CycleCase c = GetParam();
    ASSERT_TRUE(Sign().Init());
    QVDateTime day = *QVDateTime::FromParts(c.year, c.month, c.day, 9);
    for (int claim = 1; claim <= 5; ++claim) {
        now = day;
        EXPECT_EQ(Sign().CurrentSignDay(), claim);
        EXPECT_EQ(Sign().GetCurrentSignInfo()->Id(), claim);
        ASSERT_TRUE(ClaimIfOffered()) << "claim " << claim;
        // A second try on the same day must change nothing, or the next round would find the wrong
        // day number.
        EXPECT_FALSE(ClaimIfOffered()) << "second claim the same day";
        // The fifth claim closes the cycle and clears the marks, so there is none left to check
        // after it.
        if (claim < 5) {
            EXPECT_TRUE(Sign().GetIsSign(claim));
        }
        // Adds exactly one day, so that each claim is made at 9:00 and the date type handles the
        // month and year ends.
        day = day.AddTicks(QVDateTime::TicksPerDay);
    }
    // After the fifth claim the day returns to 1 and the cycle number rises from 1 to 2, in memory
    // and in the store.
    EXPECT_EQ(Sign().CurrentSignDay(), 1);
    EXPECT_EQ(Sign().SignCycleNum(), 2);
    EXPECT_EQ(scope.setting->GetInt("signCycleNumKey", 0), 2);
    for (int d = 1; d <= 5; ++d) EXPECT_FALSE(Sign().GetIsSign(d)) << d;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SignCycleTest,
                         ::testing::Values(CycleCase{"MidMonth", 2026, 6, 10},
                                           CycleCase{"MonthEnd", 2027, 1, 29},
                                           CycleCase{"LeapFebruary", 2028, 2, 27},
                                           CycleCase{"YearEnd", 2026, 12, 29}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignTest, MissedDaysDoNotBreakTheCycle) {
    ASSERT_TRUE(Sign().Init());
    At(2026, 12, 1);
    Sign().DoSign();
    At(2026, 12, 2);
    Sign().DoSign();
    At(2026, 12, 9);
    ASSERT_TRUE(Sign().CanDoSign());
    // Two claims were made, so day 3 is next although a week went by. Progress counts claims, not
    // dates.
    EXPECT_EQ(Sign().CurrentSignDay(), 3);
    // Rows count from zero, so index 2 holds the reward of day 3.
    EXPECT_EQ(Sign().GetCurrentSignInfo()->RewardNum, GameDataTables::Rows<QVSignInfo>()[2]->RewardNum);
}

TEST_F(SignTest, StateIsReadBackOnTheNextStart) {
    ASSERT_TRUE(Sign().Init());
    Sign().DoSign();
    // Stands in for a restart: memory is emptied and Init reads the store again, while the clock
    // stays on the same day.
    Sign().ResetState();
    ASSERT_TRUE(Sign().Init());
    EXPECT_EQ(Sign().CurrentSignDay(), 2);
    EXPECT_TRUE(Sign().GetIsSign(1));
    EXPECT_FALSE(Sign().CanDoSign());
}

// A stamp ahead of the clock blocks claims until its own day is over: from 20 December, one on the
// 25th allows a claim on the 26th, six days later. An unreadable stamp counts as today, so the
// wait is one day. Day 3 and its marks survive in both cases.
TEST_F(SignTest, AClaimStampedInTheFutureOrUnreadableCountsAsTodayAndKeepsTheCycle) {
    struct Case {
        const char* stored;
        bool unreadable;
        int offeredAgainAfterDays;
    };
    for (const Case c : {Case{"2026-12-25 08:00:00", false, 6}, Case{"2026-12-21 00:00:00", false, 2},
                         Case{"12/18/2026 2:53:14 AM", true, 1}, Case{"yesterday", true, 1}, Case{"", true, 1}}) {
        SCOPED_TRACE(c.stored);
        testsupport::LogCapture log;
        // The stored values are written between ResetState and Init, because Init is what reads
        // them.
        Sign().ResetState();
        At(2026, 12, 20);
        scope.setting->SetInt("currentSignDayKey", 3);
        scope.setting->SetString("signStatesKey", R"({"1":true,"2":true,"3":false,"4":false,"5":false})");
        scope.setting->SetString("lastSignTimeKey", c.stored);
        const std::string backup = SettingObjectStore::BackupPath(*scope.setting, "lastSignTimeKey");
        ASSERT_TRUE(Sign().Init());
        EXPECT_FALSE(Sign().CanDoSign());
        // An error is expected only for unreadable text; a future stamp is readable and raises
        // none.
        EXPECT_EQ(log.ErrorContains("lastSignTimeKey"), c.unreadable);
        // The unreadable text is kept aside; the rest of the save is untouched.
        EXPECT_EQ(std::filesystem::exists(backup), c.unreadable);
        EXPECT_EQ(Sign().CurrentSignDay(), 3);
        EXPECT_TRUE(Sign().GetIsSign(2));
        // Walks through the days before the expected one, so a claim offered too early fails as
        // well as one offered too late.
        for (int day = 1; day < c.offeredAgainAfterDays; ++day) {
            At(2026, 12, 20 + day);
            EXPECT_FALSE(Sign().CanDoSign()) << "day +" << day;
        }
        At(2026, 12, 20 + c.offeredAgainAfterDays);
        EXPECT_TRUE(Sign().CanDoSign());
        // The path is the same for each case, so a leftover copy would spoil the check in the next
        // one. Removing a file that doesn't exist is no error.
        std::filesystem::remove(backup);
    }
}

TEST_F(SignTest, UnreadableMarksAndDaysFallBackToTheStartOfACycle) {
    testsupport::LogCapture log;
    // One good mark, one key that is no day and one value that is no boolean. Only the first is
    // taken over.
    scope.setting->SetString("signStatesKey", R"({"1":true,"x":true,"2":"yes"})");
    scope.setting->SetInt("currentSignDayKey", 9);
    ASSERT_TRUE(Sign().Init());
    EXPECT_TRUE(Sign().GetIsSign(1));
    EXPECT_FALSE(Sign().GetIsSign(2));
    // 9 lies outside the five days, so the calendar starts again at day 1.
    EXPECT_EQ(Sign().CurrentSignDay(), 1);
    // The odd key is dropped and the days without a mark are filled in, giving exactly five.
    EXPECT_EQ(Sign().signStates.size(), 5u);
}

TEST_F(SignTest, ATableOfFewerThanFiveDaysIsRefused) {
    testsupport::LogCapture log;
    // Replaces the table loaded by SetUp with one of two days, while a cycle needs five.
    scope.MakeTable<QVSignInfo>("\t1\t\t1\t50\t0\t0\n\t2\t\t1\t60\t0\t0\n");
    EXPECT_FALSE(Sign().Init());
    EXPECT_TRUE(log.ErrorContains("SignInfo has 2 rows"));
    EXPECT_FALSE(Sign().CanDoSign());
    EXPECT_EQ(Sign().GetCurrentSignInfo(), nullptr);
    // After a refused Init a claim does nothing: no stamp is written that could block a later day.
    Sign().DoSign();
    EXPECT_FALSE(scope.setting->HasSetting("lastSignTimeKey"));
}

}  // namespace
}  // namespace QV::Main
