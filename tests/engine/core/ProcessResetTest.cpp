// Process-wide resets: registered once per key, run newest first, forgotten after a run.
#include "engine/core/ProcessReset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ProcessReset;

TEST(ProcessResetTest, RunsEachRegisteredResetOnceNewestFirst) {
    // Runs off anything registered earlier in the process, so the counts below start from zero.
    ProcessReset::RunAll();
    // Only the addresses matter: they are the keys, and being static they stay distinct for the
    // whole run.
    static int a = 0, b = 0;
    std::string order;
    ProcessReset::Register(&a, [&] { order += "a"; });
    ProcessReset::Register(&b, [&] { order += "b"; });
    ProcessReset::Register(&a, [&] { order += "again"; });  // the first registration holds
    EXPECT_EQ(ProcessReset::Count(), 2);
    ProcessReset::RunAll();
    EXPECT_EQ(order, "ba");
    EXPECT_EQ(ProcessReset::Count(), 0);
    ProcessReset::RunAll();
    EXPECT_EQ(order, "ba") << "holders register again when they are re-created";
}

TEST(ProcessResetTest, AResetThatRegistersLandsInTheNextRound) {
    static int key = 0, inner = 0;
    int runs = 0;
    // The callbacks capture runs by reference, so both rounds must finish before this test
    // returns, or a later RunAll would write to a dead variable.
    ProcessReset::Register(&key, [&] {
        ++runs;
        ProcessReset::Register(&inner, [&] { ++runs; });
    });
    ProcessReset::RunAll();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ProcessReset::Count(), 1);
    ProcessReset::RunAll();
    EXPECT_EQ(runs, 2);
}

}  // namespace
