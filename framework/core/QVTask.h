// A main-thread completion: pending until a framework event or callback completes it with a value or an
// error.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/routine/Routine.h"

namespace QV {

template <class T>
class QVTask {
public:
    QVTask() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->done; }
    bool IsFaulted() const { return state_->done && state_->failed; }
    // The value once completed without error (a default T before).
    const T& Result() const { return state_->value; }
    // The framework's message once faulted.
    const std::string& Error() const { return state_->error; }
    // Inside a routine: co_await task.Wait();
    engine::WaitForCondition Wait() const {
        return engine::WaitUntil([state = state_] { return state->done; });
    }

    // Only the first completion counts.
    void SetResult(T value) const {
        if (state_->done) return;
        state_->value = std::move(value);
        state_->done = true;
    }
    void SetError(std::string error) const {
        if (state_->done) return;
        state_->error = std::move(error);
        state_->failed = true;
        state_->done = true;
    }

private:
    struct State {
        T value{};
        std::string error;
        bool done = false;
        bool failed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace QV
