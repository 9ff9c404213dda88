// Shared pieces of the platform bridge suites: a headless application, a registered configuration and a
// recorder of the messages the platform side sends back by entry-point name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/platform/AdRecords.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/support/Headless.h"

namespace QV::testing {

struct NativeMessage {
    std::string method;
    std::string text;
};

// Keeps every message a platform implementation reports back.
class MessageLog {
public:
    auto Receiver() {
        return [this](std::string_view method, std::string_view text) {
            messages.push_back({std::string(method), std::string(text)});
        };
    }
    // The advertisement answer of message i.
    QVAdData Ad(std::size_t i) const { return QVAdData::FromJson(messages.at(i).text).value_or(QVAdData{}); }

    std::vector<NativeMessage> messages;
};

inline void SetAdFlag(QVConfigComponent& config, const std::string& key, bool value) {
    config.AdConfigDic().Set(key, QVGroup(QVGroup::DataType::Bool, key, value));
}

// A frame-driven application with the configuration in the registry.
class BridgeFixture {
public:
    BridgeFixture() { GameEntryBase::SetQVConfig(&config); }

    testsupport::Headless headless;
    RegistryScope registry;
    QVConfigComponent config;
};

}  // namespace QV::testing

#include "engine/io/DeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/RecordingJavaBridge.h"

namespace QV::testing {

// Ticks of 2024-01-01 00:00 UTC; the local clock reads the same (offset 0).
inline constexpr std::int64_t kFrozenTicks = 638396640000000000;
// The same instant on the game clock.
inline constexpr std::int64_t kFrozenMillis = (kFrozenTicks - engine::DeviceInfo::kTicksAtUnixEpoch) / 10000;

// A facade on its own object, talking to the recording bridge (or to the simulation when asked), with the
// clock frozen.
// Holds the bridge so that it outlives the application and the facade's Java implementation.
struct BridgeHolder {
    RecordingJavaBridge bridge;
};

template <class Facade = PlatformComponentBase>
class FacadeFixture : public BridgeHolder, public BridgeFixture {
public:
    explicit FacadeFixture(bool useBridge = true) {
        engine::DeviceInfo::SetUtcNowTicks(kFrozenTicks);
        engine::DeviceInfo::SetUtcOffsetSeconds(0);
        FreezeGameClock(kFrozenMillis);
        PlatformComponentBase::isInit = false;
        PlatformComponentBase::mClassName = "com.qv.service.JniService";
        PlatformComponentBase::SetJavaBridge(useBridge ? &bridge : nullptr);
        facade = engine::GameObject::Create("Platform")->AddComponent<Facade>();
        GameEntryBase::SetPlatform(static_cast<PlatformComponentBase*>(facade));
    }
    ~FacadeFixture() {
        PlatformComponentBase::SetJavaBridge(nullptr);
        engine::DeviceInfo::ResetOverrides();
        RestoreGameClock();
    }
    void AdvanceClock(double seconds) {
        engine::DeviceInfo::SetUtcNowTicks(kFrozenTicks + static_cast<std::int64_t>(seconds * 1e7));
        FreezeGameClock(kFrozenMillis + static_cast<std::int64_t>(seconds * 1000.0));
    }
    // The parameter text of the last "customMethod" call, and its action.
    std::string LastAction() const { return std::get<std::string>(bridge.Last()->args.at(0)); }
    std::string LastParam() const { return std::get<std::string>(bridge.Last()->args.at(1)); }

    Facade* facade = nullptr;
};

}  // namespace QV::testing
