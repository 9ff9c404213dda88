// The state switch rule over mini state records.
#include "framework/core/MiniFsm_Russian.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each callback writes its name to a list, which fixes the order of a switch: the old state's
// exit, then the new state's enter. Starting from null runs no exit, and switching to the state
// that is already current runs nothing.
TEST(MiniFsmTest, SwitchRunsExitThenEnter) {
    std::vector<std::string> calls;
    QV::Main::MiniFsm_Russian idle(0, [&] { calls.push_back("enter idle"); }, nullptr, [&] { calls.push_back("exit idle"); });
    QV::Main::MiniFsm_Russian chase(1, [&] { calls.push_back("enter chase"); }, [&] { calls.push_back("update"); }, nullptr);
    // Switch stores the new state in this pointer, so the Update call below reaches chase.
    QV::Main::MiniFsm_Russian* current = nullptr;
    QV::Main::MiniFsm_Russian::Switch(current, &idle);
    QV::Main::MiniFsm_Russian::Switch(current, &idle);
    QV::Main::MiniFsm_Russian::Switch(current, &chase);
    current->Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"enter idle", "exit idle", "enter chase", "update"}));
    EXPECT_EQ(current->FsmID, 1);
}

}  // namespace
