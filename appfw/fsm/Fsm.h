// A finite state machine over an owner, with named typed variables shared by its states.
#pragma once

#include "appfw/fsm/FsmState.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace appfw {

// Variable kinds an FSM keeps: int, bool, float, string, and object pointers (read back with the stored
// type).
template <class T>
inline constexpr bool kIsFsmDataType = std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                                       std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                                       (std::is_pointer_v<T> &&
                                        !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>);

// The owner-independent part of a machine: its name and its variables.
class FsmBase {
  public:
    explicit FsmBase(std::string name) : name_(std::move(name)) {}
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return name_; }

    bool HasData(std::string_view name) const { return data_.find(name) != data_.end(); }
    bool RemoveData(std::string_view name);

    template <class T>
    void SetData(std::string_view name, T value) {
        static_assert(kIsFsmDataType<T>, "FSM variables are int, bool, float, std::string or a pointer");
        Slot(name) = std::move(value);
    }
    void SetData(std::string_view name, const char* value) { Slot(name) = std::string(value ? value : ""); }

    // The stored value, or fallback when missing; a value of another type is logged and yields fallback.
    template <class T>
    T GetData(std::string_view name, T fallback = T{}) const {
        static_assert(kIsFsmDataType<T>, "FSM variables are int, bool, float, std::string or a pointer");
        auto it = data_.find(name);
        if (it == data_.end()) return fallback;
        if (const T* value = std::any_cast<T>(&it->second)) return *value;
        LogWrongType(name, typeid(T).name());
        return fallback;
    }

  protected:
    void ClearData() { data_.clear(); }

  private:
    std::any& Slot(std::string_view name);
    void LogWrongType(std::string_view name, std::string_view requested) const;

    std::string name_;
    std::map<std::string, std::any, std::less<>> data_;
};

// States are told apart by their exact type. A state change runs the old OnLeave then the new OnEnter before
// ChangeState returns; it may be requested from OnEnter or OnUpdate, and the left state is not updated again.
template <class TOwner>
class Fsm final : public FsmBase {
  public:
    using State = FsmState<TOwner>;

    // Runs every state's OnInit in the given order; null and duplicate-type states are logged and dropped.
    Fsm(std::string name, TOwner& owner, std::vector<std::unique_ptr<State>> states)
        : FsmBase(std::move(name)), owner_(owner) {
        for (auto& state : states) {
            if (!state) {
                LogError("FSM '" + Name() + "' got an invalid state.");
                continue;
            }
            if (Find(typeid(*state)) != nullptr) {
                LogError("FSM '" + Name() + "' already has a state of this type.");
                continue;
            }
            states_.push_back(std::move(state));
        }
        for (auto& state : states_) state->OnInit(*this);
    }
    ~Fsm() override { Shutdown(); }

    TOwner& Owner() const { return owner_; }
    int StateCount() const { return static_cast<int>(states_.size()); }
    bool IsRunning() const { return current_ != nullptr; }
    bool IsDestroyed() const { return destroyed_; }
    State* CurrentState() const { return current_; }
    // Scaled seconds since the current state was entered.
    float CurrentStateTime() const { return currentStateTime_; }

    template <class TState>
    bool HasState() const {
        return GetState<TState>() != nullptr;
    }
    template <class TState>
    TState* GetState() const {
        return static_cast<TState*>(Find(typeid(TState)));
    }
    // Every state in creation order.
    std::vector<State*> GetAllStates() const {
        std::vector<State*> all;
        if (destroyed_) return all;
        for (const auto& state : states_) all.push_back(state.get());
        return all;
    }

    template <class TState>
    bool Start() {
        if (destroyed_ || current_ != nullptr) {
            LogError("FSM '" + Name() + "' is running or destroyed, can not start.");
            return false;
        }
        State* state = Find(typeid(TState));
        if (state == nullptr) {
            LogError("FSM '" + Name() + "' can not start a state it does not have.");
            return false;
        }
        current_ = state;
        currentStateTime_ = 0.0f;
        current_->OnEnter(*this);
        return true;
    }

    template <class TState>
    bool ChangeState() {
        if (current_ == nullptr) {
            LogError("FSM '" + Name() + "' is not running, can not change state.");
            return false;
        }
        if (leaving_) {
            LogError("FSM '" + Name() + "' can not change state while a state is leaving.");
            return false;
        }
        State* next = Find(typeid(TState));
        if (next == nullptr) {
            LogError("FSM '" + Name() + "' can not change to a state it does not have.");
            return false;
        }
        leaving_ = true;
        current_->OnLeave(*this, false);
        leaving_ = false;
        currentStateTime_ = 0.0f;
        current_ = next;
        current_->OnEnter(*this);
        return true;
    }

    void Update(float elapse, float realElapse) {
        if (current_ == nullptr) return;
        currentStateTime_ += elapse;
        current_->OnUpdate(*this, elapse, realElapse);
    }

    // Leaves the current state (isShutdown true) and destroys every state; the machine cannot run again.
    void Shutdown() {
        if (destroyed_) return;
        destroyed_ = true;
        if (current_ != nullptr) {
            State* leaving = current_;
            current_ = nullptr;
            leaving->OnLeave(*this, true);
        }
        for (auto& state : states_) state->OnDestroy(*this);
        currentStateTime_ = 0.0f;
        ClearData();
        // The states stay allocated until the machine goes: Shutdown may be called from inside a hook.
    }

  private:
    State* Find(const std::type_info& type) const {
        if (destroyed_) return nullptr;
        for (const auto& state : states_) {
            if (typeid(*state) == type) return state.get();
        }
        return nullptr;
    }
    static void LogError(const std::string& message);

    TOwner& owner_;
    std::vector<std::unique_ptr<State>> states_;
    State* current_ = nullptr;
    float currentStateTime_ = 0.0f;
    bool leaving_ = false;
    bool destroyed_ = false;
};

namespace detail {
void LogFsmError(const std::string& message);
}  // namespace detail

template <class TOwner>
void Fsm<TOwner>::LogError(const std::string& message) {
    detail::LogFsmError(message);
}

}  // namespace appfw
