// Pooled factories of the entity events.
#include "appfw/event/EntityEventArgs.h"

#include <utility>

namespace appfw {

// Builds and resets the pooled records that report an entity shown, failed or hidden. Each Create
// takes a record from the reference pool, copies the text and moves the user data in; the event
// hub delivers it and releases it. The matching Clear empties the same fields, so nothing from one
// event shows up in the next.
ShowEntitySuccessEventArgs* ShowEntitySuccessEventArgs::Create(Entity* entity,
                                                               std::string_view entityLogicType,
                                                               std::any userData) {
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    // Stores the bare pointer without taking ownership, so the entity must still exist when a
    // queued event is delivered.
    e->entity = entity;
    e->entityLogicType.assign(entityLogicType);
    e->userData = std::move(userData);
    return e;
}

void ShowEntitySuccessEventArgs::Clear() {
    // Just forgets the entity; destroying it is not this record's job.
    entity = nullptr;
    entityLogicType.clear();
    userData.reset();
}

// Identifies the entity by id and names instead of a pointer, because a failed show may have no
// entity to point at.
ShowEntityFailureEventArgs* ShowEntityFailureEventArgs::Create(int entityId, std::string_view entityLogicType,
                                                               std::string_view entityAssetName,
                                                               std::string_view entityGroupName,
                                                               std::string_view errorMessage,
                                                               std::any userData) {
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->entityId = entityId;
    e->entityLogicType.assign(entityLogicType);
    e->entityAssetName.assign(entityAssetName);
    e->entityGroupName.assign(entityGroupName);
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void ShowEntityFailureEventArgs::Clear() {
    entityId = 0;
    entityLogicType.clear();
    entityAssetName.clear();
    entityGroupName.clear();
    errorMessage.clear();
    // Drops the caller's object now instead of holding it while the record sits in the pool.
    userData.reset();
}

HideEntityCompleteEventArgs* HideEntityCompleteEventArgs::Create(int entityId,
                                                                 std::string_view entityAssetName,
                                                                 std::string_view entityGroupName,
                                                                 std::any userData) {
    auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    // An id and not a pointer, so handlers can use the record without touching the hidden entity.
    e->entityId = entityId;
    e->entityAssetName.assign(entityAssetName);
    e->entityGroupName.assign(entityGroupName);
    e->userData = std::move(userData);
    return e;
}

void HideEntityCompleteEventArgs::Clear() {
    entityId = 0;
    entityAssetName.clear();
    entityGroupName.clear();
    userData.reset();
}

}  // namespace appfw
