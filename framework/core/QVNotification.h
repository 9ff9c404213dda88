// Notification hub facade over the framework's event component: numeric channels, named messages.
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "appfw/event/EventHandler.h"

namespace QV {

// Handlers test the argument with QVEventArgs::From, compare EventType and read UserData.
class QVNotification {
public:
    // A handler is subscribed to a channel at most once; a repeated add does nothing.
    static void AddNotification(int eventId, const appfw::EventHandler& handler);
    // Removing a handler that is not subscribed does nothing.
    static void RemoveNotification(int eventId, const appfw::EventHandler& handler);
    static void SubscribeNotification(int eventId, const appfw::EventHandler& handler) {
        AddNotification(eventId, handler);
    }
    static void UnsubscribeNotification(int eventId, const appfw::EventHandler& handler) {
        RemoveNotification(eventId, handler);
    }

    // Queued: the handlers run at the event component's next drain, in push order, never before this returns.
    static void Push(const void* sender, int eventId, std::string_view key, std::any userData = {});
    // Immediate: every handler of the channel has run when this returns.
    static void PushNow(const void* sender, int eventId, std::string_view key, std::any userData = {});

    // Sees every push (channel, message, value) as it is made, queued or not; empty to stop (tests).
    using Observer = std::function<void(int eventId, std::string_view key, const std::any& userData)>;
    static void SetObserver(Observer observer);
};

}  // namespace QV
