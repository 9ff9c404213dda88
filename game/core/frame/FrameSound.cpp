// Sound calls of the frame.
#include "game/core/frame/FrameSound.h"

#include "framework/core/GameEntryBase.h"
#include "game/core/services/SoundExtension.h"

namespace QV::Main {

// Thin calls into SoundExtension that look up the sound component each time; without one, playing
// returns no serial id and stopping music does nothing.
std::optional<int> PlayFrameSound(int soundId) {
    appfw::SoundComponent* sound = GameEntryBase::Sound();
    return sound != nullptr ? SoundExtension::PlaySound(*sound, soundId) : std::nullopt;
}

void StopFrameSound(std::optional<int>& serialId) {
    if (appfw::SoundComponent* sound = GameEntryBase::Sound()) {
        SoundExtension::StopSound(*sound, serialId);
    } else {
        // Nothing can be stopped here, but the caller's id is still cleared.
        serialId.reset();
    }
}

void StopFrameMusic() {
    if (appfw::SoundComponent* sound = GameEntryBase::Sound()) SoundExtension::StopMusic(*sound);
}

bool IsFrameMusicPlaying() {
    return SoundExtension::IsPlayingMusic();
}

}  // namespace QV::Main
