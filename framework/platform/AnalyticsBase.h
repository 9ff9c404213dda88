// The system's analytics calls (events, levels, dimensions, new-player steps, pages, funnels, user
// properties) as named events with text parameters, sent through the platform facade.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/platform/PlatformComponentBase.h"

namespace QV {

class AnalyticsBase {
public:
    using ParamMap = PlatformComponentBase::ParamMap;

    AnalyticsBase() = default;
    virtual ~AnalyticsBase() = default;
    static std::unique_ptr<AnalyticsBase> Create() { return std::make_unique<AnalyticsBase>(); }

    virtual void SendEvent(int id);
    virtual void SendEvent(std::string_view eventName, ParamMap* param);
    virtual void OnEvent(std::string_view eventName, ParamMap* param);
    virtual void OnEventUserProperty(std::string_view eventName, std::string_view param);
    virtual void SendEvent(int id, std::string_view key, std::string_view value);
    virtual void SendEvent(std::string_view eventName, std::string_view key, std::string_view value);
    // "Event{id}".
    virtual std::string EventIdToName(int id);
    virtual void LevelStart(std::string_view levelName);
    virtual void LevelEnd(std::string_view levelName);
    // "success_bool" only on success, "qv_time_long" only for a positive time.
    virtual void LevelEnd(std::string_view levelName, std::int64_t time, bool success);
    virtual void DimensionName(std::string_view eventName, std::string_view name);
    virtual void DimensionTime(std::string_view eventName, std::string_view time);
    // The first ten steps, sent as the chain so far joined by "|".
    virtual void NewPlayerStep(std::string_view stepName);
    virtual void OnPageStart(std::string_view viewName);
    virtual void OnPageEnd(std::string_view viewName);
    virtual void UserFunnel(std::string_view viewName);
    // Gathered per kind until a call with isUpdate sends them all.
    virtual void UserSet(std::string_view property, std::string_view value, bool isUpdate);
    virtual void UserSetOnce(std::string_view property, std::string_view value, bool isUpdate);
    virtual void UserAddDic(std::string_view property, int value, bool isUpdate);
    virtual void UserPublic(std::string_view property, std::string_view value, bool isUpdate);

    int m_NewPlayerStepMaX = 10;
    std::optional<std::string> m_NewPlayerStepStr;
    int m_NewPlayerStepIndex = 1;
    std::optional<ParamMap> userSetDic;
    std::optional<ParamMap> userSetOnceDic;
    std::optional<ParamMap> userAddDic;
    std::optional<ParamMap> userPublicDic;

protected:
    // The registered facade; null (logged) before start-up.
    static PlatformComponentBase* Facade();

private:
    // Borrows a map, fills one entry, sends it as the event and returns the map.
    void SendOne(std::string_view eventName, std::string_view key, std::string_view value);
    void UserProperty(std::optional<ParamMap>& gathered, std::string_view kind, std::string_view property,
                      std::string value, bool isUpdate);
};

}  // namespace QV
