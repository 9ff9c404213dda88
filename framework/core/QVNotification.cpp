// Subscription guard and queued or immediate pushes through the registry's event component.
#include "framework/core/QVNotification.h"

#include <string>
#include <utility>

#include "appfw/event/EventComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"

namespace QV {
namespace {

// Puts a thin layer over the framework's event component: subscriptions are checked before they
// change, and a push is packed into one QVEventArgs and fired queued or at once. The component is
// looked up on each call, so no pointer to it is kept between calls. The only state held here is
// the observer, which a push calls before it looks for the component, so it sees pushes even when
// there is no component to deliver them.
appfw::EventComponent* Events(std::string_view what) {
    appfw::EventComponent* events = GameEntryBase::Event();
    if (events == nullptr)
        QVDebug::Error(std::string("QVNotification.") + std::string(what) + ": no event component.");
    return events;
}

QVNotification::Observer& TheObserver() {
    static QVNotification::Observer observer;
    return observer;
}

}  // namespace

void QVNotification::SetObserver(Observer observer) { TheObserver() = std::move(observer); }

void QVNotification::AddNotification(int eventId, const appfw::EventHandler& handler) {
    appfw::EventComponent* events = Events("AddNotification");
    // Check comes first so that a repeated add does not reach Subscribe.
    if (events != nullptr && !events->Check(eventId, handler)) events->Subscribe(eventId, handler);
}

void QVNotification::RemoveNotification(int eventId, const appfw::EventHandler& handler) {
    // Without an event component (the framework already shut down) nothing is subscribed any more.
    appfw::EventComponent* events = GameEntryBase::Event();
    if (events != nullptr && events->Check(eventId, handler)) events->Unsubscribe(eventId, handler);
}

void QVNotification::Push(const void* sender, int eventId, std::string_view key, std::any userData) {
    // The observer reads userData by reference, so it has to run before the move below; after it,
    // the observer would be handed a moved-from value.
    if (TheObserver()) TheObserver()(eventId, key, userData);
    appfw::EventComponent* events = Events("Push");
    if (events != nullptr) events->Fire(sender, QVEventArgs::Create(eventId, key, std::move(userData)));
}

void QVNotification::PushNow(const void* sender, int eventId, std::string_view key, std::any userData) {
    if (TheObserver()) TheObserver()(eventId, key, userData);
    appfw::EventComponent* events = Events("PushNow");
    if (events != nullptr) events->FireNow(sender, QVEventArgs::Create(eventId, key, std::move(userData)));
}

}  // namespace QV
