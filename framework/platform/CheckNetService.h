// Reachability probe: can the device reach the internet? Fetches public pages as outside-address requests and
// answers true on the first success, false once every address failed three times in a row.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/QVInstance.h"
#include "framework/platform/CallBackStatus.h"

namespace QV {

class CheckNetService : public QVInstance<CheckNetService> {
    friend class QVInstance<CheckNetService>;

public:
    static constexpr int kFailuresPerAddress = 3;
    // Net configuration keys of the two probe addresses, and their defaults.
    static constexpr const char* kUrlKeys[2] = {"CheckNetUrl1", "CheckNetUrl2"};
    static constexpr const char* kDefaultUrls[2] = {"https://www.bing.com/", "https://www.baidu.com/"};

    // Ignored (its callback never called) while a check runs.
    void StartDoCheckNet(std::function<void(bool)> callBack);
    // Ends the running check at once: its probes still in flight are ignored and send no retries.
    void StopCheckNet();
    // Sends one probe of the running check to the current address.
    void DoAddCommand();

    bool IsChecking() const { return mDoChecking; }
    int CheckCount() const { return mCheckCount; }
    int UrlIndex() const { return mUrlIndex; }

private:
    CheckNetService() = default;
    void OnProbe(std::uint32_t check, CallBackStatus status);
    void Finish(bool reachable);

    int mCheckCount = 0;
    std::function<void(bool)> mCallBack;
    bool mDoChecking = false;
    int mUrlIndex = 0;
    std::vector<std::string> mCheckUrls;
    // Probes carry the number of the check that sent them; answers of an ended check are ignored.
    std::uint32_t check_ = 0;
};

}  // namespace QV
