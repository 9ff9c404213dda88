// Events of the entity component: an entity shown, failed to show, or hidden.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <string>
#include <string_view>

namespace appfw {

class Entity;  // owned by the entity component; the args only point at it during delivery

// An entity finished loading and is shown.
class ShowEntitySuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.ShowEntitySuccessEventArgs");
    static ShowEntitySuccessEventArgs* Create(Entity* entity, std::string_view entityLogicType,
                                              std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    Entity* entity = nullptr;
    std::string entityLogicType;  // the registry name the logic was created from
    std::any userData;
};

// An entity could not be shown (missing asset, missing logic type, bad group).
class ShowEntityFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.ShowEntityFailureEventArgs");
    static ShowEntityFailureEventArgs* Create(int entityId, std::string_view entityLogicType,
                                              std::string_view entityAssetName,
                                              std::string_view entityGroupName, std::string_view errorMessage,
                                              std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int entityId = 0;
    std::string entityLogicType;
    std::string entityAssetName;
    std::string entityGroupName;
    std::string errorMessage;
    std::any userData;
};

// An entity was hidden and recycled.
class HideEntityCompleteEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.HideEntityCompleteEventArgs");
    static HideEntityCompleteEventArgs* Create(int entityId, std::string_view entityAssetName,
                                               std::string_view entityGroupName, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int entityId = 0;
    std::string entityAssetName;
    std::string entityGroupName;
    std::any userData;
};

}  // namespace appfw
