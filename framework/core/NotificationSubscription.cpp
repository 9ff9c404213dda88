// Scoped hub subscription over the registry's event component.
#include "framework/core/NotificationSubscription.h"

#include <utility>

#include "appfw/event/EventComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"

namespace QV {

// Ties one hub entry to handler_: while it holds a value, this object has to remove that entry.
// Subscribing and move assignment both go through Reset first, while eventId_ and handler_ still
// name the old entry.
NotificationSubscription::NotificationSubscription(int eventId, appfw::EventHandler handler) {
    Subscribe(eventId, std::move(handler));
}

NotificationSubscription::~NotificationSubscription() { Reset(); }

NotificationSubscription::NotificationSubscription(NotificationSubscription&& other) noexcept
    : eventId_(other.eventId_), handler_(std::move(other.handler_)) {
    // A moved-from optional still holds a value, so without this the source's destructor would try
    // to remove the entry that now belongs to this object.
    other.handler_.reset();
}

NotificationSubscription& NotificationSubscription::operator=(NotificationSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        eventId_ = other.eventId_;
        handler_ = std::move(other.handler_);
        other.handler_.reset();
    }
    return *this;
}

void NotificationSubscription::Subscribe(int eventId, appfw::EventHandler handler) {
    Reset();
    QVNotification::AddNotification(eventId, handler);
    eventId_ = eventId;
    handler_ = std::move(handler);
}

void NotificationSubscription::Reset() {
    if (!handler_) return;
    // During shutdown the event component may be gone before its subscribers; then nothing is left to remove.
    appfw::EventComponent* events = GameEntryBase::Event();
    // Check comes first, so a handler already taken off the channel elsewhere is not unsubscribed
    // again.
    if (events != nullptr && events->Check(eventId_, *handler_)) events->Unsubscribe(eventId_, *handler_);
    handler_.reset();
}

}  // namespace QV
