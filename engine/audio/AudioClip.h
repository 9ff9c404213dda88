// A sound asset: a file to play or a generated tone, with its length, channels and sample rate.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/ToneDescription.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip final : public Object {
public:
    static constexpr int kDefaultFrequency = 44100;

    // A clip that plays a sound file; the length comes from decoding or a description.
    static std::shared_ptr<AudioClip> FromFile(std::string name, std::string filePath, float length,
                                               int channels = 2, int frequency = kDefaultFrequency);
    // A clip generated from a tone description (mono).
    static std::shared_ptr<AudioClip> FromTone(std::string name, const ToneDescription& tone,
                                               int frequency = kDefaultFrequency);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    float Length() const { return length_; }  // seconds at pitch 1
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    int Samples() const;  // sample frames per channel

    bool IsGenerated() const { return tone_.has_value(); }
    const std::string& FilePath() const { return filePath_; }  // empty for a generated tone
    const std::optional<ToneDescription>& Tone() const { return tone_; }

private:
    AudioClip(std::string name, float length, int channels, int frequency);

    float length_;
    int channels_;
    int frequency_;
    std::string filePath_;
    std::optional<ToneDescription> tone_;
};

}  // namespace engine
