// Pooled factories of the resource update events.
#include "appfw/event/ResourceUpdateEventArgs.h"

namespace appfw {

// Produces the events that follow one resource through its download: start, change, success and
// failure. Create copies its arguments into an instance acquired from ReferencePool, and Clear
// resets every one of those fields. Unlike the load events, these carry no user data, so a
// listener tells downloads apart by the resource's name and the other copied fields. Nothing is
// validated on the way in; lengths and counts arrive exactly as the caller passed them.
ResourceUpdateStartEventArgs* ResourceUpdateStartEventArgs::Create(
    std::string_view name, std::string_view groupName, std::string_view downloadPath,
    std::string_view downloadUri, std::int64_t currentLength, std::int64_t zipLength, int retryCount) {
    auto* e = ReferencePool::Acquire<ResourceUpdateStartEventArgs>();
    // assign copies the text into the string the instance already has, which can reuse its buffer
    // when the new name fits.
    e->name.assign(name);
    e->groupName.assign(groupName);
    e->downloadPath.assign(downloadPath);
    e->downloadUri.assign(downloadUri);
    e->currentLength = currentLength;
    e->zipLength = zipLength;
    e->retryCount = retryCount;
    return e;
}

// Covers all seven fields that Create writes; one left out would leak from one resource's start
// event into another's.
void ResourceUpdateStartEventArgs::Clear() {
    name.clear();
    groupName.clear();
    downloadPath.clear();
    downloadUri.clear();
    currentLength = 0;
    zipLength = 0;
    retryCount = 0;
}

// Takes neither the group name nor the retry count, so a listener that needs them has to remember
// them from the start event.
ResourceUpdateChangedEventArgs* ResourceUpdateChangedEventArgs::Create(std::string_view name,
                                                                       std::string_view downloadPath,
                                                                       std::string_view downloadUri,
                                                                       std::int64_t currentLength,
                                                                       std::int64_t zipLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateChangedEventArgs>();
    e->name.assign(name);
    e->downloadPath.assign(downloadPath);
    e->downloadUri.assign(downloadUri);
    e->currentLength = currentLength;
    e->zipLength = zipLength;
    return e;
}

void ResourceUpdateChangedEventArgs::Clear() {
    name.clear();
    downloadPath.clear();
    downloadUri.clear();
    currentLength = 0;
    zipLength = 0;
}

// Here the size is a final length, not a running currentLength, so code shared with the changed
// event has to read a different field.
ResourceUpdateSuccessEventArgs* ResourceUpdateSuccessEventArgs::Create(std::string_view name,
                                                                       std::string_view downloadPath,
                                                                       std::string_view downloadUri,
                                                                       std::int64_t length,
                                                                       std::int64_t zipLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateSuccessEventArgs>();
    e->name.assign(name);
    e->downloadPath.assign(downloadPath);
    e->downloadUri.assign(downloadUri);
    e->length = length;
    e->zipLength = zipLength;
    return e;
}

void ResourceUpdateSuccessEventArgs::Clear() {
    name.clear();
    downloadPath.clear();
    downloadUri.clear();
    length = 0;
    zipLength = 0;
}

// Reports the URI but no download path, and adds the retry counts and the error text in place of
// the lengths.
ResourceUpdateFailureEventArgs* ResourceUpdateFailureEventArgs::Create(std::string_view name,
                                                                       std::string_view downloadUri,
                                                                       int retryCount, int totalRetryCount,
                                                                       std::string_view errorMessage) {
    auto* e = ReferencePool::Acquire<ResourceUpdateFailureEventArgs>();
    e->name.assign(name);
    e->downloadUri.assign(downloadUri);
    e->retryCount = retryCount;
    e->totalRetryCount = totalRetryCount;
    e->errorMessage.assign(errorMessage);
    return e;
}

// Both counts go back to 0 together; a stale totalRetryCount beside a fresh retryCount would
// mislead a listener about further attempts.
void ResourceUpdateFailureEventArgs::Clear() {
    name.clear();
    downloadUri.clear();
    retryCount = 0;
    totalRetryCount = 0;
    errorMessage.clear();
}

}  // namespace appfw
