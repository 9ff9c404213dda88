// Pooled factories of the load config events.
#include "appfw/event/LoadConfigEventArgs.h"

#include <utility>

namespace appfw {

// Builds and resets the pooled records that report a config load as succeeded or failed. Create
// fills each field of a record from the pool, and Clear empties the same fields before reuse.
LoadConfigSuccessEventArgs* LoadConfigSuccessEventArgs::Create(std::string_view configAssetName,
                                                               std::any userData) {
    auto* e = ReferencePool::Acquire<LoadConfigSuccessEventArgs>();
    // Copies the text, so the record does not depend on the caller's buffer while it waits in the
    // queue.
    e->configAssetName.assign(configAssetName);
    e->userData = std::move(userData);
    return e;
}

void LoadConfigSuccessEventArgs::Clear() {
    configAssetName.clear();
    userData.reset();
}

LoadConfigFailureEventArgs* LoadConfigFailureEventArgs::Create(std::string_view configAssetName,
                                                               std::string_view errorMessage,
                                                               std::any userData) {
    auto* e = ReferencePool::Acquire<LoadConfigFailureEventArgs>();
    e->configAssetName.assign(configAssetName);
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void LoadConfigFailureEventArgs::Clear() {
    configAssetName.clear();
    errorMessage.clear();
    // Lets go of the caller's object, which the pooled record would otherwise keep alive.
    userData.reset();
}

}  // namespace appfw
