// Events of the config component: a config asset was read, or could not be.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <string>
#include <string_view>

namespace appfw {

// A config asset was read and parsed.
class LoadConfigSuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadConfigSuccessEventArgs");
    static LoadConfigSuccessEventArgs* Create(std::string_view configAssetName, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string configAssetName;
    std::any userData;
};

// A config asset could not be loaded or parsed.
class LoadConfigFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadConfigFailureEventArgs");
    static LoadConfigFailureEventArgs* Create(std::string_view configAssetName, std::string_view errorMessage,
                                              std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string configAssetName;
    std::string errorMessage;
    std::any userData;
};

}  // namespace appfw
