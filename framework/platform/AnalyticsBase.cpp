// Event naming and parameter maps of the analytics calls.
#include "framework/platform/AnalyticsBase.h"

#include <utility>

#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"

namespace QV {

// Turns analytics calls into named events with text parameters and passes them to the platform
// facade, which is looked up at call time; without one the call is logged and dropped. Calls with
// a single parameter meet in SendOne, which borrows a map from the facade, sends it through the
// virtual OnEvent and hands the map back. User properties go another way: they gather in one map
// per kind until a call with isUpdate sends that map as JSON.
PlatformComponentBase* AnalyticsBase::Facade() {
    PlatformComponentBase* facade = GameEntryBase::Platform();
    if (facade == nullptr)
        QVDebug::Error("Analytics: no platform facade is registered; the event is dropped.");
    return facade;
}

void AnalyticsBase::SendEvent(int id) {
    // Both the name and the sending go through virtual methods, so a subclass can change either
    // one for numbered events.
    OnEvent(EventIdToName(id), nullptr);
}

void AnalyticsBase::SendEvent(std::string_view eventName, ParamMap* param) {
    if (PlatformComponentBase* facade = Facade()) facade->SendEvent(eventName, param, false);
}

void AnalyticsBase::OnEvent(std::string_view eventName, ParamMap* param) {
    // SendOne, LevelEnd and the numbered SendEvent pass through here, so an override sees their
    // events; SendEvent with a map goes straight to the facade.
    if (PlatformComponentBase* facade = Facade()) facade->SendEvent(eventName, param, false);
}

void AnalyticsBase::OnEventUserProperty(std::string_view eventName, std::string_view param) {
    if (PlatformComponentBase* facade = Facade()) facade->OnEventUserProperty(eventName, param);
}

void AnalyticsBase::SendEvent(int id, std::string_view key, std::string_view value) {
    SendEvent(EventIdToName(id), key, value);
}

void AnalyticsBase::SendEvent(std::string_view eventName, std::string_view key, std::string_view value) {
    SendOne(eventName, key, value);
}

std::string AnalyticsBase::EventIdToName(int id) {
    return "Event" + std::to_string(id);
}

void AnalyticsBase::SendOne(std::string_view eventName, std::string_view key, std::string_view value) {
    PlatformComponentBase* facade = Facade();
    // Checked before anything else because the map itself is borrowed from the facade.
    if (facade == nullptr) return;
    ParamMap map = facade->ParamDic();
    map[std::string(key)] = std::string(value);
    OnEvent(eventName, &map);
    // The map goes back only after the event is sent, since OnEvent works on a pointer to it.
    facade->RecycleDic(std::move(map));
}

void AnalyticsBase::LevelStart(std::string_view levelName) {
    SendOne("level_start", "level_name", levelName);
}

void AnalyticsBase::LevelEnd(std::string_view levelName) {
    // Time 0 leaves out "qv_time_long", so this form sends just the level name and the success
    // mark.
    LevelEnd(levelName, 0, true);
}

void AnalyticsBase::LevelEnd(std::string_view levelName, std::int64_t time, bool success) {
    PlatformComponentBase* facade = Facade();
    if (facade == nullptr) return;
    ParamMap map = facade->ParamDic();
    map["level_name"] = std::string(levelName);
    if (success) map["success_bool"] = "True";
    if (time > 0) map["qv_time_long"] = std::to_string(time);
    OnEvent("level_end", &map);
    facade->RecycleDic(std::move(map));
}

void AnalyticsBase::DimensionName(std::string_view eventName, std::string_view name) {
    SendOne(eventName, "qv_name", name);
}

void AnalyticsBase::DimensionTime(std::string_view eventName, std::string_view time) {
    SendOne(eventName, "qv_time", time);
}

void AnalyticsBase::NewPlayerStep(std::string_view stepName) {
    // The index starts at 1 and names the next step, so with a maximum of 10 the tenth call still
    // sends and the eleventh does nothing.
    if (m_NewPlayerStepIndex > m_NewPlayerStepMaX) return;
    std::string chain = m_NewPlayerStepStr.value_or(std::string());
    // The first step gets no separator: steps "a" and "b" send "a" and then "a|b".
    if (m_NewPlayerStepIndex > 1) chain += "|";
    chain += stepName;
    // Stored before sending, so a step whose event is dropped for want of a facade still appears
    // in the next chain.
    m_NewPlayerStepStr = chain;
    ++m_NewPlayerStepIndex;
    SendOne("step", "step", chain);
}

void AnalyticsBase::OnPageStart(std::string_view viewName) {
    SendOne(std::string(viewName) + "_Start", "game_event", "1");
}

void AnalyticsBase::OnPageEnd(std::string_view viewName) {
    SendOne(std::string(viewName) + "_End", "game_event", "1");
}

void AnalyticsBase::UserFunnel(std::string_view viewName) {
    SendOne(viewName, "game_event", "1");
}

void AnalyticsBase::UserProperty(std::optional<ParamMap>& gathered, std::string_view kind,
                                 std::string_view property, std::string value, bool isUpdate) {
    PlatformComponentBase* facade = Facade();
    if (facade == nullptr) return;
    // The map is borrowed on the first property of a round. Setting the same property again before
    // the send replaces its value.
    if (!gathered) gathered = facade->ParamDic();
    (*gathered)[std::string(property)] = std::move(value);
    if (!isUpdate) return;
    facade->OnUserProperty(kind, PlatformComponentBase::ParamJson(*gathered));
    facade->RecycleDic(std::move(*gathered));
    // Emptying the optional makes the next call borrow a new map; otherwise it would go on filling
    // the one just moved away.
    gathered.reset();
}

void AnalyticsBase::UserSet(std::string_view property, std::string_view value, bool isUpdate) {
    // Each kind has its own map, so isUpdate here sends the gathered "userSet" properties and
    // leaves the other kinds waiting.
    UserProperty(userSetDic, "userSet", property, std::string(value), isUpdate);
}

void AnalyticsBase::UserSetOnce(std::string_view property, std::string_view value, bool isUpdate) {
    UserProperty(userSetOnceDic, "userSetOnce", property, std::string(value), isUpdate);
}

void AnalyticsBase::UserAddDic(std::string_view property, int value, bool isUpdate) {
    // The number is sent as text, like the other parameters.
    UserProperty(userAddDic, "userAdd", property, std::to_string(value), isUpdate);
}

void AnalyticsBase::UserPublic(std::string_view property, std::string_view value, bool isUpdate) {
    UserProperty(userPublicDic, "userPublic", property, std::string(value), isUpdate);
}

}  // namespace QV
