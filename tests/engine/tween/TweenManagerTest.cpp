// Tween service: one pass per frame, kills and creations from callbacks, links, destroyed targets, clocks,
// kills.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::Tween;
using engine::TweenScope;
namespace Tweens = engine::Tweens;

// Runs tweens in a headless application and watches them through counters and event lists filled
// by their callbacks. Order of creation matters in several tests, because tweens due in the same
// frame are handled in one pass and an earlier one can kill a later one. Handles only refer to
// tweens: dropping one leaves its tween running, and a tween may be gone while its handle remains.
// Most locals are captured by reference, so they have to outlive the frames that use them.
class TweenManagerTest : public ::testing::Test {
  protected:
    // The getter and setter have no effect, so OnUpdate is the only thing to observe. The callback
    // keeps a reference to the caller's counter, which must live as long as the tween.
    Tween Counter(float duration, int& updates) {
        return Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, duration).OnUpdate([&updates] {
            ++updates;
        });
    }
    testsupport::Headless h;
};

TEST_F(TweenManagerTest, TweenKilledEarlierInThePassRunsNoCallbackAfterwards) {
    std::vector<std::string> events;
    Tween second;
    // Both calls fall due in the same pass, and this one, created first, runs first. It captures
    // the handle by reference, so it sees the value assigned below and not the empty one of this
    // moment.
    Tweens::DelayedCall(0.1f, [&] {
        events.push_back("first");
        second.Kill();
    });
    second = Tweens::DelayedCall(0.1f, [&] { events.push_back("second"); });
    second.OnStepComplete([&] { events.push_back("second-step"); }).OnComplete([&] {
        events.push_back("second-done");
    });
    h.Seconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenManagerTest, TweenKillingItselfInACallbackStopsThere) {
    std::vector<std::string> events;
    Tween self;
    // With a duration of zero, update and step completion fall in the same frame. The kill during
    // the update must cut off the step, yet OnKill still runs. The callbacks read self by
    // reference, after the assignment has finished.
    self = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f)
               .OnUpdate([&] {
                   events.push_back("update");
                   self.Kill();
               })
               .OnStepComplete([&] { events.push_back("step"); })
               .OnKill([&] { events.push_back("kill"); });
    h.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"update", "kill"}));
}

TEST_F(TweenManagerTest, TweensCreatedInACallbackStartNextFrame) {
    int innerUpdates = 0;
    int innerFrame = -1;
    Tweens::DelayedCall(0.0f, [&] {
        Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnUpdate([&] {
            // The post-increment lets only the first update record its frame.
            if (innerUpdates++ == 0) innerFrame = engine::Time::FrameCount();
        });
    });
    h.Frame();
    const int created = engine::Time::FrameCount();
    // The outer call has already run in this frame, so zero updates means that the new tween was
    // left out of the running pass.
    EXPECT_EQ(innerUpdates, 0);
    h.Frame();
    EXPECT_EQ(innerFrame, created + 1);
}

TEST_F(TweenManagerTest, KillAllFromACallbackStopsTheRestOfThePass) {
    int later = 0;
    // Has to be created before the counter: the counter's turn would otherwise come first and it
    // would have updated once.
    Tweens::DelayedCall(0.0f, [] { Tweens::KillAll(); });
    Counter(1.0f, later);
    h.Frame();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenManagerTest, LinkKillsOnDeactivationWithoutCompletion) {
    GameObject* go = GameObject::Create("pawn");
    int completes = 0;
    int kills = 0;
    Tween linked = Tweens::DelayedCall(3.0f, [&] { ++completes; });
    linked.SetLink(go).OnKill([&] { ++kills; });
    h.Frames(10);
    // By the next pass the object is active again, so looking only at its current state would miss
    // the break.
    go->SetActive(false);
    go->SetActive(true);  // back on before the pass: the link still broke
    h.Frame();
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(kills, 1);
    // Runs past the 3 s at which the call was due, to show that it doesn't fire after the kill.
    h.Seconds(4.0f);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenManagerTest, LinkKillsOnDestroy) {
    GameObject* go = GameObject::Create("pawn");
    Tween linked = Tweens::DelayedCall(1.0f, [] {}).SetLink(go);
    h.Frame();
    GameObject::Destroy(go);
    h.Frame();
    EXPECT_FALSE(linked.IsActive());
}

TEST_F(TweenManagerTest, UnlinkedTweenKeepsRunningOnAnInactiveTarget) {
    GameObject* go = GameObject::Create("pawn");
    // Without SetLink the active state of the target has no influence: the tween goes on writing
    // and ends normally.
    Tween t = Tweens::DoMoveX(&go->transform(), 5.0f, 0.5f);
    go->SetActive(false);
    h.Seconds(1.0f);
    EXPECT_EQ(go->transform().Position().x, 5.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, DestroyedTargetKillsSilentlyWithoutWriting) {
    GameObject* go = GameObject::Create("ball");
    auto* tr = &go->transform();
    int writes = 0;
    int callbacks = 0;
    // Naming tr as the target ties the tween to the object's life. The setter only counts, so a
    // late write shows up as a number.
    Tween t = Tweens::To(
                  tr, [tr] { return tr->Position().x; }, [&writes](float) { ++writes; }, 1.0f, 1.0f)
                  .OnUpdate([&] { ++callbacks; })
                  .OnKill([&] { ++callbacks; })
                  .OnComplete([&] { ++callbacks; });
    h.Frames(5);
    GameObject::Destroy(go);
    h.Frame();  // the object goes at the end of this frame
    // The tween may still update during the frame in which the object goes, so the counts are
    // taken after it. OnKill counts too, so equality later means that even the kill callback
    // stayed silent, unlike a broken link, which runs it.
    const int writesBefore = writes;
    const int callbacksBefore = callbacks;
    h.Seconds(2.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(callbacks, callbacksBefore);
}

TEST_F(TweenManagerTest, TargetDestroyedBeforeStartNeverReadsIt) {
    GameObject* go = GameObject::Create("ball");
    auto* tr = &go->transform();
    int reads = 0;
    // The getter counts its calls. The delay keeps the start value unread until 0.5 s, long after
    // the object has gone, so a single read would mean that the tween started without its target.
    Tween t = Tweens::To(
        tr, [&reads] { return static_cast<float>(++reads); }, [](float) {}, 1.0f, 1.0f);
    t.SetDelay(0.5f);
    GameObject::Destroy(go);
    h.Seconds(1.0f);
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, ScaledTweensStopAtTimeScaleZeroUnscaledKeepRunning) {
    int scaled = 0;
    int unscaled = 0;
    bool unscaledDone = false;
    Counter(1.0f, scaled);
    // SetUpdate(true) moves the tween to the unscaled clock, as the last argument does for the
    // delayed call below.
    Counter(1.0f, unscaled).SetUpdate(true).OnComplete([&] { unscaledDone = true; });
    bool scaledCall = false;
    bool realCall = false;
    Tweens::DelayedCall(0.1f, [&] { scaledCall = true; });
    Tweens::DelayedCall(
        0.1f, [&] { realCall = true; }, true);
    engine::Time::SetTimeScale(0.0f);
    h.Seconds(1.0f);
    // At time scale zero a scaled tween doesn't even run its update callback; it is not updated
    // with a step of zero.
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 60);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(realCall);
    engine::Time::SetTimeScale(2.0f);
    h.Seconds(0.5f);
    EXPECT_TRUE(scaledCall);
    EXPECT_EQ(Tweens::ActiveCount(), 0);  // 30 frames at double speed finished the 1 s tween
}

TEST_F(TweenManagerTest, KillByTargetAndById) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween ta1 = Tweens::DoMoveX(&a->transform(), 1.0f, 1.0f);
    Tween ta2 = Tweens::DoShakePosition(&a->transform(), 1.0f);
    Tween tb = Tweens::DoMoveX(&b->transform(), 1.0f, 1.0f);
    Tween byId = Tweens::DelayedCall(1.0f, [] {}).SetId(42);
    Tween noId = Tweens::DelayedCall(1.0f, [] {});
    // The result is the number of tweens killed: the move and the shake share this target.
    EXPECT_EQ(Tweens::Kill(&a->transform()), 2);
    EXPECT_FALSE(ta1.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_TRUE(tb.IsActive());
    // Null is not a wildcard for tweens without a target, such as the delayed calls above;
    // likewise id 0 doesn't match the call that was never given an id.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::KillById(0), 0);
    EXPECT_EQ(Tweens::KillById(42), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_TRUE(noId.IsActive());

    float x = 0.0f;
    Tweens::To(
        &b->transform(), [&] { return x; }, [&](float v) { x = v; }, 9.0f, 1.0f);
    // Kills two tweens, the earlier move and this one, and completes both before any frame has
    // run: x jumps to 9 and the position to 1.
    Tweens::Kill(&b->transform(), true);
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(b->transform().Position().x, 1.0f);
}

TEST_F(TweenManagerTest, ScopedKillAllSparesOtherScopes) {
    Tween game = Tweens::DelayedCall(1.0f, [] {});
    Tween system = Tweens::DelayedCall(1.0f, [] {}).SetScope(TweenScope::System);
    // A scope may be any number cast to the enum, so callers can have groups of their own.
    Tween custom = Tweens::DelayedCall(1.0f, [] {}).SetScope(static_cast<TweenScope>(7));
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    // The first tween never set a scope and is still found, so Game is the default.
    EXPECT_EQ(Tweens::KillAll(TweenScope::Game), 1);
    EXPECT_FALSE(game.IsActive());
    EXPECT_TRUE(system.IsActive());
    EXPECT_TRUE(custom.IsActive());
    // Without a scope the call takes everything left, the System tween included.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillAllWithCompletionRunsCompletions) {
    int completes = 0;
    for (int i = 0; i < 3; ++i) Tweens::DelayedCall(1.0f, [&] { ++completes; });
    Tweens::KillAll(true);
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenManagerTest, CountsTopLevelTweens) {
    Tween paused = Tweens::DelayedCall(1.0f, [] {}).Pause();
    Tweens::DelayedCall(1.0f, [] {});
    engine::Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::DelayedCall(1.0f, [] {})).Append(Tweens::DelayedCall(1.0f, [] {}));
    // The paused tween, the single call and the sequence. The two calls appended to the sequence
    // no longer count by themselves.
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    EXPECT_EQ(Tweens::PlayingCount(), 2);
    h.Seconds(1.5f);
    // The single call ended at 1 s; the sequence needs 2 s for its two calls and is still running.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    EXPECT_TRUE(paused.IsActive());
}

// Slots (and the plugin storage in them) are reused once a tween is gone: the old handle must read as dead
// and must not reach the tween now in its slot.
TEST_F(TweenManagerTest, ReusedSlotRunsOnlyTheNewTweenAndTheOldHandleReadsDead) {
    struct Case {
        const char* name;
        bool kill;  // else it completes
    };
    for (const Case& c : {Case{"completed", false}, Case{"killed", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b");
        Tween old = Tweens::DoMove(&a->transform(), engine::Vector3(3.0f, 0.0f, 0.0f), 0.2f);
        if (c.kill) {
            h.Frames(3);
            old.Kill();
        } else {
            h.Seconds(0.5f);
        }
        h.Frame();  // the slot is freed between passes
        // Where the old tween left its object: 3 after completion, somewhere on the way after a
        // kill. The last check of the loop compares against it.
        const float aX = a->transform().Position().x;
        if (!c.kill) {
            EXPECT_EQ(aX, 3.0f);
        }

        Tween fresh = Tweens::DoMove(&b->transform(), engine::Vector3(0.0f, 2.0f, 0.0f), 1.0f);
        // Fatal on purpose: unless the slot is really reused, the rest proves nothing. The index
        // is the same while the serial differs, and that is what separates the old handle from the
        // new tween.
        ASSERT_EQ(fresh.Id().index, old.Id().index);
        EXPECT_NE(fresh.Id().serial, old.Id().serial);
        EXPECT_FALSE(old.IsActive());
        EXPECT_FALSE(old.IsPlaying());
        EXPECT_FALSE(old.IsComplete());
        EXPECT_EQ(old.Duration(), 0.0f);

        // Had any of these reached the new tween, it would be paused, moved, finished or killed.
        // The checks below run before the next frame, so they see the state these calls left
        // behind.
        old.Pause().SetEase(engine::Ease::Linear).SetDelay(5.0f).Goto(0.9f).Complete();
        old.Kill(true);
        EXPECT_TRUE(fresh.IsPlaying());
        EXPECT_FALSE(fresh.IsComplete());
        EXPECT_EQ(fresh.Duration(), 1.0f);
        EXPECT_EQ(b->transform().Position().y, 0.0f);

        h.Seconds(0.5f);
        EXPECT_GT(b->transform().Position().y, 0.0f);
        EXPECT_LT(b->transform().Position().y, 2.0f);
        h.Seconds(0.6f);
        EXPECT_EQ(b->transform().Position().y, 2.0f);
        EXPECT_FALSE(fresh.IsActive());
        EXPECT_EQ(a->transform().Position().x, aX);  // the new plugin never wrote the old target
        GameObject::Destroy(a);
        GameObject::Destroy(b);
        h.Frame();
    }
}

// A plugin that counts its destructions.
class Counted final : public engine::TweenPlugin {
  public:
    // Holds a reference, so the counter must outlive the plugin, even when the manager destroys
    // it.
    explicit Counted(int& destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++destroyed_; }
    void Begin(bool) override {}
    void Apply(float, int) override {}

  private:
    int& destroyed_;
};

// What a plugin holds (getter and setter captures, a caller's plugin) goes with its slot, however the tween
// ended, and with the manager.
TEST_F(TweenManagerTest, PluginStateIsReleasedWhenTheSlotIsFreed) {
    auto token = std::make_shared<int>(0);
    // Each call copies the token into the getter and into the setter, so its use count tells
    // whether the tween's plugin still exists.
    auto capture = [token] { return Tweens::To([token] { return 0.0f; }, [token](float) {}, 1.0f, 0.1f); };
    const long idle = token.use_count();  // the token and capture's own copy

    capture();
    // Two more owners although the returned handle was dropped: the manager's slot holds the
    // plugin, not the handle.
    EXPECT_EQ(token.use_count(), idle + 2);
    h.Seconds(0.5f);
    EXPECT_EQ(token.use_count(), idle);  // completed

    Tween killed = capture();
    h.Frame();
    killed.Kill();
    // A kill alone isn't checked for release, because slots are freed between passes; one frame
    // gives the manager that chance.
    h.Frame();
    EXPECT_EQ(token.use_count(), idle);

    int destroyed = 0;
    Tweens::Create(std::make_unique<Counted>(destroyed), 0.1f);
    h.Seconds(0.5f);
    EXPECT_EQ(destroyed, 1);

    {
        // While this application lives, new tweens go into it and not into the fixture's. One
        // frame leaves both unfinished, so only the end of the application can release them.
        testsupport::Headless other;
        capture();
        Tweens::Create(std::make_unique<Counted>(destroyed), 1.0f);
        other.Frame();
    }
    EXPECT_EQ(token.use_count(), idle);  // alive when the application ended
    EXPECT_EQ(destroyed, 2);
}

TEST(TweensWithoutApplication, FactoriesReturnEmptyHandles) {
    // No fixture is used here, so there should be no application; the fatal check stops the test
    // if one is still alive.
    ASSERT_EQ(engine::Application::Current(), nullptr);
    Tween t = Tweens::DelayedCall(1.0f, [] {});
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(engine::Sequence::Create().IsActive());
    EXPECT_EQ(Tweens::KillAll(), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
