// Clip construction; bad lengths and formats are clamped so a clip is always playable and finite.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Builds clips from a sound file or a tone through one private constructor that forces the values
// into range: a length that is not finite becomes 0, channels are at least 1, and a frequency of 0
// or less becomes the default. The factories then record the source, and a stored tone is what
// marks a clip as generated.
AudioClip::AudioClip(std::string name, float length, int channels, int frequency)
    : Object(std::move(name)),
      length_(std::isfinite(length) ? std::clamp(length, 0.0f, ToneDescription::kMaxLength) : 0.0f),
      channels_(std::max(channels, 1)),
      frequency_(frequency > 0 ? frequency : kDefaultFrequency) {}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::string filePath, float length,
                                               int channels, int frequency) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), length, channels, frequency));
    clip->filePath_ = std::move(filePath);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromTone(std::string name, const ToneDescription& tone, int frequency) {
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), tone.length, 1, frequency));
    clip->tone_ = tone;
    return clip;
}

int AudioClip::Samples() const {
    // Multiplies in double and rounds to nearest: 0.5 s at 44100 gives 22050.
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

}  // namespace engine
