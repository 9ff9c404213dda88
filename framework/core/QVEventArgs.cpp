// Pooled notification arguments.
#include "framework/core/QVEventArgs.h"

#include "appfw/referencepool/ReferencePool.h"

namespace QV {

// Takes an argument object from the reference pool and fills all three fields through RestStatus,
// so nothing of an earlier use shows through.
QVEventArgs* QVEventArgs::Create(int eventId, std::string_view eventType, std::any userData) {
    QVEventArgs* args = appfw::ReferencePool::Acquire<QVEventArgs>();
    args->RestStatus(eventId, eventType, std::move(userData));
    return args;
}

void QVEventArgs::RestStatus(int eventId, std::string_view eventType, std::any userData) {
    m_eventId = eventId;
    EventType.assign(eventType);
    UserData = std::move(userData);
}

// Resetting the any destroys the held value, so an idle pooled object keeps no payload alive.
void QVEventArgs::Clear() {
    m_eventId = 0;
    UserData.reset();
    EventType.clear();
}

}  // namespace QV
