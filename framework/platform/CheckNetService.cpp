// Probe chain of the reachability check; each check counts only its own probes.
#include "framework/platform/CheckNetService.h"

#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/CommandService.h"
#include "framework/platform/NetData.h"

namespace QV {
namespace {

std::vector<std::string> ProbeAddresses() {
    std::vector<std::string> urls;
    const QVConfigComponent* config = GameEntryBase::QVConfig();
    for (int i = 0; i < 2; ++i) {
        const std::string* set = config != nullptr ? config->netConfigs.Find(CheckNetService::kUrlKeys[i]) : nullptr;
        urls.push_back(set != nullptr ? *set : std::string(CheckNetService::kDefaultUrls[i]));
    }
    return urls;
}

}  // namespace

void CheckNetService::StartDoCheckNet(std::function<void(bool)> callBack) {
    if (mDoChecking) return;
    QVDebug::Log("开始检查网络状态");
    mCheckUrls = ProbeAddresses();
    if (mUrlIndex < 0 || mUrlIndex >= static_cast<int>(mCheckUrls.size())) mUrlIndex = 0;
    ++check_;
    mDoChecking = true;
    mCallBack = std::move(callBack);
    mCheckCount = 0;
    DoAddCommand();
}

void CheckNetService::StopCheckNet() {
    mCallBack = nullptr;
    mDoChecking = false;
    mCheckCount = 0;
    ++check_;
}

void CheckNetService::DoAddCommand() {
    if (!mDoChecking || mUrlIndex >= static_cast<int>(mCheckUrls.size())) return;
    const std::uint32_t check = check_;
    auto probe = NetData::Create("CheckConnectService", std::nullopt,
                                 [this, check](CallBackStatus status, const std::any&) { OnProbe(check, status); });
    probe->UrlStr = mCheckUrls[static_cast<std::size_t>(mUrlIndex)];
    probe->ThirdPartyUrl = true;
    CommandService::Instance().AddExecuteCommand(probe);
}

void CheckNetService::OnProbe(std::uint32_t check, CallBackStatus status) {
    if (check != check_ || !mDoChecking) return;
    if (status == CallBackStatus::CALL_SUCCESS) {
        QVDebug::Log("检查网络链接成功!");
        Finish(true);
        return;
    }
    QVDebug::Log("检查网络链接失败!");
    if (++mCheckCount < kFailuresPerAddress) {
        DoAddCommand();
        return;
    }
    if (mUrlIndex < static_cast<int>(mCheckUrls.size())) {
        QVDebug::Log("连续3次失败，切换网址检查");
        ++mUrlIndex;
        if (mUrlIndex < static_cast<int>(mCheckUrls.size())) {
            mCheckCount = 0;
            DoAddCommand();
            return;
        }
    }
    Finish(false);
}

void CheckNetService::Finish(bool reachable) {
    std::function<void(bool)> callBack = std::move(mCallBack);
    mCallBack = nullptr;
    mDoChecking = false;
    mCheckCount = 0;
    mUrlIndex = 0;
    ++check_;
    if (callBack) callBack(reachable);
}

}  // namespace QV
