// The state record of the small state machines of computer players: a number and three optional hooks.
#pragma once

#include <functional>
#include <utility>

namespace QV::Main {

class MiniFsm_Russian {
public:
    using Hook = std::function<void()>;

    MiniFsm_Russian(int fsmID, Hook enter, Hook update, Hook exit)
        : FsmID(fsmID), Enter(std::move(enter)), Update(std::move(update)), Exit(std::move(exit)) {}

    // The users' switch rule: to the current state does nothing; otherwise the current Exit, then the
    // target's Enter, and the target becomes current.
    static void Switch(MiniFsm_Russian*& current, MiniFsm_Russian* target) {
        if (target == current) return;
        if (current != nullptr && current->Exit) current->Exit();
        if (target != nullptr && target->Enter) target->Enter();
        current = target;
    }

    int FsmID;
    Hook Enter;
    Hook Update;
    Hook Exit;
};

}  // namespace QV::Main
