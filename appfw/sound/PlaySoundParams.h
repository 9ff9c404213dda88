// How one sound plays: where it starts, its level inside its group, its priority, fade-in and voice settings.
#pragma once

namespace appfw {

struct PlaySoundParams {
    float time = 0.0f;  // start position in the clip, seconds
    bool muteInSoundGroup = false;
    bool loop = false;
    int priority = 0;                 // a higher value wins an agent from a lower one when the group is full
    float volumeInSoundGroup = 1.0f;  // 0..1, times the group's volume
    float fadeInSeconds = 0.0f;       // unscaled seconds
    float pitch = 1.0f;
    float spatialBlend = 0.0f;  // 0 = flat .. 1 = positional
};

}  // namespace appfw
