// Table sounds, the music track, group mute and volume settings, and audio-source playback.
#include "game/core/services/SoundExtension.h"

#include "appfw/resource/ResourceComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/sound/SoundGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/QVSoundInfo.h"

namespace QV::Main {
namespace {

// Turns sound table ids into playback, either through the sound component's groups or directly on
// a caller's audio source. Group playback by id looks up the row, checks the stored mute flag,
// fills the play parameters and returns a serial id; the music path also remembers that id and the
// table id, so the track can be stopped or restarted. Source playback takes the clip from a shared
// cache or first loads it with callbacks. Pausing and resuming share a map of saved group volumes.
// Mute and volume changes go to the live group and then to the setting store.
constexpr int MusicType = 1;
constexpr int EffectType = 2;

// A missing setting component or key reads as false, so a group counts as unmuted until a mute has
// been stored.
bool StoredBool(std::string_view key) {
    const appfw::SettingComponent* setting = GameEntryBase::Setting();
    return setting != nullptr && setting->GetBool(key, false);
}

void ApplyClip(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip,
               const appfw::PlaySoundParams& params, bool play) {
    source.SetClip(std::move(clip));
    source.SetPriority(128 + params.priority);
    source.SetLoop(params.loop);
    source.SetPitch(params.pitch);
    source.SetVolume(params.volumeInSoundGroup);
    if (play) source.Play();
}

}  // namespace

std::string SoundExtension::SoundAsset(std::string_view assetName) {
    return AssetUtility::GetSoundAsset(assetName, SoundFileKind);
}

// Drops the bookkeeping only and stops nothing: a track still playing can no longer be ended
// through StopMusic, because its serial id is gone.
void SoundExtension::Reset() {
    sMusicSerialId.reset();
    sMusicInfoId = 0;
    ClipDictionary.clear();
    sPausedVolumes.clear();
}

// Read from the live table each time: a kept index would point into a table that a restart has replaced.
const QVSoundInfo* SoundExtension::GetSoundInfoById(int id) {
    return GameDataTables::Row<QVSoundInfo>(id);
}

std::optional<int> SoundExtension::PlaySound(appfw::SoundComponent& sound, int id) {
    const QVSoundInfo* row = GetSoundInfoById(id);
    if (row == nullptr) return std::nullopt;
    if (row->Type == EffectType) return PlaySoundById(sound, id, row->Loop, SoundGroupName);
    if (row->Type == MusicType) return PlayMusic(sound, id);
    return std::nullopt;
}

std::optional<int> SoundExtension::PlayMusic(appfw::SoundComponent& sound, int musicId, std::any userData) {
    // The mute check comes before StopMusic, so a request made while music is muted leaves the
    // current track and its remembered id untouched.
    if (StoredBool(SoundGroupMuted(MusicGroupName))) return std::nullopt;
    StopMusic(sound);
    // Must follow StopMusic, which sets the remembered id to 0 when a track is held. RestPlayMusic
    // and ResumeSound pass sMusicInfoId itself, and that works because musicId is a copy: with
    // track 7 held, the field goes from 7 to 0 and back to 7.
    sMusicInfoId = musicId;
    const QVSoundInfo* row = GetSoundInfoById(musicId);
    if (row == nullptr) {
        engine::Log::Warning("Can not load music '" + std::to_string(musicId) + "' from data table.");
        return std::nullopt;
    }
    appfw::PlaySoundParams params;
    params.priority = 64;
    params.loop = true;
    params.volumeInSoundGroup = row->Volume;
    params.spatialBlend = 0.0f;
    params.fadeInSeconds = FadeVolumeDuration;
    sMusicSerialId = sound.PlaySound(SoundAsset(row->AssetName), std::string(MusicGroupName), 20, params,
                                     std::move(userData));
    return sMusicSerialId;
}

void SoundExtension::RestPlayMusic(appfw::SoundComponent& sound, std::any userData) {
    PlayMusic(sound, sMusicInfoId, std::move(userData));
}

void SoundExtension::StopMusic(appfw::SoundComponent& sound) {
    if (!sMusicSerialId) return;
    sound.StopSound(*sMusicSerialId, 0.0f);
    sMusicSerialId.reset();
    sMusicInfoId = 0;
}

bool SoundExtension::StopSound(appfw::SoundComponent& sound, std::optional<int>& serialId) {
    if (!serialId) return false;
    const bool stopped = sound.StopSound(*serialId);
    // Cleared whatever the component answered, so a second call with the same variable returns
    // false without reaching the component.
    serialId.reset();
    return stopped;
}

std::optional<int> SoundExtension::PlaySoundById(appfw::SoundComponent& sound, int id, bool loop,
                                                 std::string_view groupName, std::any userData) {
    if (StoredBool(SoundGroupMuted(groupName))) return std::nullopt;
    const QVSoundInfo* row = GetSoundInfoById(id);
    if (row == nullptr) {
        engine::Log::Warning("Can not load UI sound '" + std::to_string(id) + "' from data table.");
        return std::nullopt;
    }
    appfw::PlaySoundParams params;
    params.loop = loop;
    params.volumeInSoundGroup = row->Volume;
    params.spatialBlend = 0.0f;
    return sound.PlaySound(SoundAsset(row->AssetName), std::string(groupName), 30, params,
                           std::move(userData));
}

std::optional<int> SoundExtension::PlayUISound(appfw::SoundComponent& sound, int id, bool loop,
                                               std::any userData) {
    return PlaySoundById(sound, id, loop, UISoundGroupName, std::move(userData));
}

std::optional<int> SoundExtension::PlaySpecialSound(appfw::SoundComponent& sound, std::string_view assetName,
                                                    float pitch, float volume, bool loop) {
    // Takes the asset name directly, so no table row is needed and pitch and volume come from the
    // caller; the stored mute flag is not read here.
    appfw::PlaySoundParams params;
    params.priority = 0;
    params.volumeInSoundGroup = volume;
    params.loop = loop;
    params.pitch = pitch;
    params.spatialBlend = 0.0f;
    return sound.PlaySound(SoundAsset(assetName), std::string(SoundGroupName), 30, params);
}

void SoundExtension::PauseMusic(appfw::SoundComponent& sound) {
    if (sMusicSerialId) sound.PauseSound(*sMusicSerialId);
    for (appfw::SoundGroup* group : sound.GetAllSoundGroups()) {
        // A second pause keeps the volumes of the first.
        sPausedVolumes.try_emplace(group->Name(), group->Volume());
        group->SetVolume(0.0f);
    }
}

void SoundExtension::ResumeSound(appfw::SoundComponent& sound) {
    for (appfw::SoundGroup* group : sound.GetAllSoundGroups()) {
        const auto saved = sPausedVolumes.find(group->Name());
        if (saved != sPausedVolumes.end()) group->SetVolume(saved->second);
    }
    // Emptied so that the next pause records fresh volumes, since try_emplace would keep the old
    // entries. A group at 0.8 that is paused twice is stored as 0.8, not 0, and is back at 0.8
    // here.
    sPausedVolumes.clear();
    // Restarts the track instead of unpausing it: unless music is muted, PlayMusic stops the held
    // sound and starts a new one with the fade-in.
    if (sMusicSerialId) PlayMusic(sound, sMusicInfoId);
}

// Guards the group methods below: they dereference the result of GetSoundGroup without a check of
// their own, so each must return when this is false.
bool SoundExtension::FindGroup(appfw::SoundComponent& sound, std::string_view groupName) {
    if (groupName.empty()) {
        engine::Log::Warning("Sound group is invalid.");
        return false;
    }
    if (!sound.HasSoundGroup(groupName)) {
        engine::Log::Warning("Sound group '" + std::string(groupName) + "' is invalid.");
        return false;
    }
    return true;
}

void SoundExtension::Mute(appfw::SoundComponent& sound, std::string_view groupName, bool mute) {
    if (!FindGroup(sound, groupName)) return;
    sound.GetSoundGroup(groupName)->SetMute(mute);
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        setting->SetBool(SoundGroupMuted(groupName), mute);
        setting->Save();
    }
}

bool SoundExtension::IsMuted(appfw::SoundComponent& sound, std::string_view groupName) {
    // An unknown group counts as muted here and as volume 0 in GetVolume, so a wrong name reads as
    // silence.
    if (!FindGroup(sound, groupName)) return true;
    return sound.GetSoundGroup(groupName)->Mute();
}

float SoundExtension::GetVolume(appfw::SoundComponent& sound, std::string_view groupName) {
    if (!FindGroup(sound, groupName)) return 0.0f;
    return sound.GetSoundGroup(groupName)->Volume();
}

void SoundExtension::SetVolume(appfw::SoundComponent& sound, std::string_view groupName, float volume) {
    if (!FindGroup(sound, groupName)) return;
    sound.GetSoundGroup(groupName)->SetVolume(volume);
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        setting->SetFloat(SoundGroupVolume(groupName), volume);
        setting->Save();
    }
}

void SoundExtension::PlaySoundById(appfw::SoundComponent& sound, int id, engine::AudioSource& source,
                                   bool play, bool loop, std::any userData) {
    const QVSoundInfo* row = GetSoundInfoById(id);
    engine::AudioMixerGroup* mixerGroup = sound.Mixer().FindGroup(SoundGroupName);
    source.SetOutputAudioMixerGroup(mixerGroup);
    if (row == nullptr) {
        engine::Log::Warning("Can not load UI sound '" + std::to_string(id) + "' from data table.");
        return;
    }
    appfw::PlaySoundParams params;
    params.loop = loop;
    params.volumeInSoundGroup = row->Volume;
    params.spatialBlend = 0.0f;
    const auto cached = ClipDictionary.find(row->AssetName);
    if (cached != ClipDictionary.end()) {
        // A cache hit finishes within this call and needs no resource component; userData is then
        // unused, as it only goes to the loader.
        ApplyClip(source, cached->second, params, play);
        return;
    }
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr) {
        engine::Log::Error("Can not load  '" + row->AssetName + "' without a resource component.");
        return;
    }
    // The callbacks may run after this function has returned, so they hold copies of the name and
    // parameters, not the row pointer, which a replaced table would leave dangling.
    const std::string assetName = row->AssetName;
    const std::string path = SoundAsset(assetName);
    // The source may be destroyed while the clip loads, so the callback resolves this handle again
    // before touching it. The clip is cached either way.
    engine::Handle<engine::AudioSource> target(&source);
    appfw::LoadAssetCallbacks callbacks;
    callbacks.success = [assetName, params, play, target](const std::string&, const appfw::LoadedAsset& asset,
                                                          float, const std::any&) {
        std::shared_ptr<const engine::AudioClip> clip = asset.As<engine::AudioClip>();
        if (clip == nullptr) {
            engine::Log::Error("Can not load  '" + assetName + "': the asset is not an audio clip.");
            return;
        }
        // Two calls for the same asset can both miss and start a load; the one that finishes
        // second uses the clip the first one stored, so their sources share one object.
        const auto existing = ClipDictionary.find(assetName);
        if (existing != ClipDictionary.end()) {
            clip = existing->second;
        } else {
            // Eviction is all or nothing: with 64 clips held, the 65th empties the map and becomes
            // its only entry. Other holders of the shared pointers keep their clips alive.
            if (ClipDictionary.size() >= ClipCacheLimit) ClipDictionary.clear();
            ClipDictionary.emplace(assetName, clip);
        }
        if (engine::AudioSource* alive = target.Get()) ApplyClip(*alive, clip, params, play);
    };
    // A failed load is only logged; nothing is cached, so the next call for this asset tries
    // again.
    callbacks.failure = [assetName, path](const std::string&, appfw::LoadResourceStatus,
                                          const std::string& message, const std::any&) {
        engine::Log::Error("Can not load  '" + assetName + "' from '" + path + "' with error message '" +
                           message + "'.");
    };
    resources->LoadAsset(path, appfw::AssetKind::AudioClip, 30, std::move(callbacks), std::move(userData));
}

}  // namespace QV::Main
