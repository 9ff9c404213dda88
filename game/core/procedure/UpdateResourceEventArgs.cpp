// Pooled factories of the start-up events.
#include "game/core/procedure/UpdateResourceEventArgs.h"

#include <utility>

#include "appfw/event/EventComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "framework/core/GameEntryBase.h"

namespace QV::Main {

// Takes event records from the reference pool and fills them, and queues the update kind on the
// event component.
UpdateResourceEventArgs* UpdateResourceEventArgs::Create(UpdateResourceEventType type, std::any userData) {
    auto* e = appfw::ReferencePool::Acquire<UpdateResourceEventArgs>();
    // Set on every acquire because Clear resets only UserData: a reused record still carries its
    // previous EventType.
    e->EventType = type;
    e->UserData = std::move(userData);
    return e;
}

LoginEventArgs* LoginEventArgs::Create(LoginEventType type, std::any userData) {
    auto* e = appfw::ReferencePool::Acquire<LoginEventArgs>();
    e->EventType = type;
    e->UserData = std::move(userData);
    return e;
}

void FireUpdateResourceEvent(const void* sender, UpdateResourceEventType type, std::any userData) {
    appfw::EventComponent* events = GameEntryBase::Event();
    // Leaves before Create, so no record is taken from the pool when nothing could deliver it.
    if (events == nullptr) return;
    events->Fire(sender, UpdateResourceEventArgs::Create(type, std::move(userData)));
}

}  // namespace QV::Main
