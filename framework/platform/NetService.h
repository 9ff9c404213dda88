// The HTTP transport of the command protocol over the framework's web-request component: command posts,
// outside-address GETs, plain requests for other parts, and the answers handed to the command service.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "appfw/event/GameEventArgs.h"
#include "framework/core/QVInstance.h"
#include "framework/core/CustomWebRequest.h"
#include "framework/platform/NetData.h"

namespace QV {

class NetService : public QVInstance<NetService> {
    friend class QVInstance<NetService>;

public:
    static constexpr std::string_view kEncoding = "libTolvexZip";

    // Reads the server address from the configuration ("OnlineUrl", or "TestUrl" with IsDebugTestUrl).
    void InitData() override;
    // Empty: the configured address again; otherwise this one ("TestUrl" still wins with IsDebugTestUrl).
    void SetServerUrl(std::string_view url);
    // Empty means offline: commands fail at once.
    const std::string& ServerUrl() const { return mServerUrl; }

    // Posts a command record to "{base}{command}.action", or GETs an outside address.
    void HttpUrl(const std::shared_ptr<NetData>& netData);
    // A raw command "command#body": posted when there is a body, else a GET; the answer is not read.
    void HttpUrl(std::string_view url);
    // Starts a GET for request->URL; returns the serial id, 0 when refused (the fail callback has run).
    int CustomRequest(std::shared_ptr<CustomWebRequest> request);

    void OnWebRequestSuccess(const void* sender, appfw::GameEventArgs& e);
    void OnWebRequestFailure(const void* sender, appfw::GameEventArgs& e);

    std::size_t InFlightCount() const { return mNetRequestDict.size() + mCustomWebRequestDict.size(); }
    // Forgets every request in flight; their answers are then ignored (restart, tests).
    void Reset();

private:
    NetService() = default;
    // The event component changes with each application; subscribe to the current one when needed.
    void EnsureSubscribed();
    // Queues the -404 answer of a request that cannot be sent or whose answer cannot be read.
    static void FailAtOnce(const NetData& netData, std::string_view reason);

    std::string mServerUrl;
    std::map<int, std::shared_ptr<CustomWebRequest>> mCustomWebRequestDict;
    std::map<int, bool> mNetRequestDict;
};

}  // namespace QV
