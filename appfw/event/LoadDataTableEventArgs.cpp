// Pooled factories of the load data table events.
#include "appfw/event/LoadDataTableEventArgs.h"

#include <utility>

namespace appfw {

// Fills event objects that report whether a data table asset was loaded. Create takes an instance
// from ReferencePool and writes every field; the matching Clear empties the same fields, so a
// reused instance carries nothing over from its last event. A field added to either class has to
// be handled in both methods.
LoadDataTableSuccessEventArgs* LoadDataTableSuccessEventArgs::Create(std::string_view dataTableAssetName,
                                                                     std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->dataTableAssetName.assign(dataTableAssetName);
    e->userData = std::move(userData);
    return e;
}

void LoadDataTableSuccessEventArgs::Clear() {
    dataTableAssetName.clear();
    // Resetting the std::any destroys the held object, so a cleared instance does not keep the
    // caller's data alive.
    userData.reset();
}

LoadDataTableFailureEventArgs* LoadDataTableFailureEventArgs::Create(std::string_view dataTableAssetName,
                                                                     std::string_view errorMessage,
                                                                     std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->dataTableAssetName.assign(dataTableAssetName);
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void LoadDataTableFailureEventArgs::Clear() {
    dataTableAssetName.clear();
    errorMessage.clear();
    userData.reset();
}

}  // namespace appfw
