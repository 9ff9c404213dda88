// Queue and event handling of the group updates; events are subscribed exactly while the queue is not empty.
#include "framework/platform/UpdateResourceService.h"

#include <algorithm>

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/ResourceUpdateEventArgs.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/utility/FrameworkLog.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"

namespace QV {
namespace {

// Runs queued groups one at a time: UpdateResources queues and starts, StartGroup hands the group
// to the updater, and OnGroupComplete answers the callers and starts the next. Meanwhile the
// framework's resource events keep a record per resource and pass progress to the callbacks of its
// group. The lengths given to callbacks belong to the resource started last, not to the whole
// group. A run begins when a group enters an empty queue, which resets the shared counters and
// records.
appfw::EventComponent* Events() {
    appfw::EventComponent* events = GameEntryBase::Event();
    return events != nullptr ? events : appfw::GameFramework::Get<appfw::EventComponent>();
}

void FrameworkUpdate(const std::string& group, std::function<void(const std::string&, bool)> complete) {
    appfw::ResourceComponent* resource = GameEntryBase::Resource();
    if (resource == nullptr) resource = appfw::GameFramework::Get<appfw::ResourceComponent>();
    // Reporting failure at once, instead of just returning, lets OnGroupComplete answer the
    // callers and move the queue on. It then runs before StartGroup has returned.
    if (resource == nullptr) {
        QVDebug::Error("Resource update of " + group + " failed: there is no resource component.");
        complete(group, false);
        return;
    }
    resource->UpdateResources(group, std::move(complete));
}

}  // namespace

UpdateData* UpdateData::Create(std::string name, std::string group, std::int32_t totalLength) {
    // The record comes from the pool and must go back through Release, not delete. Length is not
    // assigned here and relies on its default of 0 or on the reset in Clear.
    auto* data = appfw::ReferencePool::Acquire<UpdateData>();
    data->mName = std::move(name);
    data->ResourceGroup = std::move(group);
    data->TotalLength = totalLength;
    return data;
}

void UpdateData::Release(UpdateData* data) { appfw::ReferencePool::Release(data); }

void UpdateData::Clear() {
    mName.clear();
    ResourceGroup.clear();
    Length = 0;
    TotalLength = 0;
}

void UpdateResourceService::UpdateResources(const std::string& groupName, Callback callBack) {
    // An empty queue marks a new run. Records are released here too, because a final failure can
    // empty the queue in OnUpdateFailure without releasing them.
    if (mUpdateGroupData.empty()) {
        Subscribe(true);
        mTotalLength = 0;
        mCurLength = 0;
        mCurUpdateGroupName.clear();
        ClearResources();
    }
    const bool queued = std::find(mUpdateGroupData.begin(), mUpdateGroupData.end(), groupName) !=
                        mUpdateGroupData.end();
    if (!queued) mUpdateGroupData.push_back(groupName);
    // Stored for a repeated group as well, so a later caller shares the result of the update
    // already queued. An empty callback is left out, since calling an empty std::function throws.
    if (callBack) mCallBackActions[groupName].push_back(std::move(callBack));
    if (queued) {
        QVDebug::LogError(groupName + " 在下载队列中");
        return;
    }
    // The group at the front is already running, so this one waits for OnGroupComplete. With
    // nothing queued, "a" becomes the front while the current name is empty and starts; "b" then
    // finds "a" both current and in front, and returns.
    if (mCurUpdateGroupName == mUpdateGroupData.front()) return;
    QVDebug::Log(groupName + " 进入下载队列");
    StartGroup(groupName);
}

// Cuts four characters whatever they are: "res/ui/main.dat" gives "main", but "a.json" gives "a.".
// A file name shorter than four characters gives an empty string.
std::string UpdateResourceService::GetGroupName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string_view();
    QVDebug::Log("groupName=" + std::string(name));
    return std::string(name);
}

void UpdateResourceService::StartGroup(const std::string& group) {
    mCurUpdateGroupName = group;
    const auto complete = [this](const std::string& done, bool result) { OnGroupComplete(done, result); };
    if (updater_) {
        updater_(group, complete);
    } else {
        FrameworkUpdate(group, complete);
    }
}

void UpdateResourceService::OnGroupComplete(std::string group, bool result) {
    QVDebug::Log(group + " Update resources complete.");
    // The group leaves the queue before its callbacks run, so a callback that looks at the queue
    // no longer finds it there.
    RemoveFromQueue(group);
    mCurUpdateGroupName.clear();
    if (result) {
        QVDebug::Log("Update other resources complete with no errors.");
        Call(group, CallBackStatus::CALL_SUCCESS, group);
    } else {
        Call(group, CallBackStatus::CALL_FALIED, group);
        QVDebug::LogError("Update other resources complete with errors.");
    }
    mCallBackActions.erase(group);
    if (!mUpdateGroupData.empty()) {
        // A copy, because an updater may complete inside StartGroup, and the nested
        // OnGroupComplete then erases the front element that a reference would point to.
        const std::string next = mUpdateGroupData.front();
        QVDebug::Log(group + "下载成功," + next + "进入下载队列");
        StartGroup(next);
    } else {
        Subscribe(false);
        ClearResources();
    }
}

void UpdateResourceService::Call(const std::string& group, CallBackStatus status, const std::string& name) {
    const auto it = mCallBackActions.find(group);
    if (it == mCallBackActions.end()) return;
    // A copy: a callback may queue further groups.
    const std::vector<Callback> callbacks = it->second;
    for (const Callback& callback : callbacks) callback(status, mCurLength, mTotalLength, name);
}

void UpdateResourceService::OnUpdateStart(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::ResourceUpdateStartEventArgs*>(&e);
    if (args == nullptr) return;
    // A second start for a known resource only sets its progress back to 0; the callers get no
    // further CALL_START.
    if (const auto it = FindResource(args->name); it != mUpdateData.end()) {
        appfw::FrameworkLog::Warning("Update resource '" + args->name + "' is invalid.");
        (*it)->Length = 0;
        return;
    }
    QVDebug::Log(args->groupName + " Update resource start.");
    // The counters start over with each resource: after one of 100 bytes, a next one of 40 reports
    // 0 of 40, not 100 of 140.
    mCurLength = 0;
    mTotalLength = args->zipLength;
    mUpdateData.push_back(UpdateData::Create(args->name, args->groupName, static_cast<std::int32_t>(args->zipLength)));
    Call(args->groupName, CallBackStatus::CALL_START, args->name);
}

void UpdateResourceService::OnUpdateChanged(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::ResourceUpdateChangedEventArgs*>(&e);
    if (args == nullptr) return;
    const auto it = FindResource(args->name);
    if (it == mUpdateData.end()) {
        appfw::FrameworkLog::Warning("Update resource '" + args->name + "' is invalid.");
        return;
    }
    (*it)->Length = static_cast<std::int32_t>(args->currentLength);
    // The event carries the amount done so far, so it replaces the counter instead of adding to
    // it.
    mCurLength = args->currentLength;
    Call((*it)->ResourceGroup, CallBackStatus::CALL_UPDATE, args->name);
}

void UpdateResourceService::OnUpdateSuccess(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::ResourceUpdateSuccessEventArgs*>(&e);
    if (args == nullptr) return;
    appfw::FrameworkLog::Info("Update resource '" + args->name + "' success.");
    // Only the record is updated here; callers hear of success once per group, from
    // OnGroupComplete.
    const auto it = FindResource(args->name);
    if (it == mUpdateData.end()) {
        appfw::FrameworkLog::Warning("Update resource '" + args->name + "' is invalid.");
        return;
    }
    (*it)->Length = static_cast<std::int32_t>(args->zipLength);
    QVDebug::Log("Success=" + args->name + "=" + std::to_string(args->zipLength));
}

void UpdateResourceService::OnUpdateFailure(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::ResourceUpdateFailureEventArgs*>(&e);
    if (args == nullptr) return;
    const std::string line = "Update resource '" + args->name + "' failure from '" + args->downloadUri +
                             "' with error message '" + args->errorMessage + "', retry count '" +
                             std::to_string(args->retryCount) + "'.";
    // Retries remain, so the record is dropped and the next start event can create it anew and
    // report CALL_START again. With a total of 3, counts 0 to 2 end here and 3 is final.
    if (args->retryCount < args->totalRetryCount) {
        QVDebug::Log(line);
        const auto it = FindResource(args->name);
        if (it == mUpdateData.end()) {
            appfw::FrameworkLog::Warning("Update failure resource '" + args->name + "' is invalid.");
            return;
        }
        UpdateData::Release(*it);
        mUpdateData.erase(it);
        return;
    }
    QVDebug::LogError(line);
    const auto it = FindResource(args->name);
    // A resource without a record is charged to the current group. No callback runs here:
    // CALL_FALIED is sent by OnGroupComplete, whose own removal then simply finds nothing.
    RemoveFromQueue(it != mUpdateData.end() ? (*it)->ResourceGroup : mCurUpdateGroupName);
    if (mUpdateGroupData.empty()) Subscribe(false);
}

void UpdateResourceService::Subscribe(bool on) {
    appfw::EventComponent* events = Events();
    // Without an event component the groups are still updated, but no resource progress reaches
    // the callbacks.
    if (events == nullptr) {
        subscribed_ = false;
        return;
    }
    const std::pair<int, appfw::EventHandler> handlers[] = {
        {appfw::ResourceUpdateStartEventArgs::EventId,
         appfw::EventHandler::Member<&UpdateResourceService::OnUpdateStart>(this)},
        {appfw::ResourceUpdateChangedEventArgs::EventId,
         appfw::EventHandler::Member<&UpdateResourceService::OnUpdateChanged>(this)},
        {appfw::ResourceUpdateSuccessEventArgs::EventId,
         appfw::EventHandler::Member<&UpdateResourceService::OnUpdateSuccess>(this)},
        {appfw::ResourceUpdateFailureEventArgs::EventId,
         appfw::EventHandler::Member<&UpdateResourceService::OnUpdateFailure>(this)},
    };
    for (const auto& [id, handler] : handlers) {
        // Checking first makes repeated calls harmless, such as OnGroupComplete unsubscribing
        // after a final failure has already done so.
        const bool present = events->Check(id, handler);
        if (on && !present) events->Subscribe(id, handler);
        if (!on && present) events->Unsubscribe(id, handler);
    }
    subscribed_ = on;
}

void UpdateResourceService::ClearResources() {
    for (UpdateData* data : mUpdateData) UpdateData::Release(data);
    mUpdateData.clear();
}

void UpdateResourceService::RemoveFromQueue(const std::string& group) {
    // Removing one match is enough, since UpdateResources never queues a name twice; an absent
    // group is ignored.
    const auto it = std::find(mUpdateGroupData.begin(), mUpdateGroupData.end(), group);
    if (it != mUpdateGroupData.end()) mUpdateGroupData.erase(it);
}

// Gives end() for an unknown name, which callers must test before use. Names are matched without
// the group, so one name stands for one resource within a run.
std::vector<UpdateData*>::iterator UpdateResourceService::FindResource(std::string_view name) {
    return std::find_if(mUpdateData.begin(), mUpdateData.end(),
                        [name](const UpdateData* data) { return data->mName == name; });
}

}  // namespace QV
