/*
 * Checks that an Action can be changed by its own listeners while it is being invoked, and that
 * Assign and Clear replace or drop what was added before.
 */
#include "engine/core/Action.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ActionTest, ListenersChangedDuringInvokeFollowTheSnapshotRule) {
    engine::Action<int> action;
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference; the real token is
    // stored before Invoke runs.
    engine::Action<int>::Token second = 0;
    action.Add([&](int v) {
        calls.push_back(v);
        action.Remove(second);                                 // removed before its turn: skipped
        action.Add([&](int w) { calls.push_back(100 + w); });  // added meanwhile: next call only
    });
    second = action.Add([&](int v) { calls.push_back(-v); });
    action.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(action.Count(), 2u);
    calls.clear();
    action.Invoke(2);
    // The listener added during the first call now answers with 100 + 2; the one added during this
    // call waits.
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}

TEST(ActionTest, AssignReplacesAllAndClearEmptiesEvenFromInsideACall) {
    engine::Action<> action;
    int first = 0, replaced = 0;
    action.Add([&] {
        ++first;
        action.Clear();
    });
    action.Add([&] { ++first; });
    action.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(action.Empty());
    action.Assign([&] { ++replaced; });
    action.Assign([&] { replaced += 10; });
    action.Invoke();
    EXPECT_EQ(replaced, 10);
    EXPECT_EQ(action.Count(), 1u);
}

}  // namespace
