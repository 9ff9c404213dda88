// Pooled factories of the web request events; fields are assigned in place to reuse their storage.
#include "appfw/event/WebRequestEventArgs.h"

#include <utility>

namespace appfw {

// Turns the outcome of a web request into a pooled event, holding either the response bytes or an
// error message. Both kinds carry the serial id and URI, so a listener can match the answer to its
// request. Clear empties what Create filled, leaving the instance ready for another request.
WebRequestSuccessEventArgs* WebRequestSuccessEventArgs::Create(int serialId, std::string_view webRequestUri,
                                                               std::span<const std::uint8_t> webResponseBytes,
                                                               std::any userData) {
    auto* e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->serialId = serialId;
    e->webRequestUri.assign(webRequestUri);
    // Copies the bytes, so the caller may reuse its receive buffer afterwards; an empty span
    // simply gives an empty vector.
    e->webResponseBytes.assign(webResponseBytes.begin(), webResponseBytes.end());
    e->userData = std::move(userData);
    return e;
}

void WebRequestSuccessEventArgs::Clear() {
    serialId = 0;
    webRequestUri.clear();
    // Sets the size to 0 but keeps the vector's capacity, so an instance that once held a large
    // response goes on holding that memory.
    webResponseBytes.clear();
    userData.reset();
}

WebRequestFailureEventArgs* WebRequestFailureEventArgs::Create(int serialId, std::string_view webRequestUri,
                                                               std::string_view errorMessage,
                                                               std::any userData) {
    auto* e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->serialId = serialId;
    e->webRequestUri.assign(webRequestUri);
    e->errorMessage.assign(errorMessage);
    e->userData = std::move(userData);
    return e;
}

void WebRequestFailureEventArgs::Clear() {
    serialId = 0;
    webRequestUri.clear();
    errorMessage.clear();
    userData.reset();
}

}  // namespace appfw
