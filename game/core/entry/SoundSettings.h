// The player's sound settings: per-group mute and volume kept in the setting store ("Setting.{0}Muted",
// "Setting.{0}Volume"), applied at launch, and the pause's mute that lasts only for the session.
#pragma once

#include <string_view>

namespace QV::Main {

class SoundSettings {
public:
    static constexpr std::string_view kMusic = "Music";
    static constexpr std::string_view kSound = "Sound";
    static constexpr std::string_view kUISound = "UISound";
    static constexpr float kDefaultVolume = 0.7f;

    // Adds the game's sound groups when the sound module lacks them.
    static void EnsureGroups();
    // Launch: every group takes the player's saved mute and volume (unmuted, 0.7 when never chosen).
    static void ApplySaved();
    // The player's own choice: applied and saved (through the sound service).
    static void SetMuted(std::string_view group, bool muted);
    static void SetVolume(std::string_view group, float volume);
    static bool SavedMuted(std::string_view group);
    static float SavedVolume(std::string_view group);
    // The pause: "Music" and "Sound" fall silent for the session; nothing is saved.
    static void MuteForPause();
    // Continue: both groups go back to the player's saved mute.
    static void RestoreAfterPause();
    // The group's live state (false / 0 without the group).
    static bool IsMuted(std::string_view group);
    static float Volume(std::string_view group);
};

}  // namespace QV::Main
