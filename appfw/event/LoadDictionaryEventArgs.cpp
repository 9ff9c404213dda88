// Pooled factories of the load dictionary events.
#include "appfw/event/LoadDictionaryEventArgs.h"

#include <utility>

namespace appfw {

// Builds the success and failure events of a dictionary load from pooled instances. Create sets
// every field of the instance it acquires, and Clear undoes exactly those writes, which keeps one
// load's name, message or user data out of the next event.
LoadDictionarySuccessEventArgs* LoadDictionarySuccessEventArgs::Create(std::string_view dictionaryAssetName,
                                                                       std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
    // Copies the characters, so the view passed in need not outlive this call.
    e->dictionaryAssetName.assign(dictionaryAssetName);
    e->userData = std::move(userData);
    return e;
}

void LoadDictionarySuccessEventArgs::Clear() {
    dictionaryAssetName.clear();
    userData.reset();
}

LoadDictionaryFailureEventArgs* LoadDictionaryFailureEventArgs::Create(std::string_view dictionaryAssetName,
                                                                       std::string_view errorMessage,
                                                                       std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
    e->dictionaryAssetName.assign(dictionaryAssetName);
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void LoadDictionaryFailureEventArgs::Clear() {
    dictionaryAssetName.clear();
    // Emptied like the name, so an old error text cannot show up in a later failure.
    errorMessage.clear();
    userData.reset();
}

}  // namespace appfw
