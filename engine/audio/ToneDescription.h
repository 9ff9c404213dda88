// A generated sound described in JSON ({"tone": hz, "length": s, "wave": "sine|square|noise", "volume":
// 0..1}) and the PCM it stands for.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class ToneWave { Sine, Square, Noise };

struct ToneDescription {
    float frequency = 440.0f;  // "tone", in Hz
    float length = 1.0f;       // seconds
    ToneWave wave = ToneWave::Sine;
    float volume = 0.5f;

    static constexpr float kMaxLength = 3600.0f;

    // Missing keys keep their defaults; a malformed text or a bad value is logged (naming `source`) and
    // defaulted.
    static ToneDescription Parse(std::string_view json, std::string_view source);

    // Interleaved signed 16-bit samples at `rate` Hz, the same signal on every channel.
    std::vector<int16_t> GeneratePcm(int rate, int channels) const;
};

}  // namespace engine
