// Procedure registration and the machine's lifetime.
#include "appfw/procedure/ProcedureComponent.h"

#include "engine/core/Log.h"

namespace appfw {

// Collects procedures until Initialize hands them to a new state machine, then forwards updates
// and shutdown to it. The existence of the machine marks the component as initialized, and
// Shutdown keeps it, so a component can not be initialized a second time.
ProcedureComponent::~ProcedureComponent() {
    Shutdown();
}

void ProcedureComponent::AddProcedure(std::unique_ptr<ProcedureBase> procedure) {
    if (fsm_) {
        engine::Log::Error("Procedures can not be added after the procedure component is initialized.");
        return;
    }
    if (!procedure) {
        engine::Log::Error("Procedure is invalid.");
        return;
    }
    pending_.push_back(std::move(procedure));
}

bool ProcedureComponent::Initialize() {
    if (fsm_) {
        engine::Log::Error("Procedure component is already initialized.");
        return false;
    }
    // Checked before the machine is built, so the registered procedures survive and Initialize can
    // be called again once an entry is set.
    if (startEntry_ == nullptr) {
        engine::Log::Error("Entrance procedure is invalid.");
        return false;
    }
    // The component's own pointer is still null while the machine is being constructed, so lookups
    // made meanwhile find nothing.
    fsm_ = std::make_unique<ProcedureOwner>("Procedure", *this, std::move(pending_));
    pending_.clear();
    return startEntry_(*fsm_);
}

void ProcedureComponent::Update(float elapse, float realElapse) {
    if (fsm_) fsm_->Update(elapse, realElapse);
}

void ProcedureComponent::Shutdown() {
    if (fsm_) fsm_->Shutdown();
    pending_.clear();
}

ProcedureBase* ProcedureComponent::CurrentProcedure() const {
    // Every state of this machine was added as a ProcedureBase.
    return fsm_ ? static_cast<ProcedureBase*>(fsm_->CurrentState()) : nullptr;
}

}  // namespace appfw
