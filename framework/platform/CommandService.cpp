// Pending table, answer dispatch and time-out sweep of the command protocol.
#include "framework/platform/CommandService.h"

#include <algorithm>

#include "appfw/base/GameFramework.h"
#include "appfw/webrequest/WebRequestComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/platform/CommandDelegate.h"
#include "framework/platform/NetAnswer.h"
#include "framework/platform/NetService.h"
#include "framework/platform/QVSocketInterface.h"

namespace QV {
namespace {

float WebRequestTimeoutSeconds() {
    appfw::WebRequestComponent* web = GameEntryBase::WebRequest();
    if (web == nullptr) web = appfw::GameFramework::Get<appfw::WebRequestComponent>();
    return web != nullptr ? web->Timeout() : appfw::WebRequestComponent::kDefaultTimeoutSeconds;
}

void CallBack(const NetData& record, CallBackStatus status, const std::any& object) {
    if (record.CallBackFc) record.CallBackFc(status, object);
}

// A failed or timed-out record: its callback gets the record, then the handler hears of it.
void Fail(const std::shared_ptr<NetData>& record) {
    CallBack(*record, CallBackStatus::CALL_FALIED, std::any(record));
    if (CommandDelegate::Delegate != nullptr) CommandDelegate::Delegate->ErrorCommand(*record);
}

}  // namespace

void CommandService::InitData() { EnsureTick(); }

void CommandService::EnsureTick() {
    // One tick per application: a live timer means the tick already runs.
    if (!tick_.IsDone() || engine::Application::Current() == nullptr) return;
    tick_ = engine::Timers::Register(kTickSeconds, [this] { ExecuteCommand(); }, {}, true, false, nullptr,
                                     engine::TimerScope::System);
}

void CommandService::AddExecuteCommand(std::shared_ptr<NetData> netData) {
    if (!netData || netData->Queue) return;
    EnsureTick();
    if (!CheckCommand(netData)) return;
    if (netData->RequestStatus != ERequestStatus::RS_MYDATA) return;
    switch (netData->RequestConnectType) {
        case ERequestConnectType::RCT_WSocket:
            if (QVSocketInterface::Delegate != nullptr) QVSocketInterface::Delegate->SendMsg(*netData);
            break;
        case ERequestConnectType::RCT_Http:
            NetService::Instance().HttpUrl(netData);
            break;
        default:
            break;
    }
}

void CommandService::AddExecuteCommand(std::string data) {
    if (data.empty()) return;
    EnsureTick();
    mCommands.push_back(NetAnswer::Read(data));
}

void CommandService::AddExecuteCommand(NetAnswer::Reading answer) {
    EnsureTick();
    mCommands.push_back(std::move(answer));
}

std::string CommandService::GetKey(const NetData& httpData) {
    if (httpData.Index == 0 || httpData.Command == "time") return httpData.Command;
    return httpData.Command + "_" + std::to_string(httpData.Index);
}

bool CommandService::CheckCommand(const std::shared_ptr<NetData>& httpData) {
    if (httpData->RequestConnectType == ERequestConnectType::RCT_WSocket) return true;
    const std::string key = GetKey(*httpData);
    const auto it = Find(key);
    if (it == mCommandList.end()) {
        mCommandList.emplace_back(key, httpData);
        return true;
    }
    // The pending request's age decides, so a stale record handed in late cannot replace a live one.
    NetData& pending = *it->second;
    if (NetData::CurrentTimeMillis() - pending.Time < kDuplicateWindowMs) {
        if (!httpData->Asyn && pending.Asyn) pending.Asyn = false;
        QVDebug::LogD("Request {0} refused: the same request is still pending.", key);
        return false;
    }
    mCommandList.erase(it);
    mCommandList.emplace_back(key, httpData);
    return true;
}

void CommandService::RemoveCommand(const NetData& httpData) {
    const auto it = Find(GetKey(httpData));
    if (it != mCommandList.end()) mCommandList.erase(it);
}

void CommandService::RemoveRecord(const std::shared_ptr<NetData>& record) {
    const auto it = Find(GetKey(*record));
    if (it != mCommandList.end() && it->second == record) mCommandList.erase(it);
}

std::shared_ptr<NetData> CommandService::GetNetDateFromList(std::string_view rootData) {
    return Match(NetAnswer::Read(rootData));
}

std::shared_ptr<NetData> CommandService::Match(const NetAnswer::Reading& reading) {
    if (!reading.parsed) {
        engine::Log::Warning("CommandService: an answer that is not a command answer was dropped.");
        return nullptr;
    }
    if (reading.isArray) {
        engine::Log::Warning("CommandService: a list answer was dropped (never dispatched).");
        return nullptr;
    }
    if (reading.command.empty()) {
        engine::Log::Warning("CommandService: an answer naming no command was dropped.");
        return nullptr;
    }
    const auto it = Find(reading.Key());
    if (it == mCommandList.end()) {
        engine::Log::Warning("CommandService: the answer " + reading.Key() + " names no pending request; dropped.");
        return nullptr;
    }
    std::shared_ptr<NetData> record = it->second;
    record->ErrorCode = reading.errorCode;
    if (record->ErrorCode != 0) return record;
    if (CommandDelegate::Delegate != nullptr) {
        // A handler that cannot read the answer sets the error code, and the request fails.
        CommandDelegate::Delegate->ExecuteCommand(*record, reading.data);
    } else {
        QVDebug::Log("CommandDelegate.Delegate is null");
    }
    return record;
}

bool CommandService::CheckIsArray(std::string_view data) {
    const NetAnswer::Reading reading = NetAnswer::Read(data);
    return reading.parsed && reading.isArray;
}

void CommandService::ExecuteCommand() {
    // Answers queued while the drain runs (a callback that sends again while offline fails at once) wait for the
    // next tick, so a callback that always sends again cannot hold the frame.
    std::vector<NetAnswer::Reading> drained;
    drained.swap(mCommands);
    for (const NetAnswer::Reading& answer : drained) {
        const std::shared_ptr<NetData> record = Match(answer);
        if (!record) continue;
        // Out of the table before any callback, so a callback may send the same request again.
        RemoveRecord(record);
        if (record->ErrorCode != 0) {
            Fail(record);
        } else if (record->RequestConnectType == ERequestConnectType::RCT_WSocket) {
            CallBack(*record, CallBackStatus::CALL_SUCCESS, std::any(record));
        } else {
            CallBack(*record, CallBackStatus::CALL_SUCCESS, record->ResponseData);
        }
    }
    CommandCheckAll();
}

void CommandService::CommandCheckAll() {
    mRemoveList.clear();
    const float limit = WebRequestTimeoutSeconds() * 1000.0f;
    const std::int64_t now = NetData::CurrentTimeMillis();
    for (const auto& [key, record] : mCommandList) {
        if (record->RequestStatus == ERequestStatus::RS_NONE) continue;
        if (static_cast<float>(now - record->Time) > limit) {
            record->ErrorCode = NetAnswer::kTransportError;
            engine::Log::Warning("CommandService: request " + record->Command + " got no answer within " +
                                 std::to_string(static_cast<int>(limit / 1000.0f)) + " s; it failed.");
            mRemoveList.push_back(record);
            break;
        }
    }
    // Removed first, then called back: the callback may send the request again under the same key.
    std::vector<std::shared_ptr<NetData>> expired;
    expired.swap(mRemoveList);
    for (const auto& record : expired) RemoveRecord(record);
    for (const auto& record : expired) Fail(record);
}

bool CommandService::IsPending(std::string_view key) const {
    return std::any_of(mCommandList.begin(), mCommandList.end(),
                       [key](const auto& entry) { return entry.first == key; });
}

void CommandService::Reset() {
    mCommands.clear();
    mCommandList.clear();
    mRemoveList.clear();
}

std::vector<std::pair<std::string, std::shared_ptr<NetData>>>::iterator CommandService::Find(std::string_view key) {
    return std::find_if(mCommandList.begin(), mCommandList.end(),
                        [key](const auto& entry) { return entry.first == key; });
}

}  // namespace QV
