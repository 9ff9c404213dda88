// The sound component: groups, asynchronous plays in request order, serial ids, stops of loading and loaded
// sounds, failures, the events and the default clip library loader.
#include "appfw/sound/SoundComponent.h"

#include <gtest/gtest.h>

#include "appfw/event/EventComponent.h"
#include "appfw/event/EventHandler.h"
#include "engine/io/Paths.h"
#include "tests/appfw/sound/SoundTestSupport.h"

namespace {

using appfw::PlaySoundErrorCode;
using appfw::PlaySoundParams;
using engine::AudioEvent;
using Strings = std::vector<std::string>;

// Drives the sound component through whole plays, from request and clip load to start, failure or
// stop. PlaySound hands out a serial id and asks the loader at once, but the outcome is held until
// the component's update in a later frame. Most tests therefore check twice, once before a frame
// to see that nothing has happened and once after it. Setting holdLoads keeps sounds in the
// loading state until ReleaseHeld answers them, which lets a test stop or destroy things in
// between.
class SoundComponentTest : public soundtest::SoundFixture {};

TEST_F(SoundComponentTest, GroupsHaveTheGameAgentCountsEachOnItsOwnObject) {
    const struct {
        const char* name;
        int agents;
    } cases[] = {{"Music", 1}, {"Sound", 16}, {"UISound", 4}};
    ASSERT_EQ(sound->SoundGroupCount(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        appfw::SoundGroup* group = sound->GetSoundGroup(c.name);
        // The asserts stop the test here, since the lines below dereference these pointers.
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(sound->HasSoundGroup(c.name));
        EXPECT_EQ(group->SoundAgentCount(), c.agents);
        ASSERT_NE(group->Helper(), nullptr);
        const engine::GameObject& holder = group->Helper()->gameObject();
        EXPECT_EQ(holder.Name(), std::string("Sound Group - ") + c.name);
        // The tree is root, then one holder object per group, then one child per agent; agent i
        // has its source on child i.
        EXPECT_EQ(holder.transform().Parent(), &root->transform());
        EXPECT_EQ(static_cast<int>(holder.ChildCount()), c.agents);
        ASSERT_NE(group->MixerGroup(), nullptr);
        EXPECT_EQ(group->MixerGroup()->Name(), c.name);
        for (int i = 0; i < c.agents; ++i) {
            engine::AudioSource* source = group->Agent(i)->Source();
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(&source->gameObject(), holder.Child(static_cast<size_t>(i)));
            // Each source plays through its group's mixer group, which is how the group's mute and
            // volume reach it.
            EXPECT_EQ(source->OutputAudioMixerGroup(), group->MixerGroup());
        }
    }
    const auto all = sound->GetAllSoundGroups();
    // The fixture adds the three names in alphabetical order, so these indexes fit both the order
    // of adding and a sorted order.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name(), "Music");
    EXPECT_EQ(all[2]->Name(), "UISound");
    EXPECT_FALSE(sound->HasSoundGroup("Voice"));
    EXPECT_EQ(sound->GetSoundGroup("Voice"), nullptr);
}

TEST_F(SoundComponentTest, AddSoundGroupRefusesEmptyAndTakenNames) {
    EXPECT_FALSE(sound->AddSoundGroup("Sound"));
    EXPECT_FALSE(sound->AddSoundGroup(""));
    // One error for each refused name. The refused second "Sound" must also leave the first with
    // its 16 agents.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(sound->SoundGroupCount(), 3);
    EXPECT_EQ(sound->GetSoundGroup("Sound")->SoundAgentCount(), 16);
}

TEST_F(SoundComponentTest, PlayCompletesInTheNextFrameNeverInsideTheCall) {
    PlaySoundParams params;
    params.loop = true;
    // 30 is the load priority handed to the loader, separate from the priority inside params that
    // decides between agents; 7 is user data.
    const int first = sound->PlaySound("Sounds/Beep.mp3", "Sound", 30, params, 7);
    const int second = sound->PlaySound("Sounds/Bgm.mp3", "Music", 20);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(sound->IsLoadingSound(first));
    EXPECT_EQ(sound->GetAllLoadingSoundSerialIds(), (std::vector<int>{1, 2}));
    // The loader has been asked, and has even answered, inside the two calls. Only the outcome
    // waits, so callers can store the id before a hook sees it.
    EXPECT_EQ(requested, (Strings{"Sounds/Beep.mp3@30", "Sounds/Bgm.mp3@20"}));
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Recording().Records().empty());

    h.Frame();
    EXPECT_EQ(outcomes, (Strings{"ok 1 Sounds/Beep.mp3 Sound", "ok 2 Sounds/Bgm.mp3 Music"}));
    EXPECT_FALSE(sound->IsLoadingSound(first));
    EXPECT_TRUE(sound->GetAllLoadingSoundSerialIds().empty());
    const auto starts = Records(AudioEvent::Start);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].clip, "Beep");
    EXPECT_EQ(starts[0].group, "Sound");
    EXPECT_TRUE(starts[0].loop);
    EXPECT_EQ(starts[1].clip, "Bgm");
    EXPECT_EQ(starts[1].group, "Music");
    ASSERT_NE(sound->GetSoundAgent(first), nullptr);
    EXPECT_EQ(sound->GetSoundAgent(first)->SoundAssetName(), "Sounds/Beep.mp3");
    EXPECT_TRUE(sound->GetSoundAgent(first)->IsPlaying());
    EXPECT_EQ(sound->PlaySound("Sounds/Beep.mp3", "Sound"), 3);  // ids keep counting
}

// A play asked for by a behaviour inside a frame waits for the next one even when the sound module runs later
// in that same frame.
TEST_F(SoundComponentTest, PlayAskedForDuringAFrameWaitsForTheNextOne) {
    struct Player : engine::Behaviour {
        ENGINE_COMPONENT(Player)
        int ExecutionOrder() const override { return -20000; }  // before the framework's drive
        void Update() override {
            // The id stays non-zero after the first play, so later frames ask for nothing more.
            if (sound && serialId == 0) serialId = sound->PlaySound("Sounds/Beep.mp3", "Sound");
        }
        appfw::SoundComponent* sound = nullptr;
        int serialId = 0;
    };
    auto* player = engine::GameObject::Create("player")->AddComponent<Player>();
    player->sound = sound;
    // The clip is answered within this frame too, so it is not a slow load that keeps the sound in
    // the loading state.
    h.Frame();
    EXPECT_EQ(player->serialId, 1);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(sound->IsLoadingSound(1));
    h.Frame();
    EXPECT_EQ(outcomes, Strings{"ok 1 Sounds/Beep.mp3 Sound"});
}

TEST_F(SoundComponentTest, LoadsAnsweredLaterStartInRequestOrder) {
    holdLoads = true;
    sound->PlaySound("Sounds/Beep.mp3", "Sound");
    sound->PlaySound("Sounds/Bgm.mp3", "Music");
    // Frames alone do not finish a load; both ids stay listed until the loader answers.
    h.Frames(3);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(sound->GetAllLoadingSoundSerialIds(), (std::vector<int>{1, 2}));
    ReleaseHeld();
    EXPECT_TRUE(outcomes.empty());  // still only at the module's update
    h.Frame();
    EXPECT_EQ(outcomes, (Strings{"ok 1 Sounds/Beep.mp3 Sound", "ok 2 Sounds/Bgm.mp3 Music"}));
}

TEST_F(SoundComponentTest, LoadingSoundStoppedBeforeItsClipArrivesNeverPlays) {
    holdLoads = true;
    const int a = sound->PlaySound("Sounds/Beep.mp3", "Sound");
    const int b = sound->PlaySound("Sounds/Bgm.mp3", "Music");
    // Stopping a loading sound forgets its id at once, which is why a second stop returns false.
    EXPECT_TRUE(sound->StopSound(a));
    EXPECT_FALSE(sound->IsLoadingSound(a));
    EXPECT_FALSE(sound->StopSound(a));  // once only
    h.Frame();
    // The loader knows nothing of the stop and still answers for the first sound; that late answer
    // must be dropped.
    ReleaseHeld();
    h.Frames(2);
    // A sound stopped while loading reports neither success nor failure, so only the second one
    // shows up.
    EXPECT_EQ(outcomes, Strings{"ok 2 Sounds/Bgm.mp3 Music"});
    ASSERT_EQ(Records(AudioEvent::Start).size(), 1u);
    EXPECT_EQ(Records(AudioEvent::Start)[0].clip, "Bgm");
    EXPECT_TRUE(sound->StopSound(b));
}

TEST_F(SoundComponentTest, StopAllLoadingSoundsDropsOnlyTheLoadingOnes) {
    const int playing = sound->PlaySound("Sounds/Bgm.mp3", "Music");
    h.Frame();
    // Set after the first play, so that one was answered and started while the next two stay
    // loading.
    holdLoads = true;
    sound->PlaySound("Sounds/Beep.mp3", "Sound");
    sound->PlaySound("Sounds/Beep.mp3", "UISound");
    sound->StopAllLoadingSounds();
    EXPECT_TRUE(sound->GetAllLoadingSoundSerialIds().empty());
    ReleaseHeld();
    h.Frames(2);
    // Answering the two dropped requests adds no outcome, and the Music track keeps its agent.
    EXPECT_EQ(outcomes, Strings{"ok 1 Sounds/Bgm.mp3 Music"});
    EXPECT_NE(sound->GetSoundAgent(playing), nullptr);
    EXPECT_EQ(Active(), 1u);
}

TEST_F(SoundComponentTest, StopAllLoadedSoundsStopsEveryGroupButNotTheLoading) {
    sound->PlaySound("Sounds/Bgm.mp3", "Music");
    sound->PlaySound("Sounds/Beep.mp3", "Sound");
    sound->PlaySound("Sounds/Beep.mp3", "UISound");
    h.Frame();
    ASSERT_EQ(Active(), 3u);
    holdLoads = true;
    // The fourth id has no clip yet, so it is on no agent and a stop of the loaded sounds must
    // pass it by.
    const int loading = sound->PlaySound("Sounds/Beep.mp3", "Sound");
    sound->StopAllLoadedSounds();
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(Records(AudioEvent::Stop).size(), 3u);
    EXPECT_TRUE(sound->IsLoadingSound(loading));
    // The three ids are spent once their sounds have stopped, so they no longer match anything.
    for (int id = 1; id <= 3; ++id) EXPECT_FALSE(sound->StopSound(id)) << id;
}

TEST_F(SoundComponentTest, StopWithoutFadeEndsAtOnceAndReportsWhetherItStoppedAnything) {
    const int id = sound->PlaySound("Sounds/Bgm.mp3", "Music");
    h.Frame();
    EXPECT_TRUE(sound->StopSound(id));
    ASSERT_EQ(Records(AudioEvent::Stop).size(), 1u);
    EXPECT_EQ(Active(), 0u);
    EXPECT_FALSE(sound->StopSound(id));
    EXPECT_FALSE(sound->StopSound(99));
    // Idle agents report serial id 0, so a stop of 0 must not match them.
    EXPECT_FALSE(sound->StopSound(0));
}

TEST_F(SoundComponentTest, FailuresAreLoggedAndReportedInTheNextFrame) {
    // The last argument is the number of agents; with 0 the group exists but can play nothing.
    sound->AddSoundGroup("Empty", false, false, 1.0f, 0);
    const int missing = sound->PlaySound("Sounds/Nothing.mp3", "Sound");
    const int noGroup = sound->PlaySound("Sounds/Beep.mp3", "Voice");
    const int noAgent = sound->PlaySound("Sounds/Beep.mp3", "Empty");
    EXPECT_TRUE(sound->IsLoadingSound(missing));
    // A bad group is found before any load, so the loader is asked only for the first sound. The
    // other two still get ids and report their failure later, like a failed load.
    EXPECT_FALSE(sound->IsLoadingSound(noGroup));  // nothing to load for these two
    EXPECT_FALSE(sound->IsLoadingSound(noAgent));
    EXPECT_EQ(requested, Strings{"Sounds/Nothing.mp3@0"});
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    h.Frame();
    // Failures found at the call and failures from the loader come out in one sequence, by
    // request: 1, 2, 3.
    EXPECT_EQ(outcomes, (Strings{"fail 1 Sounds/Nothing.mp3 LoadAssetFailure",
                                 "fail 2 Sounds/Beep.mp3 SoundGroupNotExist",
                                 "fail 3 Sounds/Beep.mp3 SoundGroupHasNoAgent"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(Recording().Records().empty());
    EXPECT_FALSE(sound->IsLoadingSound(missing));
}

TEST_F(SoundComponentTest, WithoutHooksOutcomesGoOutAsEvents) {
    auto* events = root->AddComponent<appfw::EventComponent>();
    // Clearing the fixture's hooks leaves the event component as the only way for the outcomes to
    // be seen.
    sound->SetPlaySoundSuccessHook(nullptr);
    sound->SetPlaySoundFailureHook(nullptr);
    Strings seen;
    events->Subscribe(appfw::PlaySoundSuccessEventArgs::EventId,
                      appfw::EventHandler(this, 1, [&](const void* sender, appfw::GameEventArgs& e) {
                          auto& args = static_cast<appfw::PlaySoundSuccessEventArgs&>(e);
                          EXPECT_EQ(sender, sound);
                          // The fields are turned into text inside the handler because event
                          // records are pooled and blanked on release.
                          seen.push_back("ok " + std::to_string(args.serialId) + " " + args.soundAssetName +
                                         " " + args.soundAgent->Group().Name() + " " +
                                         std::to_string(std::any_cast<int>(args.userData)));
                      }));
    events->Subscribe(appfw::PlaySoundFailureEventArgs::EventId,
                      appfw::EventHandler(this, 2, [&](const void*, appfw::GameEventArgs& e) {
                          auto& args = static_cast<appfw::PlaySoundFailureEventArgs&>(e);
                          seen.push_back("fail " + std::to_string(args.serialId) + " " + args.soundGroupName +
                                         " " + appfw::PlaySoundErrorCodeName(args.errorCode) + " " +
                                         (args.playSoundParams.loop ? "loop" : "once"));
                      }));
    PlaySoundParams loop;
    // Only the failing play loops, so the word "loop" at the end of its line shows that its own
    // parameters travelled with the event.
    loop.loop = true;
    sound->PlaySound("Sounds/Beep.mp3", "UISound", 0, {}, 5);
    sound->PlaySound("Sounds/Nothing.mp3", "UISound", 0, loop);
    h.Frames(2);  // the events fired in the sound update go out at the next dispatch
    EXPECT_EQ(seen, (Strings{"ok 1 Sounds/Beep.mp3 UISound 5", "fail 2 UISound LoadAssetFailure loop"}));
}

TEST_F(SoundComponentTest, ALoaderAnswerAfterTheComponentIsGoneIsIgnored) {
    holdLoads = true;
    sound->PlaySound("Sounds/Beep.mp3", "Sound");
    engine::GameObject::Destroy(root);
    // The frame lets the destruction take effect before the loader answers.
    h.Frame();
    // The held callback outlives the component it was made by and must notice that. From here on
    // the test no longer touches the sound pointer.
    ReleaseHeld();
    h.Frame();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Recording().Records().empty());
}

TEST_F(SoundComponentTest, ShutdownStopsLoadingAndLoadedSounds) {
    sound->PlaySound("Sounds/Bgm.mp3", "Music");
    h.Frame();
    holdLoads = true;
    sound->PlaySound("Sounds/Beep.mp3", "Sound");
    // Called directly with no frame after it, so both the playing and the loading sound must be
    // gone by the time it returns.
    sound->FrameworkShutdown();
    EXPECT_EQ(Active(), 0u);
    EXPECT_TRUE(sound->GetAllLoadingSoundSerialIds().empty());
}

// The default loader reads the clip library under the asset root, below the project's asset prefix.
TEST_F(SoundComponentTest, DefaultLoaderReadsTheAssetRootBelowThePrefix) {
    engine::Paths::SetAssetRoot(std::string(QV_TEST_DATA_DIR) + "/audio");
    // Passing null puts the default loader in place of the fixture's table, so clips now come from
    // the asset root.
    sound->SetClipLoader(nullptr);
    const int prefixed = sound->PlaySound("Assets/GameMain/NResources/Sounds/Beep.mp3", "Sound");
    const int plain = sound->PlaySound("Sounds/Beep.mp3", "Sound");
    // This path climbs out of the resource folder and is reported as an ordinary load failure.
    sound->PlaySound("Assets/GameMain/NResources/../../escape.mp3", "Sound");
    h.Frame();
    // The root is set through a static call, so it is put back before the checks, where a failing
    // assert would leave the test early.
    engine::Paths::SetAssetRoot("");
    EXPECT_EQ(outcomes,
              (Strings{"ok 1 Assets/GameMain/NResources/Sounds/Beep.mp3 Sound", "ok 2 Sounds/Beep.mp3 Sound",
                       "fail 3 Assets/GameMain/NResources/../../escape.mp3 LoadAssetFailure"}));
    ASSERT_EQ(Records(AudioEvent::Start).size(), 2u);
    EXPECT_EQ(Records(AudioEvent::Start)[0].clip, "Beep");
    // The tone description beside the missing sound file gives the length; both share one cached clip.
    EXPECT_FLOAT_EQ(sound->GetSoundAgent(prefixed)->Length(), 0.4f);
    // The same clip pointer for both means the path with the prefix and the one without lead to
    // one cache entry.
    EXPECT_EQ(sound->GetSoundAgent(prefixed)->Source()->Clip(),
              sound->GetSoundAgent(plain)->Source()->Clip());
}

}  // namespace
