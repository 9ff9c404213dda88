// Events of the localization component: a dictionary asset was read, or could not be.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <string>
#include <string_view>

namespace appfw {

// A dictionary asset was read and parsed.
class LoadDictionarySuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadDictionarySuccessEventArgs");
    static LoadDictionarySuccessEventArgs* Create(std::string_view dictionaryAssetName, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string dictionaryAssetName;
    std::any userData;
};

// A dictionary asset could not be loaded or parsed.
class LoadDictionaryFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadDictionaryFailureEventArgs");
    static LoadDictionaryFailureEventArgs* Create(std::string_view dictionaryAssetName,
                                                  std::string_view errorMessage, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string dictionaryAssetName;
    std::string errorMessage;
    std::any userData;
};

}  // namespace appfw
