// A plain web request of another part of the system, answered once through its own callbacks.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "appfw/event/WebRequestEventArgs.h"

namespace QV {

class CustomWebRequest {
public:
    using SucceedCallback = std::function<void(const appfw::WebRequestSuccessEventArgs&)>;
    using FailCallback = std::function<void(const appfw::WebRequestFailureEventArgs&)>;

    CustomWebRequest(std::string url, SucceedCallback onSucceed, FailCallback onFail)
        : OnSucceed(std::move(onSucceed)), OnFail(std::move(onFail)), URL(std::move(url)) {}

    // Each calls its callback at most once, then clears it.
    void Succeed(const appfw::WebRequestSuccessEventArgs& e) {
        SucceedCallback callback = std::move(OnSucceed);
        OnSucceed = nullptr;
        if (callback) callback(e);
    }
    void Fail(const appfw::WebRequestFailureEventArgs& e) {
        FailCallback callback = std::move(OnFail);
        OnFail = nullptr;
        if (callback) callback(e);
    }

    SucceedCallback OnSucceed;
    FailCallback OnFail;
    std::string URL;
};

}  // namespace QV
