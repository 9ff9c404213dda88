// One state of an Fsm<TOwner>: the hooks the machine calls, all on the main thread.
#pragma once

namespace appfw {

template <class TOwner>
class Fsm;

template <class TOwner>
class FsmState {
  public:
    virtual ~FsmState() = default;

  protected:
    friend class Fsm<TOwner>;

    // Once, when the machine is created.
    virtual void OnInit(Fsm<TOwner>& /*fsm*/) {}
    virtual void OnEnter(Fsm<TOwner>& /*fsm*/) {}
    // Once per machine update while this is the current state.
    virtual void OnUpdate(Fsm<TOwner>& /*fsm*/, float /*elapse*/, float /*realElapse*/) {}
    // isShutdown: the machine is being shut down rather than changing state.
    virtual void OnLeave(Fsm<TOwner>& /*fsm*/, bool /*isShutdown*/) {}
    // Once, when the machine shuts down.
    virtual void OnDestroy(Fsm<TOwner>& /*fsm*/) {}

    template <class TState>
    bool ChangeState(Fsm<TOwner>& fsm) {
        return fsm.template ChangeState<TState>();
    }
};

}  // namespace appfw
