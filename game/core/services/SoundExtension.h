// Sounds by table id over the framework's sound component: one remembered music track, effects into the
// "Sound" and "UISound" groups, per-group mute flags and volumes kept in the setting store.
#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/SoundType.h"

namespace appfw {
class SoundComponent;
}
namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace QV::Main {

class QVSoundInfo;

class SoundExtension {
public:
    static constexpr std::string_view MusicGroupName = "Music";
    static constexpr std::string_view SoundGroupName = "Sound";
    static constexpr std::string_view UISoundGroupName = "UISound";
    static constexpr float FadeVolumeDuration = 1.0f;
    // Sounds are Ogg Vorbis files under "Sounds/", named by the row's asset name.
    static constexpr std::string_view SoundFileKind = "ogg";
    // Clips cached for audio sources; the cache is emptied when it would grow past this, and on scene change.
    static constexpr std::size_t ClipCacheLimit = 64;

    static std::string SoundGroupMuted(std::string_view group) {
        return "Setting." + std::string(group) + "Muted";
    }
    static std::string SoundGroupVolume(std::string_view group) {
        return "Setting." + std::string(group) + "Volume";
    }

    // The row of a sound id, or null; the index is built on the first lookup.
    static const QVSoundInfo* GetSoundInfoById(int id);

    // Music rows go to PlayMusic, effect rows to "Sound" with the row's loop; others play nothing.
    static std::optional<int> PlaySound(appfw::SoundComponent& sound, int id);
    static std::optional<int> PlaySound(appfw::SoundComponent& sound, SoundType id) {
        return PlaySound(sound, static_cast<int>(id));
    }
    // Replaces the current track (restarting the same one) with a 1 s fade-in; nothing while music is muted.
    static std::optional<int> PlayMusic(appfw::SoundComponent& sound, int musicId, std::any userData = {});
    static void RestPlayMusic(appfw::SoundComponent& sound, std::any userData = {});
    static bool IsPlayingMusic() { return sMusicSerialId.has_value(); }
    static int CurrentMusicId() { return sMusicInfoId; }
    static void StopMusic(appfw::SoundComponent& sound);
    // Stops the caller's sound and clears its id; false when it held none or nothing stopped.
    static bool StopSound(appfw::SoundComponent& sound, std::optional<int>& serialId);
    static std::optional<int> PlaySoundById(appfw::SoundComponent& sound, int id, bool loop,
                                            std::string_view groupName, std::any userData = {});
    static std::optional<int> PlayUISound(appfw::SoundComponent& sound, int id, bool loop = false,
                                          std::any userData = {});
    static std::optional<int> PlaySpecialSound(appfw::SoundComponent& sound, std::string_view assetName,
                                               float pitch, float volume, bool loop);
    // Pauses the music and silences every group, remembering each group's volume.
    static void PauseMusic(appfw::SoundComponent& sound);
    // Gives every group back the volume it had before PauseMusic, then restarts the held music.
    static void ResumeSound(appfw::SoundComponent& sound);

    static void Mute(appfw::SoundComponent& sound, std::string_view groupName, bool mute);
    static bool IsMuted(appfw::SoundComponent& sound, std::string_view groupName);
    static float GetVolume(appfw::SoundComponent& sound, std::string_view groupName);
    static void SetVolume(appfw::SoundComponent& sound, std::string_view groupName, float volume);

    // Plays a table sound on the caller's source, the clip loaded through the resource component and cached.
    static void PlaySoundById(appfw::SoundComponent& sound, int id, engine::AudioSource& source, bool play,
                              bool loop, std::any userData = {});
    static std::size_t CachedClipCount() { return ClipDictionary.size(); }
    static void ClearClipCache() { ClipDictionary.clear(); }

    // The sound file of a table asset name.
    static std::string SoundAsset(std::string_view assetName);
    // Forgets the music, the clip cache and the paused volumes (start-up and tests).
    static void Reset();

private:
    static bool FindGroup(appfw::SoundComponent& sound, std::string_view groupName);

    static inline std::optional<int> sMusicSerialId;
    static inline int sMusicInfoId = 0;
    static inline std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> ClipDictionary;
    static inline std::map<std::string, float, std::less<>> sPausedVolumes;
};

}  // namespace QV::Main
