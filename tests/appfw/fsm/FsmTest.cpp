// State machine: hook order, changes from inside hooks, shared variables, shutdown.
#include "appfw/fsm/Fsm.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace appfw {
namespace {

// Drives a three-state machine and judges it by the trace its states leave in the owner. Each hook
// appends one entry such as "A.enter", so comparing the whole vector checks which hooks ran, how
// often and in what order. Tests plant actions in the public hook members through GetState, and
// usually clear the trace after setup so that only the step under test is compared. The owner is
// declared before the machine because hooks still write to it while the machine is being
// destroyed.
struct Owner {
    std::vector<std::string> trace;
};

using OwnerFsm = Fsm<Owner>;

// Records every hook as "<name>.<hook>" and runs an optional action per hook.
template <char Name>
class Traced : public FsmState<Owner> {
  public:
    // An empty function means the hook only logs. Actions receive the machine itself, so they can
    // change state or shut it down from inside a hook.
    std::function<void(OwnerFsm&)> onEnter;
    std::function<void(OwnerFsm&)> onUpdate;

  protected:
    void OnInit(OwnerFsm& fsm) override { Log(fsm, "init"); }
    void OnEnter(OwnerFsm& fsm) override {
        // Logging comes before the action, so whatever a nested change records lands after this
        // entry: "B.enter", then "B.leave" and "C.enter".
        Log(fsm, "enter");
        if (onEnter) onEnter(fsm);
    }
    void OnUpdate(OwnerFsm& fsm, float, float) override {
        Log(fsm, "update");
        if (onUpdate) onUpdate(fsm);
    }
    void OnLeave(OwnerFsm& fsm, bool isShutdown) override {
        // The two spellings let a trace tell a normal change from a leave caused by shutdown.
        Log(fsm, isShutdown ? "leave(shutdown)" : "leave");
    }
    void OnDestroy(OwnerFsm& fsm) override { Log(fsm, "destroy"); }

  private:
    static void Log(OwnerFsm& fsm, const char* hook) {
        fsm.Owner().trace.push_back(std::string(1, Name) + "." + hook);
    }
};

using A = Traced<'A'>;
using B = Traced<'B'>;
using C = Traced<'C'>;

// The order here is the order expected in the init and destroy traces, so reordering the states
// breaks those tests.
std::vector<std::unique_ptr<FsmState<Owner>>> ThreeStates() {
    std::vector<std::unique_ptr<FsmState<Owner>>> states;
    states.push_back(std::make_unique<A>());
    states.push_back(std::make_unique<B>());
    states.push_back(std::make_unique<C>());
    return states;
}

using Trace = std::vector<std::string>;

TEST(FsmTest, InitOnCreationThenEnterLeaveInOrder) {
    Owner owner;
    OwnerFsm fsm("test", owner, ThreeStates());
    EXPECT_EQ(owner.trace, (Trace{"A.init", "B.init", "C.init"}));
    // Building the machine runs OnInit on the states but enters none of them; that waits for
    // Start.
    EXPECT_FALSE(fsm.IsRunning());
    owner.trace.clear();

    ASSERT_TRUE(fsm.Start<A>());
    EXPECT_EQ(fsm.CurrentState(), fsm.GetState<A>());
    ASSERT_TRUE(fsm.ChangeState<B>());
    // Both hooks ran before ChangeState returned.
    EXPECT_EQ(owner.trace, (Trace{"A.enter", "A.leave", "B.enter"}));
    EXPECT_EQ(fsm.CurrentState(), fsm.GetState<B>());
}

TEST(FsmTest, ChangeInsideUpdateGivesTheOldStateNoFurtherUpdate) {
    Owner owner;
    OwnerFsm fsm("test", owner, ThreeStates());
    fsm.GetState<A>()->onUpdate = [](OwnerFsm& f) { f.ChangeState<B>(); };
    fsm.Start<A>();
    owner.trace.clear();
    fsm.Update(0.1f, 0.1f);
    // There is one update entry: B is entered within this call but gets its first update only from
    // the next one.
    EXPECT_EQ(owner.trace, (Trace{"A.update", "A.leave", "B.enter"}));
    owner.trace.clear();
    fsm.Update(0.1f, 0.1f);
    EXPECT_EQ(owner.trace, (Trace{"B.update"}));
}

TEST(FsmTest, ChangeInsideEnterChainsThrough) {
    Owner owner;
    OwnerFsm fsm("test", owner, ThreeStates());
    fsm.GetState<B>()->onEnter = [](OwnerFsm& f) { f.ChangeState<C>(); };
    fsm.Start<A>();
    owner.trace.clear();
    fsm.ChangeState<B>();
    // The inner change to C finishes before the outer ChangeState returns, so the caller finds C
    // current although it asked for B.
    EXPECT_EQ(owner.trace, (Trace{"A.leave", "B.enter", "B.leave", "C.enter"}));
    EXPECT_EQ(fsm.CurrentState(), fsm.GetState<C>());
    owner.trace.clear();
    fsm.Update(0.1f, 0.1f);
    EXPECT_EQ(owner.trace, (Trace{"C.update"}));
}

TEST(FsmTest, CurrentStateTimeAccumulatesScaledTimeAndResetsOnChange) {
    Owner owner;
    OwnerFsm fsm("test", owner, ThreeStates());
    fsm.Start<A>();
    // The two time arguments differ on purpose. Two steps of 0.25 give 0.5, while adding up the
    // second argument would give 2.0.
    fsm.Update(0.25f, 1.0f);
    fsm.Update(0.25f, 1.0f);
    EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), 0.5f);
    fsm.ChangeState<A>();  // re-entering the same state is a change too
    EXPECT_EQ(fsm.CurrentStateTime(), 0.0f);
}

TEST(FsmTest, VariablesAreTypedAndSurviveStateChanges) {
    testsupport::LogCapture log;
    Owner owner;
    OwnerFsm fsm("test", owner, ThreeStates());
    fsm.Start<A>();
    int target = 3;
    fsm.SetData("NextSceneId", 2);
    fsm.SetData("GameType", std::string("Party"));
    // A string literal is stored as std::string, which is why it is read back with that type and
    // not as const char*.
    fsm.SetData("Label", "literal");
    fsm.SetData("Ready", true);
    fsm.SetData("Speed", 1.5f);
    fsm.SetData("Target", &target);
    fsm.ChangeState<B>();
    EXPECT_EQ(fsm.GetData<int>("NextSceneId"), 2);
    EXPECT_EQ(fsm.GetData<std::string>("GameType"), "Party");
    EXPECT_EQ(fsm.GetData<std::string>("Label"), "literal");
    EXPECT_TRUE(fsm.GetData<bool>("Ready"));
    EXPECT_EQ(fsm.GetData<float>("Speed"), 1.5f);
    EXPECT_EQ(fsm.GetData<int*>("Target"), &target);

    fsm.SetData("NextSceneId", 5);
    EXPECT_EQ(fsm.GetData<int>("NextSceneId"), 5);
    // A missing key returns the given default and logs nothing; the empty log checked next covers
    // all the calls so far.
    EXPECT_EQ(fsm.GetData<int>("Missing", -1), -1);
    EXPECT_TRUE(log.lines.empty());

    // The key holds the int 5, so asking for bool yields the default and, unlike a missing key,
    // logs an error.
    EXPECT_EQ(fsm.GetData<bool>("NextSceneId", false), false);  // wrong type
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    EXPECT_TRUE(fsm.HasData("Ready"));
    EXPECT_TRUE(fsm.RemoveData("Ready"));
    EXPECT_FALSE(fsm.HasData("Ready"));
    EXPECT_FALSE(fsm.RemoveData("Ready"));
}

TEST(FsmTest, ShutdownLeavesWithShutdownFlagThenDestroysAll) {
    Owner owner;
    auto fsm = std::make_unique<OwnerFsm>("test", owner, ThreeStates());
    fsm->Start<B>();
    fsm->SetData("x", 1);
    owner.trace.clear();
    fsm->Shutdown();
    // Only the running state B is left, with the flag set, and then all three are destroyed in
    // creation order, including A and C, which were never entered.
    EXPECT_EQ(owner.trace, (Trace{"B.leave(shutdown)", "A.destroy", "B.destroy", "C.destroy"}));
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_FALSE(fsm->HasData("x"));
    EXPECT_FALSE(fsm->HasState<A>());
    owner.trace.clear();
    fsm->Update(1, 1);
    // The destructor shuts down a live machine, as the next test shows, so the trace must stay
    // empty here to prove the work is not repeated.
    fsm.reset();  // no second shutdown
    EXPECT_TRUE(owner.trace.empty());
}

TEST(FsmTest, DestructionShutsDown) {
    Owner owner;
    {
        OwnerFsm fsm("test", owner, ThreeStates());
        fsm.Start<A>();
        owner.trace.clear();
    }
    EXPECT_EQ(owner.trace, (Trace{"A.leave(shutdown)", "A.destroy", "B.destroy", "C.destroy"}));
}

TEST(FsmTest, ShutdownFromInsideAHookIsSafe) {
    Owner owner;
    OwnerFsm fsm("test", owner, ThreeStates());
    // The lambda is stored in A itself, so freeing A at once inside Shutdown would destroy the
    // function while it is still running.
    fsm.GetState<A>()->onUpdate = [](OwnerFsm& f) { f.Shutdown(); };
    fsm.Start<A>();
    fsm.Update(0.1f, 0.1f);
    EXPECT_TRUE(fsm.IsDestroyed());
}

// It is never handed to a machine, so it stands for a state type the machine does not know.
class Unregistered : public FsmState<Owner> {};

TEST(FsmTest, MisuseIsLoggedAndChangesNothing) {
    testsupport::LogCapture log;
    Owner owner;
    auto states = ThreeStates();
    states.push_back(std::make_unique<A>());  // duplicate type
    states.push_back(nullptr);
    OwnerFsm fsm("test", owner, std::move(states));
    // Five pointers go in and three states remain: the second A and the null are dropped with one
    // error each.
    EXPECT_EQ(fsm.StateCount(), 3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);

    EXPECT_FALSE(fsm.ChangeState<B>());       // not running
    EXPECT_FALSE(fsm.Start<Unregistered>());  // unknown state
    EXPECT_TRUE(fsm.Start<A>());
    EXPECT_FALSE(fsm.Start<B>());  // already running
    EXPECT_FALSE(fsm.ChangeState<Unregistered>());
    EXPECT_EQ(fsm.CurrentState(), fsm.GetState<A>());
    // The two construction errors plus one for each of the four refused calls make 6; the
    // successful Start adds none.
    EXPECT_EQ(log.Count(engine::LogType::Error), 6);
}

}  // namespace
}  // namespace appfw
