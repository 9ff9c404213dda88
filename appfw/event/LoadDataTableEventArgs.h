// Events of the data table component: a data table asset was read, or could not be.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <string>
#include <string_view>

namespace appfw {

// A data table asset was read and parsed.
class LoadDataTableSuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadDataTableSuccessEventArgs");
    static LoadDataTableSuccessEventArgs* Create(std::string_view dataTableAssetName, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string dataTableAssetName;
    std::any userData;
};

// A data table asset could not be loaded or parsed.
class LoadDataTableFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.LoadDataTableFailureEventArgs");
    static LoadDataTableFailureEventArgs* Create(std::string_view dataTableAssetName,
                                                 std::string_view errorMessage, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    std::string dataTableAssetName;
    std::string errorMessage;
    std::any userData;
};

}  // namespace appfw
