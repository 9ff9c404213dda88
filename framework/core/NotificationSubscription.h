// A notification-hub subscription that ends with its owner, for the handlers of forms and entities.
#pragma once

#include <optional>

#include "appfw/event/EventHandler.h"

namespace QV {

// Holds one handler on one channel of the registry's event component and removes it when reset, reassigned,
// moved from or destroyed, so an owner that goes without its closing hook is never called again. Keep it as a
// member of the object the handler points at.
class NotificationSubscription {
public:
    NotificationSubscription() = default;
    // Subscribes at once (a handler already on the channel stays subscribed once).
    NotificationSubscription(int eventId, appfw::EventHandler handler);
    ~NotificationSubscription();
    NotificationSubscription(NotificationSubscription&& other) noexcept;
    NotificationSubscription& operator=(NotificationSubscription&& other) noexcept;
    NotificationSubscription(const NotificationSubscription&) = delete;
    NotificationSubscription& operator=(const NotificationSubscription&) = delete;

    // Ends any current subscription, then subscribes the handler.
    void Subscribe(int eventId, appfw::EventHandler handler);
    // Removes the handler; quiet when there is none or the event component is already gone.
    void Reset();
    bool Active() const { return handler_.has_value(); }
    int EventId() const { return eventId_; }

private:
    int eventId_ = 0;
    std::optional<appfw::EventHandler> handler_;
};

}  // namespace QV
