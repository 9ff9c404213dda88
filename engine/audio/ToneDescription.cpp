// Parsing tone descriptions without exceptions, and rendering them to PCM.
#include "engine/audio/ToneDescription.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Turns a JSON text into a tone and the tone into 16-bit samples. Parse starts from the struct's
// defaults and overwrites a field only once its key has passed a type and range check, so bad
// input costs a log line and the caller still gets a usable tone. GeneratePcm then works from
// those fields alone and builds the whole signal in memory, writing each computed value to every
// channel of its frame.
void Complain(std::string_view source, std::string_view problem) {
    Log::Error("Audio: sound description '" + std::string(source) + "' " + std::string(problem));
}

// Reads a number key in (min, max] (or [min, max] when `minInclusive`); anything else is reported and
// skipped.
void ReadNumber(const nlohmann::json& object, const char* key, float min, float max, bool minInclusive,
                float& out, std::string_view source) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_number()) {
        Complain(source, std::string("has a non-numeric \"") + key + "\"; using " + FormatFloat(out));
        return;
    }
    const double value = it->get<double>();
    const bool aboveMin = minInclusive ? value >= min : value > min;
    if (!std::isfinite(value) || !aboveMin || value > max) {
        Complain(source, std::string("has \"") + key + "\" out of range; using " + FormatFloat(out));
        return;
    }
    out = static_cast<float>(value);
}

}  // namespace

ToneDescription ToneDescription::Parse(std::string_view json, std::string_view source) {
    ToneDescription result;
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    const nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Complain(source, "is not a JSON object; using the default tone");
        return result;
    }
    // Zero is refused for tone and length but allowed for volume, so a silent sound is valid.
    ReadNumber(parsed, "tone", 0.0f, 22050.0f, false, result.frequency, source);
    ReadNumber(parsed, "length", 0.0f, kMaxLength, false, result.length, source);
    ReadNumber(parsed, "volume", 0.0f, 1.0f, true, result.volume, source);
    if (auto it = parsed.find("wave"); it != parsed.end()) {
        // A value that is not a string becomes empty text, matches no name and ends in the
        // complaint branch.
        const std::string wave = it->is_string() ? it->get<std::string>() : std::string();
        if (wave == "sine") {
            result.wave = ToneWave::Sine;
        } else if (wave == "square") {
            result.wave = ToneWave::Square;
        } else if (wave == "noise") {
            result.wave = ToneWave::Noise;
        } else {
            Complain(source, "has an unknown \"wave\"; using sine");
        }
    }
    return result;
}

std::vector<int16_t> ToneDescription::GeneratePcm(int rate, int channels) const {
    if (rate <= 0 || channels <= 0) return {};
    // Rounds to the nearest frame: 0.5 s at 44100 Hz gives 22050. A tiny length can round to zero
    // frames; the loop is then skipped, so frames - 1 below cannot wrap.
    const auto frames = static_cast<size_t>(std::llround(static_cast<double>(length) * rate));
    std::vector<int16_t> pcm(frames * static_cast<size_t>(channels));
    const double amplitude = static_cast<double>(volume) * 32767.0;
    // A 2 ms ramp at both ends keeps the start and the cut from clicking.
    const double ramp = std::max(1.0, 0.002 * rate);
    uint32_t noise = 0x9E3779B9u;  // own generator: game randomness must not shift because a sound played
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        double sample = 0.0;
        switch (wave) {
            case ToneWave::Sine:
                sample = std::sin(2.0 * std::numbers::pi * frequency * t);
                break;
            case ToneWave::Square:
                // The fraction is the position within the cycle: at 440 Hz, t = 0.001 gives 0.44
                // and the high half, t = 0.002 gives 0.88 and the low half.
                sample = std::fmod(frequency * t, 1.0) < 0.5 ? 1.0 : -1.0;
                break;
            case ToneWave::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                // Scales the 32-bit state to -1..1; the largest value, 4294967295, gives 2 - 1 =
                // 1.
                sample = static_cast<double>(noise) / 2147483647.5 - 1.0;
                break;
        }
        // Distance in frames to the nearer end, so the first and last frames are silent. At 44100
        // Hz the ramp is 88.2 frames, and frame 44 gets a gain of about 0.5.
        const double edge = std::min(static_cast<double>(i), static_cast<double>(frames - 1 - i));
        const double gain = edge < ramp ? edge / ramp : 1.0;
        const auto value = static_cast<int16_t>(std::lround(sample * amplitude * gain));
        for (int c = 0; c < channels; ++c)
            pcm[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = value;
    }
    return pcm;
}

}  // namespace engine
