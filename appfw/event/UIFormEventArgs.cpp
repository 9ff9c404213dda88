// Pooled factories of the UI form events.
#include "appfw/event/UIFormEventArgs.h"

#include <utility>

namespace appfw {

// Prepares the events for a UI form that opened, failed to open or was closed. Create acquires a
// pooled instance and sets all its fields; Clear takes them back to their defaults. Only the
// success event points at a form; the other two identify it by serial id, asset name and group
// name, because a form that failed or was recycled is not there to be asked.
OpenUIFormSuccessEventArgs* OpenUIFormSuccessEventArgs::Create(UIForm* uiForm, std::any userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    // Stores the bare pointer without taking ownership, so a listener must not keep it beyond
    // delivery.
    e->uiForm = uiForm;
    e->userData = std::move(userData);
    return e;
}

void OpenUIFormSuccessEventArgs::Clear() {
    // Drops the pointer without deleting the form, and so leaves no dangling address in a reused
    // instance.
    uiForm = nullptr;
    userData.reset();
}

OpenUIFormFailureEventArgs* OpenUIFormFailureEventArgs::Create(int serialId, std::string_view uiFormAssetName,
                                                               std::string_view uiGroupName,
                                                               bool pauseCoveredUIForm,
                                                               std::string_view errorMessage,
                                                               std::any userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->serialId = serialId;
    e->uiFormAssetName.assign(uiFormAssetName);
    e->uiGroupName.assign(uiGroupName);
    // Passes on the setting of the failed request, which a listener would need to repeat the same
    // open call.
    e->pauseCoveredUIForm = pauseCoveredUIForm;
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void OpenUIFormFailureEventArgs::Clear() {
    serialId = 0;
    uiFormAssetName.clear();
    uiGroupName.clear();
    // Same as the header's default, so a reused failure event does not inherit true from an
    // earlier form.
    pauseCoveredUIForm = false;
    errorMessage.clear();
    userData.reset();
}

CloseUIFormCompleteEventArgs* CloseUIFormCompleteEventArgs::Create(int serialId,
                                                                   std::string_view uiFormAssetName,
                                                                   std::string_view uiGroupName,
                                                                   std::any userData) {
    auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->serialId = serialId;
    e->uiFormAssetName.assign(uiFormAssetName);
    e->uiGroupName.assign(uiGroupName);
    e->userData = std::move(userData);
    return e;
}

// Releases the user data too; whatever object it held is destroyed here unless it is shared
// elsewhere.
void CloseUIFormCompleteEventArgs::Clear() {
    serialId = 0;
    uiFormAssetName.clear();
    uiGroupName.clear();
    userData.reset();
}

}  // namespace appfw
