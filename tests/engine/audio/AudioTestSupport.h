// Shared by the audio tests: a tone clip maker (and the log capture they all use).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "tests/support/LogCapture.h"

namespace audiotest {

inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float length) {
    engine::ToneDescription tone;
    tone.length = length;
    return engine::AudioClip::FromTone(name, tone);
}

}  // namespace audiotest
