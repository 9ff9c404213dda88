// Analytics shortcuts over pooled parameter maps.
#include "game/core/platform/AnalyticsExtension.h"

#include <string>

#include "engine/io/PreferenceStore.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PreferenceExtension.h"

namespace QV::Main {
namespace {

// A pooled map when the facade is there, else a fresh one; Recycle gives it back.
AnalyticsExtension::ParamMap Borrow() {
    // The platform component is fetched anew on each call because it may be absent. The caller
    // then gets an empty map of its own, so the code that fills and sends it is the same in both
    // cases.
    PlatformComponentBase* platform = GameEntryBase::Platform();
    return platform != nullptr ? platform->ParamDic() : AnalyticsExtension::ParamMap{};
}

void Recycle(AnalyticsExtension::ParamMap&& map) {
    // Without a platform component nothing is moved, and the caller's local map simply ends with
    // its scope. With one, the map is moved away, so the caller must not read it afterwards.
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) platform->RecycleDic(std::move(map));
}

engine::PreferenceStore& Preferences() {
    return PreferenceExtension::Store();
}

}  // namespace

void AnalyticsExtension::SendGameEvent(AnalyticsBase& analytics, std::string_view eventName,
                                       const ParamMap* param) {
    // The entries are copied one by one into the borrowed map, so the caller's const map stays as
    // it was. A null param leaves just the marker entry.
    ParamMap copy = Borrow();
    if (param != nullptr) {
        for (const auto& [key, value] : *param) copy[key] = value;
    }
    // Written after the copy, so it replaces a "game_event" entry the caller may have passed.
    copy["game_event"] = "1";
    // The event gets a pointer to this local map, so recycling has to wait until the call has
    // returned.
    analytics.OnEvent(eventName, &copy);
    Recycle(std::move(copy));
}

void AnalyticsExtension::SendFirstEvent(AnalyticsBase& analytics, std::string_view eventName) {
    // The event name itself is the preference key. SendFirstDimensionName uses the same keys, so a
    // name sent through one of the two is skipped by the other.
    if (Preferences().HasKey(eventName)) return;
    SendGameEvent(analytics, eventName);
    // The mark is set after sending: if the process ends in between, the event goes out again on a
    // later run instead of being lost.
    Preferences().SetInt(eventName, 1);
    Preferences().Save();
}

void AnalyticsExtension::SendFirstDimensionName(AnalyticsBase& analytics, std::string_view eventName,
                                                std::string_view name) {
    if (Preferences().HasKey(eventName)) return;
    analytics.DimensionName(eventName, name);
    Preferences().SetInt(eventName, 1);
    Preferences().Save();
}

void AnalyticsExtension::SendEventNew(AnalyticsBase& analytics, std::string_view eventName, ParamMap* param) {
    // Passes the caller's own map straight on, null included, and adds no "game_event" entry,
    // unlike SendGameEvent.
    analytics.OnEvent(eventName, param);
}

void AnalyticsExtension::OneStepNew(AnalyticsBase& analytics, std::string_view viewName) {
    analytics.UserFunnel(viewName);
}

void AnalyticsExtension::FeedBack(AnalyticsBase& analytics, std::string_view text) {
    ParamMap param;
    param["suggestion_txt"] = std::string(text);
    SendGameEvent(analytics, "Main_Open_suggest_txt", &param);
}

void AnalyticsExtension::OnRateEvent(AnalyticsBase& analytics, std::string_view stars) {
    ParamMap param;
    // The same key as in FeedBack carries the stars here, so only the event name tells the two
    // apart.
    param["suggestion_txt"] = std::string(stars);
    SendGameEvent(analytics, "Main_Open_RATE_stars", &param);
}

void AnalyticsExtension::OnSpaceWarRound(AnalyticsBase& analytics, int playerCount, int level) {
    // The level becomes part of the event name and the player count its value: level 3 with 2
    // players sends "GAME_SPACEWAR_ROUND3" with "qv_name" = "2".
    DimensionNameNew(analytics, "GAME_SPACEWAR_ROUND" + std::to_string(level), std::to_string(playerCount));
}

void AnalyticsExtension::DimensionNameNew(AnalyticsBase& analytics, std::string_view eventName,
                                          std::string_view name) {
    // Fills the borrowed map directly, which saves the second map and the copy that going through
    // SendGameEvent would take.
    ParamMap param = Borrow();
    param["qv_name"] = std::string(name);
    param["game_event"] = "1";
    analytics.OnEvent(eventName, &param);
    Recycle(std::move(param));
}

void AnalyticsExtension::DimensionTimeNew(AnalyticsBase& analytics, std::string_view eventName,
                                          std::string_view time) {
    ParamMap param = Borrow();
    param["qv_time"] = std::string(time);
    param["game_event"] = "1";
    analytics.OnEvent(eventName, &param);
    Recycle(std::move(param));
}

}  // namespace QV::Main
