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
