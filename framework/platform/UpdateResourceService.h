// Resource-group updates one after another from a queue, with the callbacks of callers asking for the same group
// merged and answered once with the group's result.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "appfw/event/GameEventArgs.h"
#include "appfw/referencepool/ReferencePool.h"
#include "framework/core/QVInstance.h"
#include "framework/platform/CallBackStatus.h"

namespace QV {

// One resource seen during the current run (pooled).
class UpdateData : public appfw::IReference {
public:
    static UpdateData* Create(std::string name, std::string group, std::int32_t totalLength);
    static void Release(UpdateData* data);
    void Clear() override;

    std::string mName;
    std::string ResourceGroup;
    std::int32_t Length = 0;       // bytes done
    std::int32_t TotalLength = 0;  // compressed length
};

class UpdateResourceService : public QVInstance<UpdateResourceService> {
    friend class QVInstance<UpdateResourceService>;

public:
    // (status, current length, total length, resource or group name)
    using Callback = std::function<void(CallBackStatus, std::int64_t, std::int64_t, const std::string&)>;
    // Asks the framework to update one group and report (group, every resource succeeded).
    using GroupUpdater =
        std::function<void(const std::string& group, std::function<void(const std::string&, bool)> complete)>;

    // Queues a group; a group already queued is updated once and every caller is answered.
    void UpdateResources(const std::string& groupName, Callback callBack);
    // The file name of a path without its four-character extension.
    static std::string GetGroupName(std::string_view path);

    // The framework's resource component by default; tests put their own.
    void SetGroupUpdater(GroupUpdater updater) { updater_ = std::move(updater); }

    const std::vector<std::string>& Queue() const { return mUpdateGroupData; }
    const std::string& CurrentGroup() const { return mCurUpdateGroupName; }
    const std::vector<UpdateData*>& Resources() const { return mUpdateData; }
    bool IsSubscribed() const { return subscribed_; }

    void OnUpdateStart(const void* sender, appfw::GameEventArgs& e);
    void OnUpdateChanged(const void* sender, appfw::GameEventArgs& e);
    void OnUpdateSuccess(const void* sender, appfw::GameEventArgs& e);
    void OnUpdateFailure(const void* sender, appfw::GameEventArgs& e);

private:
    UpdateResourceService() = default;
    void Subscribe(bool on);
    void StartGroup(const std::string& group);
    // By value: the caller may hand in a reference to the current group, which this clears.
    void OnGroupComplete(std::string group, bool result);
    void Call(const std::string& group, CallBackStatus status, const std::string& name);
    void ClearResources();
    void RemoveFromQueue(const std::string& group);
    std::vector<UpdateData*>::iterator FindResource(std::string_view name);

    std::vector<std::string> mUpdateGroupData;
    std::vector<UpdateData*> mUpdateData;
    std::map<std::string, std::vector<Callback>> mCallBackActions;
    std::string mCurUpdateGroupName;
    std::int64_t mTotalLength = 0;
    std::int64_t mCurLength = 0;
    GroupUpdater updater_;
    bool subscribed_ = false;
};

}  // namespace QV
