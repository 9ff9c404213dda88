// Skeleton track state: set, queue, clear, loop and once completions, start/end order, skins, data assets.
#include "engine/animation/AnimationState.h"

#include <gtest/gtest.h>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using engine::AnimationState;
using engine::SkeletonData;
using engine::TrackEntry;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Loads the asset afresh on each call, so tests share no data. EXPECT is used because ASSERT works
// only in functions returning void; callers get the null pointer if loading fails.
std::shared_ptr<SkeletonData> Data() {
    auto data = SkeletonData::LoadFile(std::string(QV_TEST_DATA_DIR) + "/animation/chest.json");
    EXPECT_TRUE(data);
    return data;
}

// Records the state's events as "start:open", "complete:open", ...
struct Journal {
    // The handlers capture this, so a Journal must stay at its address for as long as the state
    // can still raise events. All three write to one list, which therefore shows the order across
    // event kinds.
    explicit Journal(AnimationState& state) {
        state.onStart.Add([this](TrackEntry& e) { lines.push_back("start:" + e.AnimationName()); });
        state.onComplete.Add([this](TrackEntry& e) { lines.push_back("complete:" + e.AnimationName()); });
        state.onEnd.Add([this](TrackEntry& e) { lines.push_back("end:" + e.AnimationName()); });
    }
    // Compares whole lines, so event and animation name must both match.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    std::vector<std::string> lines;
};

// The first update after SetAnimation only starts the entry at time 0, and later ones advance it.
// Tests therefore use 1 + n steps to reach n frames of track time.
void Step(AnimationState& state, int frames) {
    for (int i = 0; i < frames; ++i) state.Update(kFrame);
}

}  // namespace

TEST(AnimationStateTest, DataAssetListsAnimationsAndSkins) {
    auto data = Data();
    ASSERT_EQ(data->Animations().size(), 4u);
    EXPECT_FLOAT_EQ(data->FindAnimation("open")->duration, 0.5f);
    EXPECT_EQ(data->FindAnimation("close"), nullptr);
    EXPECT_TRUE(data->HasSkin("gold"));
    EXPECT_EQ(data->DefaultSkin(), "default");

    testsupport::LogCapture log;
    // Broken JSON gives null and the first of the four errors counted below. The partial asset
    // adds three: no duration, no name, a negative duration.
    EXPECT_EQ(SkeletonData::FromJson("{\"animations\": [", "bad.json"), nullptr);
    auto partial = SkeletonData::FromJson(R"({"animations": [{"name": "a", "duration": 1}, {"name": "b"},
                                              {"duration": 1}, {"name": "c", "duration": -2}]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Animations().size(), 1u);
    // The asset lists no skins, yet "default" is still available.
    EXPECT_TRUE(partial->HasSkin("default"));
    EXPECT_EQ(log.errors.size(), 4u);
}

TEST(AnimationStateTest, LoopingEntryCompletesEveryLoop) {
    AnimationState state(Data());
    Journal journal(state);
    // The returned entry is the same object the state keeps as current, so the test can read its
    // times while the state runs.
    auto entry = state.SetAnimation(0, "Standby", true);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(journal.lines.empty());  // events come from Update, never from the call
    Step(state, 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start:Standby"}));
    Step(state, 180);  // three seconds
    EXPECT_EQ(journal.Count("complete:Standby"), 3);
    EXPECT_EQ(entry->CompleteCount(), 3);
    EXPECT_EQ(journal.Count("end:Standby"), 0);
    // Track time keeps growing over the loops while animation time wraps. Wrapping to near 0, not
    // just under 1, shows that rounding over 180 steps does not leave the third loop unfinished.
    EXPECT_NEAR(entry->TrackTime(), 3.0f, 1e-3f);
    EXPECT_NEAR(entry->AnimationTime(), 0.0f, 1e-3f);
    EXPECT_EQ(state.GetCurrent(0), entry);
}

TEST(AnimationStateTest, OnceEntryCompletesOnceAndStaysCurrent) {
    AnimationState state(Data());
    Journal journal(state);
    int entryCompletes = 0;
    auto entry = state.SetAnimation(0, "open", false);
    // Subscribes to this one entry, next to the state-wide signal in the journal; both must report
    // the completion exactly once.
    entry->onComplete.Add([&](TrackEntry&) { ++entryCompletes; });
    // One start pass and 29 advances, about 0.483 s, just short of the 0.5 s duration.
    Step(state, 30);
    EXPECT_FALSE(entry->IsComplete());
    Step(state, 1);  // 30 advances after the start pass: 0.5 s
    EXPECT_TRUE(entry->IsComplete());
    Step(state, 120);
    EXPECT_EQ(entryCompletes, 1);
    EXPECT_EQ(journal.Count("complete:open"), 1);
    // With nothing queued a finished entry stays on the track, held at its last time rather than
    // running on or being removed.
    EXPECT_EQ(state.GetCurrent(0), entry);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
}

TEST(AnimationStateTest, QueuedEntryFollowsAOnceEntryAtItsEnd) {
    AnimationState state(Data());
    Journal journal(state);
    auto open = state.SetAnimation(0, "open", false);
    auto standby = state.AddAnimation(0, "Standby", true, 0.0f);
    ASSERT_TRUE(standby);
    // A delay of 0 means "after the previous entry", so it is resolved when queued to that entry's
    // duration of 0.5.
    EXPECT_FLOAT_EQ(standby->Delay(), 0.5f);
    EXPECT_EQ(open->Next(), standby);
    // The 31st update reaches 0.5 s, and completion, end and the start of the next entry all
    // happen within it, in that order, with no idle frame between.
    Step(state, 31);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"start:open", "complete:open", "end:open", "start:Standby"}));
    EXPECT_EQ(state.GetCurrent(0), standby);
    Step(state, 60);
    EXPECT_EQ(journal.Count("complete:Standby"), 1);
    EXPECT_EQ(journal.Count("complete:open"), 1);
}

TEST(AnimationStateTest, QueuedEntryAfterALoopWaitsForTheEndOfTheCurrentLoop) {
    AnimationState state(Data());
    Journal journal(state);
    state.SetAnimation(0, "Standby", true);
    Step(state, 1 + 90);  // 1.5 s into the loop
    auto broken = state.AddAnimation(0, "Broken", false, 0.0f);
    // At 1.5 s in a one-second loop the next loop end is at 2, so the delay becomes 2.0, counted
    // from the start of the loop entry.
    EXPECT_FLOAT_EQ(broken->Delay(), 2.0f);
    // Stops at about 1.98 s, one step early, to show the change does not come too soon.
    Step(state, 29);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Standby");
    Step(state, 1);
    EXPECT_EQ(state.GetCurrent(0), broken);
    // The loop that ends at the moment of the change still counts as completed: one at 1 s, one at
    // 2 s.
    EXPECT_EQ(journal.Count("complete:Standby"), 2);
    EXPECT_EQ(journal.Count("end:Standby"), 1);
    // A positive delay on the queue counts from the previous entry's start.
    auto loop = state.AddAnimation(0, "Loop", true, 0.1f);
    EXPECT_FLOAT_EQ(loop->Delay(), 0.1f);
    // Six steps are 0.1 s, after which the new entry takes over even though Broken has not
    // finished.
    Step(state, 6);
    EXPECT_EQ(state.GetCurrent(0), loop);
    EXPECT_EQ(journal.Count("complete:Broken"), 0);  // left before its end
}

TEST(AnimationStateTest, AddOnAnEmptyTrackWaitsForItsDelay) {
    AnimationState state(Data());
    Journal journal(state);
    auto entry = state.AddAnimation(1, "open", false, 0.25f);
    ASSERT_TRUE(entry);
    // The entry is current at once, but it has not started and raises no event until its delay has
    // run out.
    EXPECT_EQ(state.GetCurrent(1), entry);
    Step(state, 14);
    EXPECT_FALSE(entry->Started());
    // The 15th step makes 0.25 s. Waiting begins with the first update, so no extra start step is
    // needed here.
    Step(state, 1);
    EXPECT_TRUE(entry->Started());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start:open"}));
    // The count covers the highest track index used, so track 1 alone gives 2, and the untouched
    // track 0 reads as null.
    EXPECT_EQ(state.TrackCount(), 2);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationStateTest, SetReplacesDropsTheQueueAndClearEnds) {
    AnimationState state(Data());
    Journal journal(state);
    state.SetAnimation(0, "Standby", true);
    auto queued = state.AddAnimation(0, "open", false, 0.0f);
    Step(state, 10);
    // Replacing the current entry also discards what was queued behind it. The end of Standby is
    // not raised here but in the next update, ahead of the start of Broken.
    auto broken = state.SetAnimation(0, "Broken", false);
    Step(state, 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start:Standby", "end:Standby", "start:Broken"}));
    EXPECT_FALSE(queued->Started());
    // Replaced before it ever started: no events for it.
    state.SetAnimation(0, "open", false);
    state.SetAnimation(0, "Loop", true);
    Step(state, 1);
    EXPECT_EQ(journal.Count("start:open"), 0);
    // Broken had started, so its end is still owed and reported once, although another entry was
    // set and replaced in between.
    EXPECT_EQ(journal.Count("end:Broken"), 1);
    // The track is empty immediately, while the end event waits for the next update, as with a
    // replacement.
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    Step(state, 1);
    EXPECT_EQ(journal.lines.back(), "end:Loop");
    // Clearing tracks that are already empty must add no events, so the count of "end:Loop" stays
    // at 1.
    state.ClearTracks();
    state.ClearTrack(7);  // a track never used
    Step(state, 5);
    EXPECT_EQ(journal.Count("end:Loop"), 1);
}

TEST(AnimationStateTest, HandlersMayChainAnimationsFromACompleteEvent) {
    AnimationState state(Data());
    Journal journal(state);
    auto open = state.SetAnimation(0, "open", false);
    // Calls SetAnimation from inside Update, so the state must cope with its track changing while
    // it is raising events.
    open->onComplete.Add([&state](TrackEntry&) { state.SetAnimation(0, "Broken", false); });
    Step(state, 31);
    // An entry set by a handler starts in the next update, unlike a queued entry, which starts in
    // the same one. The end of "open" is still reported straight away.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start:open", "complete:open", "end:open"}));
    Step(state, 1);
    EXPECT_EQ(journal.lines.back(), "start:Broken");
}

TEST(AnimationStateTest, MissingAnimationOrTrackIsLoggedAndIgnored) {
    AnimationState state(Data());
    auto current = state.SetAnimation(0, "Standby", true);
    testsupport::LogCapture log;
    // Four refused calls, one error each: an unknown name on Set and on Add, then a track below 0
    // and one at kMaxTracks, the first index past the end. None may disturb the current entry.
    EXPECT_EQ(state.SetAnimation(0, "Fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Fly", true, 0.0f), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "open", true), nullptr);
    EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "open", true), nullptr);
    EXPECT_EQ(state.GetCurrent(0), current);
    // Asking for a track out of range is an ordinary query: it gives null and logs nothing, which
    // the count of four below confirms.
    EXPECT_EQ(state.GetCurrent(99), nullptr);
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_TRUE(log.ErrorContains("Fly"));

    // A state without skeleton data has no animations to find, so setting one returns null.
    AnimationState empty;
    EXPECT_EQ(empty.SetAnimation(0, "open", true), nullptr);
}

TEST(AnimationStateTest, TimeScalesOfStateAndEntryMultiply) {
    AnimationState state(Data());
    auto entry = state.SetAnimation(0, "Loop", true);
    state.SetTimeScale(2.0f);
    entry->SetTimeScale(0.5f);
    // 2.0 * 0.5 = 1, so 60 advances give one second; applying only one of the scales would give 2
    // s or 0.5 s.
    Step(state, 1 + 60);
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-3f);
    // A zero on the state freezes the entry whatever its own scale is, and keeps its track time.
    state.SetTimeScale(0.0f);
    Step(state, 60);
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-3f);
}

TEST(AnimationStateTest, SkinsByName) {
    engine::Skeleton skeleton;
    skeleton.SetData(Data());
    EXPECT_EQ(skeleton.Skin(), "default");
    EXPECT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_EQ(skeleton.Skin(), "gold");
    testsupport::LogCapture log;
    // A skin the data does not have is refused and logged, and the previous one stays in use, so
    // the skeleton is not left without a valid skin.
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_EQ(skeleton.Skin(), "gold");
    EXPECT_TRUE(log.ErrorContains("silver"));
}
