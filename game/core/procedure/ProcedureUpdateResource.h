// The resource update: checks what is outdated, downloads the groups "Base" then "Music" with a progress form
// (a large download asks first), retries a failed group 3 times by itself and then asks the player.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/forms/UpdateResourceForm_Russian.h"
#include "game/core/procedure/ProcedureBase.h"

namespace appfw {
// Declares a procedure whose work is spread over calls made from outside: enter, update and leave
// hooks, with event handlers in between. What one call learns therefore has to live in members for
// the next: counters, a list of named lengths, a retry number by group and a handle to the
// progress form. The public accessors only read that state.
class GameEventArgs;
}

namespace QV::Main {

struct UpdateLengthData {
    // explicit keeps a bare string from turning into a record unasked; a new record counts as 0
    // until a length is set.
    explicit UpdateLengthData(std::string name) : Name(std::move(name)) {}
    std::string Name;
    std::int64_t Length = 0;
};

class ProcedureUpdateResource : public ProcedureBase {
public:
    static constexpr int MaxRetryTime = 3;
    // 2 * 1024 * 1024, held in 64 bits like the lengths so that comparing them narrows nothing.
    static constexpr std::int64_t kAskAbove = 2097152;

    bool UseNativeDialog() const override { return true; }

    int RetryTime(const std::string& group) const;
    std::int64_t CurrentLength() const;
    const std::vector<UpdateLengthData>& LengthData() const { return m_UpdateLengthData; }
    // Can be null, as with the handles StartupDialog tests, so check it before use.
    UpdateResourceForm_Russian* Form() const { return m_UpdateResourceForm.Get(); }
    bool AllComplete() const { return m_UpdateAllComplete; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapse, float realElapse) override;
    void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

private:
    void OnCheckResourcesComplete(int movedCount, int removedCount, int updateCount,
                                  std::int64_t updateTotalLength, std::int64_t updateTotalZipLength);
    void StartUpdateResources();
    void UpdateGroup(const std::string& group);
    void OnUpdateResourcesComplete(const std::string& group, bool result);
    void RefreshProgress();
    void Subscribe(bool on);
    // The iterator points into m_UpdateLengthData and is invalidated when the vector grows, so use
    // it before adding a record.
    std::vector<UpdateLengthData>::iterator Find(const std::string& name);

    void OnResourceUpdateStart(const void* sender, appfw::GameEventArgs& e);
    void OnResourceUpdateChanged(const void* sender, appfw::GameEventArgs& e);
    void OnResourceUpdateSuccess(const void* sender, appfw::GameEventArgs& e);
    void OnResourceUpdateFailure(const void* sender, appfw::GameEventArgs& e);

    bool m_UpdateAllComplete = false;
    int m_UpdateCount = 0;
    std::int64_t m_UpdateTotalZipLength = 0;
    int m_UpdateSuccessCount = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    engine::Handle<UpdateResourceForm_Russian> m_UpdateResourceForm;
    std::map<std::string, int> retryTime_;
    bool subscribed_ = false;
};

}  // namespace QV::Main
