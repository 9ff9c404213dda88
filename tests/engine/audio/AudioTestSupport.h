// Shared by the audio tests: a log capture that keeps lines off stderr, and a tone clip maker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace audiotest {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEchoLevel(engine::LogType::Assert);
        engine::Log::SetHook([this](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Error) errors.emplace_back(message);
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    }
    ~LogCapture() {
        engine::Log::SetHook(nullptr);
        engine::Log::SetEchoLevel(engine::LogType::Log);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float length) {
    engine::ToneDescription tone;
    tone.length = length;
    return engine::AudioClip::FromTone(name, tone);
}

}  // namespace audiotest
