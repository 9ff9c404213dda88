// The non-template part of the state machine: variables and logging.
#include "appfw/fsm/Fsm.h"

#include "engine/core/Log.h"

namespace appfw {

// Stores and removes a state machine's named variables and passes its errors to the engine log.
// SetData writes through Slot, which creates a missing entry, whereas RemoveData reports false for
// one.
bool FsmBase::RemoveData(std::string_view name) {
    auto it = data_.find(name);
    if (it == data_.end()) return false;
    data_.erase(it);
    return true;
}

std::any& FsmBase::Slot(std::string_view name) {
    auto it = data_.find(name);
    // Inserts an empty std::any that SetData overwrites at once; lookups by string_view build a
    // std::string only here.
    if (it == data_.end()) it = data_.emplace(std::string(name), std::any{}).first;
    return it->second;
}

void FsmBase::LogWrongType(std::string_view name, std::string_view requested) const {
    engine::Log::Error("FSM '" + name_ + "' data '" + std::string(name) + "' is not of the requested type '" +
                       std::string(requested) + "'.");
}

namespace detail {
// Lets the Fsm template log without its header including the engine's log header.
void LogFsmError(const std::string& message) {
    engine::Log::Error(message);
}
}  // namespace detail

}  // namespace appfw
