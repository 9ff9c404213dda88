// Sound calls of the frame through the sound service, skipped while no sound module is registered.
#pragma once

#include <optional>

#include "framework/core/SoundType.h"

namespace QV::Main {

std::optional<int> PlayFrameSound(int soundId);
inline std::optional<int> PlayFrameSound(SoundType type) {
    return PlayFrameSound(static_cast<int>(type));
}
void StopFrameSound(std::optional<int>& serialId);
void StopFrameMusic();
bool IsFrameMusicPlaying();

}  // namespace QV::Main
