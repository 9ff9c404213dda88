// Pooled factories of the download events.
#include "appfw/event/DownloadEventArgs.h"

#include <utility>

namespace appfw {
namespace {

// Start, update and success share one shape.
template <class T>
T* CreateProgress(int serialId, std::string_view downloadPath, std::string_view downloadUri,
                  std::int64_t currentLength, std::any userData) {
    // The record may have served an earlier event, so each field is set before it is handed out.
    auto* e = ReferencePool::Acquire<T>();
    e->serialId = serialId;
    // Copies the characters out of the view. A queued event can be delivered after the caller's
    // buffer is gone, so keeping the view itself would dangle.
    e->downloadPath.assign(downloadPath);
    e->downloadUri.assign(downloadUri);
    e->currentLength = currentLength;
    e->userData = std::move(userData);
    return e;
}

// Works on the three types that share these five field names. A field added to one of them needs a
// reset here or in that type's own Clear, or its value would carry over into a later event.
template <class T>
void ClearProgress(T& e) {
    e.serialId = 0;
    e.downloadPath.clear();
    e.downloadUri.clear();
    e.currentLength = 0;
    // Destroys the held value now; otherwise an idle record in the pool would keep the caller's
    // object alive until its next use.
    e.userData.reset();
}

}  // namespace

DownloadStartEventArgs* DownloadStartEventArgs::Create(int serialId, std::string_view downloadPath,
                                                       std::string_view downloadUri,
                                                       std::int64_t currentLength, std::any userData) {
    // userData arrived by value, so moving it on passes the same object down to the record without
    // another copy.
    return CreateProgress<DownloadStartEventArgs>(serialId, downloadPath, downloadUri, currentLength,
                                                  std::move(userData));
}
void DownloadStartEventArgs::Clear() {
    ClearProgress(*this);
}

DownloadUpdateEventArgs* DownloadUpdateEventArgs::Create(int serialId, std::string_view downloadPath,
                                                         std::string_view downloadUri,
                                                         std::int64_t currentLength, std::any userData) {
    return CreateProgress<DownloadUpdateEventArgs>(serialId, downloadPath, downloadUri, currentLength,
                                                   std::move(userData));
}
void DownloadUpdateEventArgs::Clear() {
    ClearProgress(*this);
}

DownloadSuccessEventArgs* DownloadSuccessEventArgs::Create(int serialId, std::string_view downloadPath,
                                                           std::string_view downloadUri,
                                                           std::int64_t currentLength, std::any userData) {
    return CreateProgress<DownloadSuccessEventArgs>(serialId, downloadPath, downloadUri, currentLength,
                                                    std::move(userData));
}
void DownloadSuccessEventArgs::Clear() {
    ClearProgress(*this);
}

// Carries an error message in place of a byte count, so it fills its fields itself and does not go
// through CreateProgress.
DownloadFailureEventArgs* DownloadFailureEventArgs::Create(int serialId, std::string_view downloadPath,
                                                           std::string_view downloadUri,
                                                           std::string_view errorMessage, std::any userData) {
    auto* e = ReferencePool::Acquire<DownloadFailureEventArgs>();
    e->serialId = serialId;
    e->downloadPath.assign(downloadPath);
    e->downloadUri.assign(downloadUri);
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

// Mirrors the five fields set in Create; the two must change together.
void DownloadFailureEventArgs::Clear() {
    serialId = 0;
    downloadPath.clear();
    downloadUri.clear();
    errorMessage.clear();
    userData.reset();
}

}  // namespace appfw
