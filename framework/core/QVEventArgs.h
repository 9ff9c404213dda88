// The one event-argument type of notifications: a channel id, a message name and one optional value.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "appfw/event/GameEventArgs.h"

namespace QV {

// Pooled: a handler copies what it needs and never keeps the object past its return.
class QVEventArgs final : public appfw::GameEventArgs {
public:
    QVEventArgs() = default;
    explicit QVEventArgs(std::string eventType) : EventType(std::move(eventType)) {}
    QVEventArgs(int eventId, std::string eventType, std::any userData)
        : UserData(std::move(userData)), EventType(std::move(eventType)), m_eventId(eventId) {}

    // From the reference pool, with the three fields set.
    static QVEventArgs* Create(int eventId, std::string_view eventType, std::any userData = {});
    static int GetEventId(int id) { return id; }
    // The argument as a notification, or null for another event type.
    static const QVEventArgs* From(const appfw::GameEventArgs& e) {
        return dynamic_cast<const QVEventArgs*>(&e);
    }

    void RestStatus(int eventId, std::string_view eventType, std::any userData);
    int Id() const override { return m_eventId; }
    void Clear() override;

    // The value; value types travel by value inside the any.
    std::any UserData;
    // The message name ("StartGame", "Language").
    std::string EventType;

private:
    int m_eventId = 0;
};

}  // namespace QV
