// Resource groups, progress and the update's retries.
#include "game/core/procedure/ProcedureUpdateResource.h"

#include <numeric>

#include "appfw/download/DownloadComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/ResourceUpdateEventArgs.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/StringUtils.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/forms/UpdateResourceForm_Russian.h"
#include "game/core/procedure/ProcedurePreload.h"
#include "game/core/procedure/StartupDialog.h"
#include "game/core/procedure/UpdateResourceEventArgs.h"

namespace QV::Main {
namespace {
// Checks which resources need an update, fetches the group "Base" and then "Music", and moves on
// to ProcedurePreload. Completion is a flag: the callbacks set m_UpdateAllComplete, and OnUpdate,
// which has the fsm, changes the state. Progress runs beside this: the four resource events keep
// one length per resource in m_UpdateLengthData, and RefreshProgress sums them for the form. A
// failed group restarts the chain at "Base", with failures counted per group in retryTime_.
constexpr const char* kBase = "Base";
constexpr const char* kMusic = "Music";
}  // namespace

int ProcedureUpdateResource::RetryTime(const std::string& group) const {
    const auto it = retryTime_.find(group);
    return it != retryTime_.end() ? it->second : 0;
}

void ProcedureUpdateResource::OnEnter(ProcedureOwner& /*fsm*/) {
    m_UpdateAllComplete = false;
    m_UpdateCount = 0;
    m_UpdateTotalZipLength = 0;
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    m_UpdateResourceForm.Reset();
    // Done before the check, because its callback may start the update whose events are needed
    // here.
    Subscribe(true);
    FireUpdateResourceEvent(this, UpdateResourceEventType::UpdateResource);
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    // Without a resource component nothing can be fetched, so the next update goes on to the
    // preload.
    if (resources == nullptr) {
        m_UpdateAllComplete = true;
        return;
    }
    resources->CheckResources(
        [this](int moved, int removed, int update, std::int64_t length, std::int64_t zip) {
            OnCheckResourcesComplete(moved, removed, update, length, zip);
        });
}

void ProcedureUpdateResource::OnUpdate(ProcedureOwner& fsm, float /*elapse*/, float /*realElapse*/) {
    if (m_UpdateAllComplete) ChangeState<ProcedurePreload>(fsm);
}

void ProcedureUpdateResource::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    // The handle may be empty here: the form is created only once an update starts, not when there
    // was nothing to fetch.
    if (UpdateResourceForm_Russian* form = m_UpdateResourceForm.Get())
        engine::GameObject::Destroy(&form->gameObject());
    m_UpdateResourceForm.Reset();
    Subscribe(false);
    ProcedureBase::OnLeave(fsm, isShutdown);
}

// subscribed_ records the current side, so a repeated call changes nothing and each handler is
// added or removed once.
void ProcedureUpdateResource::Subscribe(bool on) {
    appfw::EventComponent* events = GameEntryBase::Event();
    if (events == nullptr || on == subscribed_) return;
    const auto start = appfw::EventHandler::Member<&ProcedureUpdateResource::OnResourceUpdateStart>(this);
    const auto changed = appfw::EventHandler::Member<&ProcedureUpdateResource::OnResourceUpdateChanged>(this);
    const auto success = appfw::EventHandler::Member<&ProcedureUpdateResource::OnResourceUpdateSuccess>(this);
    const auto failure = appfw::EventHandler::Member<&ProcedureUpdateResource::OnResourceUpdateFailure>(this);
    if (on) {
        events->Subscribe(appfw::ResourceUpdateStartEventArgs::EventId, start);
        events->Subscribe(appfw::ResourceUpdateChangedEventArgs::EventId, changed);
        events->Subscribe(appfw::ResourceUpdateSuccessEventArgs::EventId, success);
        events->Subscribe(appfw::ResourceUpdateFailureEventArgs::EventId, failure);
    } else {
        events->Unsubscribe(appfw::ResourceUpdateStartEventArgs::EventId, start);
        events->Unsubscribe(appfw::ResourceUpdateChangedEventArgs::EventId, changed);
        events->Unsubscribe(appfw::ResourceUpdateSuccessEventArgs::EventId, success);
        events->Unsubscribe(appfw::ResourceUpdateFailureEventArgs::EventId, failure);
    }
    subscribed_ = on;
}

// Chooses between three ways: nothing to fetch finishes at once, a small update starts unasked,
// and a larger one waits for the player's answer. The zip length decides, not the unzipped length,
// which is only logged.
void ProcedureUpdateResource::OnCheckResourcesComplete(int /*movedCount*/, int /*removedCount*/,
                                                       int updateCount, std::int64_t updateTotalLength,
                                                       std::int64_t updateTotalZipLength) {
    engine::Log::Info("Check resources complete, '" + std::to_string(updateCount) +
                      "' resources need to update, zip length is '" + std::to_string(updateTotalZipLength) +
                      "', unzip length is '" + std::to_string(updateTotalLength) + "'.");
    m_UpdateCount = updateCount;
    m_UpdateTotalZipLength = updateTotalZipLength;
    if (updateCount <= 0) {
        m_UpdateAllComplete = true;
        return;
    }
    // The limit itself still counts as small: a zip length equal to kAskAbove starts without
    // asking.
    if (updateTotalZipLength <= kAskAbove) {
        StartUpdateResources();
        return;
    }
    StartupDialog::Show(StartupText::LargeUpdate, StartupText::Update, StartupText::Quit, false,
                        [this](bool update) {
                            if (update) {
                                StartUpdateResources();
                            } else {
                                GameEntryBase::Shutdown(appfw::ShutdownType::Quit);
                            }
                        });
}

void ProcedureUpdateResource::StartUpdateResources() {
    // Restarts come through here too, so a form that is already showing is kept and only a missing
    // one is created.
    if (m_UpdateResourceForm.Get() == nullptr) {
        if (const BuiltinDataComponentGame* builtin = GameEntry::BuiltinDataGame()) {
            m_UpdateResourceForm =
                engine::Handle<UpdateResourceForm_Russian>(builtin->CreateUpdateResourceForm());
        }
    }
    engine::Log::Info("Start update resource group 'Base' ...");
    UpdateGroup(kBase);
}

// Asks for one group; the result goes to OnUpdateResourcesComplete, which picks the next step.
void ProcedureUpdateResource::UpdateGroup(const std::string& group) {
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (resources == nullptr) return;
    resources->UpdateResources(
        group, [this](const std::string& g, bool result) { OnUpdateResourcesComplete(g, result); });
}

// Success of "Base" leads to "Music", and success of "Music" ends the update. Counts are kept per
// group because a "Music" failure goes back through "Base": the success of "Base" resets only its
// own count, so "Music" failures still add up. With a limit of 3, three "Music" failures restart
// by themselves and the fourth opens the dialog.
void ProcedureUpdateResource::OnUpdateResourcesComplete(const std::string& group, bool result) {
    if (result) {
        retryTime_[group] = 0;
        if (group == kBase) {
            engine::Log::Info("Update resource group 'Base' complete with no errors.");
            engine::Log::Info("Start update resource group 'Music' ...");
            UpdateGroup(kMusic);
        } else {
            engine::Log::Info("Update other resources complete with no errors.");
            m_UpdateAllComplete = true;
        }
        return;
    }
    engine::Log::Error(group == kBase ? "Update resource group 'Base' complete with errors."
                                      : "Update other resources complete with errors.");
    // Either group: the chain starts again from "Base", 3 times by itself, then on the player's word.
    int& retries = retryTime_[group];
    if (retries < MaxRetryTime) {
        // Counted before the restart, so a failure reported during that call already sees the new
        // number.
        ++retries;
        StartUpdateResources();
        return;
    }
    // Gives the next round its full number of automatic retries again.
    retries = 0;
    StartupDialog::Show(StartupText::PoorNetwork, StartupText::Retry, StartupText::Cancel, true,
                        [this](bool) { StartUpdateResources(); });
}

// Returns end() for a name that is not tracked, which callers must check. The iterator holds only
// until an entry is added or erased.
std::vector<UpdateLengthData>::iterator ProcedureUpdateResource::Find(const std::string& name) {
    return std::find_if(m_UpdateLengthData.begin(), m_UpdateLengthData.end(),
                        [&](const UpdateLengthData& d) { return d.Name == name; });
}

std::int64_t ProcedureUpdateResource::CurrentLength() const {
    // accumulate sums in the type of its start value: a plain 0 would add up in int and could
    // overflow on a large download.
    return std::accumulate(m_UpdateLengthData.begin(), m_UpdateLengthData.end(), std::int64_t{0},
                           [](std::int64_t sum, const UpdateLengthData& d) { return sum + d.Length; });
}

// Computes from the whole list each time, so an erased or reset entry lowers the progress by
// itself. With lengths 300 and 200 of a total of 1000 the progress is 0.5; a total of 0 gives 0
// instead of a division by zero.
void ProcedureUpdateResource::RefreshProgress() {
    const std::int64_t current = CurrentLength();
    const float progress = m_UpdateTotalZipLength > 0
                               ? static_cast<float>(current) / static_cast<float>(m_UpdateTotalZipLength)
                               : 0.0f;
    const appfw::DownloadComponent* download = GameEntryBase::Download();
    const auto speed = static_cast<std::int64_t>(download != nullptr ? download->CurrentSpeed() : 0.0f);
    std::string text;
    if (const appfw::LocalizationComponent* localization = GameEntryBase::Localization()) {
        // Uses the built-in text while no loaded dictionary has the first key. Both texts get the
        // same arguments in the same order, so a change to that order affects both.
        const char* key = localization->HasRawString("UpdateResource.Tips") ? "UpdateResource.Tips" : "Builtin.UpdateTips";
        text = localization->GetString(key, m_UpdateSuccessCount, m_UpdateCount,
                                       StringUtils::GetLengthString(current),
                                       StringUtils::GetLengthString(m_UpdateTotalZipLength), progress,
                                       StringUtils::GetLengthString(speed));
    }
    if (UpdateResourceForm_Russian* form = m_UpdateResourceForm.Get()) form->SetProgress(progress, text);
}

// A new name gets an entry. A start for a name still listed sets its length back to 0, so bytes
// from the earlier try are not counted. After a failure the entry is gone, so the next try comes
// in as new.
void ProcedureUpdateResource::OnResourceUpdateStart(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::ResourceUpdateStartEventArgs&>(e);
    const auto it = Find(args.name);
    if (it != m_UpdateLengthData.end()) {
        engine::Log::Warning("Update resource '" + args.name + "' is invalid.");
        it->Length = 0;
        RefreshProgress();
        return;
    }
    m_UpdateLengthData.emplace_back(args.name);
}

void ProcedureUpdateResource::OnResourceUpdateChanged(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::ResourceUpdateChangedEventArgs&>(e);
    const auto it = Find(args.name);
    if (it == m_UpdateLengthData.end()) {
        engine::Log::Warning("Update resource '" + args.name + "' is invalid.");
        return;
    }
    // Replaces the stored length rather than adding to it, so repeated events don't count the same
    // bytes twice.
    it->Length = args.currentLength;
    RefreshProgress();
}

void ProcedureUpdateResource::OnResourceUpdateSuccess(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::ResourceUpdateSuccessEventArgs&>(e);
    engine::Log::Info("Update resource '" + args.name + "' success.");
    const auto it = Find(args.name);
    if (it == m_UpdateLengthData.end()) {
        engine::Log::Warning("Update resource '" + args.name + "' is invalid.");
        return;
    }
    // Counts the resource in full even if the last change event stopped short: an entry at 90 of
    // 100 becomes 100.
    it->Length = args.zipLength;
    ++m_UpdateSuccessCount;
    RefreshProgress();
}

void ProcedureUpdateResource::OnResourceUpdateFailure(const void* /*sender*/, appfw::GameEventArgs& e) {
    auto& args = static_cast<appfw::ResourceUpdateFailureEventArgs&>(e);
    const std::string message = "Update resource '" + args.name + "' failure with error message '" +
                                args.errorMessage + "', retry count '" + std::to_string(args.retryCount) +
                                "'.";
    // Decides only how the failure is logged: with a totalRetryCount of 3, counts below 3 are
    // logged as info and 3 as an error.
    const bool final = args.retryCount >= args.totalRetryCount;
    if (final) {
        engine::Log::Error(message);
    } else {
        engine::Log::Info(message);
    }
    // A failed resource's partial length leaves the progress, after its last try too.
    const auto it = Find(args.name);
    if (it == m_UpdateLengthData.end()) {
        engine::Log::Warning("Update resource '" + args.name + "' is invalid.");
        return;
    }
    // The iterator is invalid after this; a later start event for the same name adds a fresh
    // entry.
    m_UpdateLengthData.erase(it);
    RefreshProgress();
}

}  // namespace QV::Main
