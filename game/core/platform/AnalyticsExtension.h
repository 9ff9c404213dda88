// Shortcuts the screens and games use to send analytics events through the facade.
#pragma once

#include <string_view>

#include "framework/platform/AnalyticsBase.h"

namespace QV::Main {

class AnalyticsExtension {
public:
    using ParamMap = AnalyticsBase::ParamMap;

    // Sends a copy of the parameters (or none) with "game_event" = "1"; the caller keeps its own map.
    static void SendGameEvent(AnalyticsBase& analytics, std::string_view eventName,
                              const ParamMap* param = nullptr);
    // Once per installation (the preference store remembers the name).
    static void SendFirstEvent(AnalyticsBase& analytics, std::string_view eventName);
    static void SendFirstDimensionName(AnalyticsBase& analytics, std::string_view eventName,
                                       std::string_view name);
    static void SendEventNew(AnalyticsBase& analytics, std::string_view eventName, ParamMap* param);
    static void OneStepNew(AnalyticsBase& analytics, std::string_view viewName);
    static void FeedBack(AnalyticsBase& analytics, std::string_view text);
    static void OnRateEvent(AnalyticsBase& analytics, std::string_view stars);
    static void OnSpaceWarRound(AnalyticsBase& analytics, int playerCount, int level);
    static void DimensionNameNew(AnalyticsBase& analytics, std::string_view eventName, std::string_view name);
    static void DimensionTimeNew(AnalyticsBase& analytics, std::string_view eventName, std::string_view time);
};

}  // namespace QV::Main
