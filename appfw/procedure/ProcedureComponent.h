// Owns the procedures and the state machine that runs them, starting from the entry procedure.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include "appfw/procedure/ProcedureBase.h"

#include <memory>
#include <vector>

namespace appfw {

class ProcedureComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(ProcedureComponent)
  public:
    int FrameworkUpdateOrder() const override { return FrameworkOrder::Procedure; }
    void FrameworkUpdate(float elapse, float realElapse) override { Update(elapse, realElapse); }
    void FrameworkShutdown() override { Shutdown(); }
    using engine::Behaviour::Update;
    ProcedureComponent() = default;
    ProcedureComponent(const ProcedureComponent&) = delete;
    ProcedureComponent& operator=(const ProcedureComponent&) = delete;
    ~ProcedureComponent();

    // Registers a procedure; only before Initialize.
    void AddProcedure(std::unique_ptr<ProcedureBase> procedure);
    template <class TProcedure>
    void SetEntryProcedure() {
        startEntry_ = [](ProcedureOwner& fsm) { return fsm.Start<TProcedure>(); };
    }

    // Creates the machine (OnInit of every procedure, in registration order) and enters the entry procedure.
    bool Initialize();
    // The procedure phase of the frame: updates the current procedure once.
    void Update(float elapse, float realElapse);
    // Leaves the current procedure (isShutdown true) and destroys them all.
    void Shutdown();

    // Null before Initialize.
    ProcedureOwner* Fsm() const { return fsm_.get(); }
    ProcedureBase* CurrentProcedure() const;
    float CurrentProcedureTime() const { return fsm_ ? fsm_->CurrentStateTime() : 0.0f; }

    // Lookups answer once the component is initialized.
    template <class TProcedure>
    bool HasProcedure() const {
        return fsm_ && fsm_->HasState<TProcedure>();
    }
    template <class TProcedure>
    TProcedure* GetProcedure() const {
        return fsm_ ? fsm_->GetState<TProcedure>() : nullptr;
    }

  private:
    std::vector<std::unique_ptr<FsmState<ProcedureComponent>>> pending_;
    bool (*startEntry_)(ProcedureOwner&) = nullptr;
    std::unique_ptr<ProcedureOwner> fsm_;
};

}  // namespace appfw
