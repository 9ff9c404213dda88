// Shared by the sound tests: a framework root with the game's three sound groups, clips served from a table
// (optionally held back), the play outcomes, and the recording audio back end.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/ToneDescription.h"
#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Headless.h"

namespace soundtest {

// Builds a headless engine with a sound component, three groups and two clips, and turns what
// happens into short strings that tests can compare. The clip loader answers from a table inside
// the PlaySound call, or stores the callback while holdLoads is set. Success and failure hooks
// write to outcomes, and the recording back end shows what reached the audio side. Nothing steps a
// frame here; each test does that itself.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        sound = root->AddComponent<appfw::SoundComponent>();
        // The last argument is the agent count. One agent means that a second Music sound must
        // replace the first or be refused.
        sound->AddSoundGroup("Music", false, false, 1.0f, 1);
        sound->AddSoundGroup("Sound", false, false, 1.0f, 16);
        sound->AddSoundGroup("UISound", false, false, 1.0f, 4);
        AddClip("Sounds/Beep.mp3", "Beep", 1.0f);
        AddClip("Sounds/Bgm.mp3", "Bgm", 10.0f);
        sound->SetClipLoader(
            [this](const std::string& asset, int priority, appfw::SoundComponent::ClipLoaded done) {
                // Noted before the hold check, so held loads are listed as well.
                requested.push_back(asset + "@" + std::to_string(priority));
                if (holdLoads) {
                    held.emplace_back(asset, std::move(done));
                    return;
                }
                Answer(asset, done);
            });
        sound->SetPlaySoundSuccessHook([this](int serialId, const std::string& asset,
                                              appfw::SoundAgent& agent, float, const std::any&) {
            outcomes.push_back("ok " + std::to_string(serialId) + " " + asset + " " + agent.Group().Name());
        });
        sound->SetPlaySoundFailureHook([this](int serialId, const std::string& asset, const std::string&,
                                              const appfw::PlaySoundParams&, appfw::PlaySoundErrorCode code,
                                              const std::string&, const std::any&) {
            outcomes.push_back("fail " + std::to_string(serialId) + " " + asset + " " +
                               appfw::PlaySoundErrorCodeName(code));
        });
    }

    void AddClip(const std::string& asset, const std::string& name, float length) {
        engine::ToneDescription tone;
        tone.length = length;
        clips[asset] = engine::AudioClip::FromTone(name, tone);
    }
    void Answer(const std::string& asset, const appfw::SoundComponent::ClipLoaded& done) {
        const auto it = clips.find(asset);
        if (it == clips.end()) {
            // A null clip with a message is how a loader reports failure.
            done(nullptr, "no clip '" + asset + "'");
        } else {
            done(it->second, "");
        }
    }
    // Answers every held load, oldest first.
    void ReleaseHeld() {
        // The list is taken out of the member first, so a load requested during an answer cannot
        // disturb this loop.
        auto pending = std::move(held);
        held.clear();
        for (auto& [asset, done] : pending) Answer(asset, done);
    }

    engine::RecordingAudioBackend& Recording() {
        return *h.App().GetSystem<engine::AudioSystem>().Recording();
    }
    std::vector<engine::AudioRecord> Records(engine::AudioEvent event) { return Recording().Records(event); }
    size_t Active() { return Recording().ActiveVoiceCount(); }
    // The volume the back end last heard for the one live voice of a clip.
    float HeardVolume(const std::string& clip) {
        // Records are walked in order and the last one wins; -1 means the clip has none. A volume
        // change shows up here only after a frame.
        float volume = -1.0f;
        for (const auto& r : Recording().RecordsOf(clip)) volume = r.volume;
        return volume;
    }

    // Declared before the engine, so it is built first and destroyed last.
    testsupport::LogCapture log;
    testsupport::Headless h;
    engine::GameObject* root = nullptr;
    appfw::SoundComponent* sound = nullptr;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    // Read at the moment a clip is requested: setting it affects later plays, and clearing it does
    // not answer those already held.
    bool holdLoads = false;
    std::vector<std::pair<std::string, appfw::SoundComponent::ClipLoaded>> held;
    // One entry per loader call, written as asset@priority.
    std::vector<std::string> requested;
    // Written as "ok id asset group" or "fail id asset code", in the order the hooks were called.
    std::vector<std::string> outcomes;
};

}  // namespace soundtest
