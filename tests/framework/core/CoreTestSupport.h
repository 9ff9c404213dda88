// Test helpers of the framework core suites: a recording platform link and a registry that resets itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVTimeUtils.h"

namespace QV::testing {

struct RecordedException {
    std::string kind;
    std::string message;
    std::string stack;
};

class FakePlatform : public IPlatformLink {
public:
    bool IsDebug() const override { return debug; }
    void RecordCustomException(std::string_view kind, std::string_view message,
                               std::string_view stack) override {
        records.push_back({std::string(kind), std::string(message), std::string(stack)});
        if (logsWhenRecording) engine::Log::Error("crash report sent: " + std::string(message));
    }

    bool debug = false;
    bool logsWhenRecording = false;
    std::vector<RecordedException> records;
};

// Holds the game clock at these Unix milliseconds until frozen again or restored.
inline void FreezeGameClock(std::int64_t unixMillis) {
    QVTimeUtils::SetSources([unixMillis] { return unixMillis * QVDateTime::TicksPerMillisecond; }, [] { return 0.0; });
}
// Back to the system clock.
inline void RestoreGameClock() { QVTimeUtils::SetSources({}, {}); }

// Sets a custom flag of the configuration component.
inline void SetCustomFlag(QVConfigComponent& config, const std::string& key, bool value) {
    config.CustomDic().Set(key, QVGroup(QVGroup::DataType::Bool, key, value));
}

// Empties every registry slot on entry and exit so suites never see each other's components.
class RegistryScope {
public:
    RegistryScope() { Reset(); }
    ~RegistryScope() { Reset(); }
    RegistryScope(const RegistryScope&) = delete;
    RegistryScope& operator=(const RegistryScope&) = delete;

private:
    static void Reset() {
        GameEntryBase::Init();
        GameEntryBase::SetQVConfig(nullptr);
        GameEntryBase::SetSpriteCacheHooks({});
    }
};

}  // namespace QV::testing
