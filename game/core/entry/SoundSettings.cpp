// Sound groups' mute and volume against the setting store.
#include "game/core/entry/SoundSettings.h"

#include <algorithm>
#include <string>

#include "appfw/setting/SettingComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/sound/SoundGroup.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/services/SoundExtension.h"

namespace QV::Main {
namespace {

// Joins two places that hold sound state: the setting store with the player's saved choices, and
// the live sound groups. SavedMuted and SavedVolume read the store; ApplySaved and
// RestoreAfterPause copy from it to the groups. SetMuted and SetVolume go through SoundExtension,
// while the pause writes to the groups directly. With no sound module the calls that change groups
// do nothing.
std::string MutedKey(std::string_view group) {
    return "Setting." + std::string(group) + "Muted";
}
// "Music" gives "Setting.MusicVolume". With a changed spelling, values stored under the old key
// would no longer be found and the default would apply.
std::string VolumeKey(std::string_view group) {
    return "Setting." + std::string(group) + "Volume";
}

appfw::SoundGroup* Group(std::string_view name) {
    appfw::SoundComponent* sound = GameEntryBase::Sound();
    return sound != nullptr ? sound->GetSoundGroup(name) : nullptr;
}

}  // namespace

// Groups that already exist are left as they are, so repeated calls do no harm.
void SoundSettings::EnsureGroups() {
    appfw::SoundComponent* sound = GameEntryBase::Sound();
    if (sound == nullptr) return;
    for (const std::string_view name : {kMusic, kSound, kUISound}) {
        if (!sound->HasSoundGroup(name)) sound->AddSoundGroup(std::string(name));
    }
}

bool SoundSettings::SavedMuted(std::string_view group) {
    const appfw::SettingComponent* setting = GameEntryBase::Setting();
    return setting != nullptr && setting->GetBool(MutedKey(group), false);
}

float SoundSettings::SavedVolume(std::string_view group) {
    const appfw::SettingComponent* setting = GameEntryBase::Setting();
    const float volume =
        setting != nullptr ? setting->GetFloat(VolumeKey(group), kDefaultVolume) : kDefaultVolume;
    // A stored value may be out of range: 1.5 is read as 1 and -0.2 as 0.
    return std::clamp(volume, 0.0f, 1.0f);
}

void SoundSettings::ApplySaved() {
    // The groups must exist first, or the loop would find none and skip them.
    EnsureGroups();
    // "UISound" is created above but takes no saved values here.
    for (const std::string_view name : {kMusic, kSound}) {
        if (appfw::SoundGroup* group = Group(name)) {
            group->SetMute(SavedMuted(name));
            group->SetVolume(SavedVolume(name));
        }
    }
}

void SoundSettings::SetMuted(std::string_view group, bool muted) {
    if (appfw::SoundComponent* sound = GameEntryBase::Sound()) SoundExtension::Mute(*sound, group, muted);
}

void SoundSettings::SetVolume(std::string_view group, float volume) {
    if (appfw::SoundComponent* sound = GameEntryBase::Sound()) {
        SoundExtension::SetVolume(*sound, group, std::clamp(volume, 0.0f, 1.0f));
    }
}

// Sets the live groups and not SetMuted, which would overwrite the player's saved choice that
// RestoreAfterPause needs.
void SoundSettings::MuteForPause() {
    for (const std::string_view name : {kMusic, kSound}) {
        if (appfw::SoundGroup* group = Group(name)) group->SetMute(true);
    }
}

void SoundSettings::RestoreAfterPause() {
    for (const std::string_view name : {kMusic, kSound}) {
        // Uses the saved mute, not plain false: if the player had muted "Music" but not "Sound",
        // "Music" stays silent and "Sound" returns. Volumes were not touched by the pause.
        if (appfw::SoundGroup* group = Group(name)) group->SetMute(SavedMuted(name));
    }
}

bool SoundSettings::IsMuted(std::string_view group) {
    const appfw::SoundGroup* g = Group(group);
    return g != nullptr && g->Mute();
}

float SoundSettings::Volume(std::string_view group) {
    const appfw::SoundGroup* g = Group(group);
    return g != nullptr ? g->Volume() : 0.0f;
}

}  // namespace QV::Main
