// State-machine playback: parameter conditions, exit times, triggers consumed by the transition that uses
// them.
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Handle.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The state's loop flag decides the wrap, not the clip's own setting, because the asset can
// override "loop" per state. Event collection and sampling both go through here, so they agree on
// where a loop ends.
WrapMode StateWrap(const AnimatorStateDefinition& s) {
    return s.loop ? WrapMode::Loop : WrapMode::Once;
}

const char* TypeLabel(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enum; it keeps the function returning a printable
    // string.
    return "?";
}

}  // namespace

// Compares hashes, not text: in layer "Base Layer", both "Idle" and "Base Layer.Idle" match the
// state Idle.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// Playback fields keep their initial values, so the copy has no current state, an empty warning
// list and no live parameter values from the source. The values are refilled from the controller's
// defaults because values_ must have one entry per controller parameter.
Animator::Animator(const Animator& other)
    : Component(other), AnimationPlayer(other), controller_(other.controller_), speed_(other.speed_) {
    if (controller_) {
        for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
    }
}

int Animator::StringToHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII text from sign-extending into the XOR, which would
    // make the hash depend on the platform's char type. The multiplication wraps modulo 2^32 by
    // design.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Replaces everything tied to the old controller, since state and parameter indices mean nothing
// in another one. Setting the same controller again also restarts playback and resets its
// parameters.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    if (controller_) {
        for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
    }
    // -1 means no state entered yet; the next AdvanceAnimation enters the default state.
    current_ = -1;
    time_ = 0.0f;
    fresh_ = false;
    binding_.Reset();
    // Changing the serial tells an AdvanceAnimation that is still delivering events to drop the
    // rest.
    ++stateSerial_;
}

bool Animator::SetControllerAsset(std::string_view assetPath) {
    auto controller = AnimatorController::Load(assetPath);
    // On a failed load the present controller, its state and its parameters stay as they were.
    if (!controller) return false;
    SetController(std::move(controller));
    return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Without a controller the index is -1, but PlayIndex checks the controller first, so the
    // warning names the real cause.
    const int index = controller_ ? controller_->FindState(stateName) : -1;
    PlayIndex(index, layer, normalizedTime, stateName);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int index = controller_ ? controller_->FindStateByHash(stateHash) : -1;
    // The temporary label string lives until the call returns, long enough for the string_view
    // parameter.
    PlayIndex(index, layer, normalizedTime, "#" + FormatInt(stateHash));
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer == 0 && controller_ && controller_->FindStateByHash(stateHash) >= 0;
}

// Common end of both Play overloads. It only records the new state and time; sampling waits for
// the next AdvanceAnimation.
void Animator::PlayIndex(int state, int layer, float normalizedTime, std::string_view label) {
    if (layer != 0) {
        Warn("layer", "only layer 0 exists");
        return;
    }
    if (!controller_) {
        Warn("controller", "it has no controller");
        return;
    }
    if (state < 0) {
        // Logged on each call, unlike the problems above, which go through Warn and appear once.
        Log::Warning("Animator on '" + (HasOwner() ? gameObject().Name() : std::string("?")) +
                     "': no state '" + std::string(label) + "'");
        return;
    }
    const float length = controller_->States()[static_cast<size_t>(state)].length;
    // Any infinity or NaN counts as "no time given". Replaying the current state this way changes
    // nothing, so calling Play every frame does not restart it.
    if (std::isinf(normalizedTime) || std::isnan(normalizedTime)) {
        if (state == current_) return;
        EnterState(state, 0.0f);
        return;
    }
    // Normalized time becomes seconds: 0.5 in a state of length 2 starts at 1.0 s. A state of
    // length 0 starts at 0.
    EnterState(state, normalizedTime * length);
}

// Every state change passes through here, so the serial also moves when the same state is
// re-entered. The binding is kept in that case, since the clip is the same.
void Animator::EnterState(int state, float time) {
    if (state != current_) binding_.Reset();
    current_ = state;
    time_ = time;
    fresh_ = true;
    ++stateSerial_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0) {
        Warn("layer", "only layer 0 exists");
        return info;
    }
    if (!controller_ || controller_->States().empty()) return info;
    // Before the first pass the default state is reported at time 0, as if already entered, so
    // callers need not handle a missing state.
    const int index = current_ >= 0 ? current_ : controller_->DefaultState();
    const AnimatorStateDefinition& s = controller_->States()[static_cast<size_t>(index)];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    info.normalizedTime = current_ >= 0 ? CurrentNormalizedTime() : 0.0f;
    return info;
}

// Needs a controller and a current state. A zero-length state cannot be divided by its length, so
// it reads 0 while fresh and 1 afterwards. AdvanceAnimation clears the fresh flag before picking
// transitions, so an exit time of 1.0 is met in the pass that first samples such a state.
float Animator::CurrentNormalizedTime() const {
    const float length = controller_->States()[static_cast<size_t>(current_)].length;
    return length > 0.0f ? time_ / length : (fresh_ ? 0.0f : 1.0f);
}

// The typed accessors below all reduce to SetValue or GetValue: every parameter is one float, with
// true and a set trigger stored as 1. The hash overloads pass an empty name, which makes warnings
// show "#" and the hash instead.
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(StringToHash(name), name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetBool(int hash, bool value) {
    SetValue(hash, {}, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return GetValue(StringToHash(name), name, AnimatorParameterType::Bool) != 0.0f;
}
bool Animator::GetBool(int hash) const {
    return GetValue(hash, {}, AnimatorParameterType::Bool) != 0.0f;
}
// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it;
// passing frames do not clear it.
void Animator::SetTrigger(std::string_view name) {
    SetValue(StringToHash(name), name, AnimatorParameterType::Trigger, 1.0f);
}
void Animator::SetTrigger(int hash) {
    SetValue(hash, {}, AnimatorParameterType::Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(StringToHash(name), name, AnimatorParameterType::Trigger, 0.0f);
}
void Animator::ResetTrigger(int hash) {
    SetValue(hash, {}, AnimatorParameterType::Trigger, 0.0f);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetValue(StringToHash(name), name, AnimatorParameterType::Float, value);
}
void Animator::SetFloat(int hash, float value) {
    SetValue(hash, {}, AnimatorParameterType::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return GetValue(StringToHash(name), name, AnimatorParameterType::Float);
}
float Animator::GetFloat(int hash) const {
    return GetValue(hash, {}, AnimatorParameterType::Float);
}
void Animator::SetInteger(std::string_view name, int value) {
    // Ints share the float storage, which holds whole numbers exactly up to 16777216 in magnitude.
    SetValue(StringToHash(name), name, AnimatorParameterType::Int, static_cast<float>(value));
}
void Animator::SetInteger(int hash, int value) {
    SetValue(hash, {}, AnimatorParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(GetValue(StringToHash(name), name, AnimatorParameterType::Int));
}
int Animator::GetInteger(int hash) const {
    return static_cast<int>(GetValue(hash, {}, AnimatorParameterType::Int));
}

// Looks up by hash and then insists on the type, so GetBool on a trigger warns and yields no
// index. The result indexes both the controller's parameters and values_.
int Animator::FindParameter(int hash, std::string_view name, AnimatorParameterType type) const {
    const std::string label = name.empty() ? "#" + FormatInt(hash) : std::string(name);
    if (!controller_) {
        Warn("controller", "it has no controller");
        return -1;
    }
    const auto& params = controller_->Parameters();
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].nameHash != hash) continue;
        if (params[i].type != type) {
            Warn("type:" + label, "parameter '" + label + "' is a " + TypeLabel(params[i].type) + ", not a " +
                                      TypeLabel(type));
            return -1;
        }
        return static_cast<int>(i);
    }
    Warn("missing:" + label, "no parameter '" + label + "'");
    return -1;
}

void Animator::SetValue(int hash, std::string_view name, AnimatorParameterType type, float value) {
    const int index = FindParameter(hash, name, type);
    // A failed lookup has already been warned about, so the write is simply dropped.
    if (index >= 0) values_[static_cast<size_t>(index)] = value;
}

float Animator::GetValue(int hash, std::string_view name, AnimatorParameterType type) const {
    const int index = FindParameter(hash, name, type);
    // An unknown or mistyped parameter reads as 0, which the callers turn into false or zero.
    return index >= 0 ? values_[static_cast<size_t>(index)] : 0.0f;
}

// All conditions must hold, and an empty list holds, which is how a transition with only an exit
// time passes. Types are not checked here: each mode compares the stored number.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    const auto& params = controller_->Parameters();
    for (const AnimatorCondition& c : t.conditions) {
        int index = -1;
        for (size_t i = 0; i < params.size(); ++i) {
            if (params[i].name == c.parameter) index = static_cast<int>(i);
        }
        if (index < 0) {
            // Shares its key with FindParameter, so an unknown name is reported once whichever of
            // the two meets it first.
            Warn("missing:" + c.parameter, "a transition tests the unknown parameter '" + c.parameter + "'");
            return false;
        }
        const float v = values_[static_cast<size_t>(index)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Exact comparison, suited to ints and other values that are set rather than
                // accumulated.
                holds = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Returns an index into the controller's transitions, or -1 to stay. It changes nothing; the
// caller consumes triggers and enters the state.
int Animator::PickTransition() const {
    const auto& list = controller_->Transitions();
    const float normalized = CurrentNormalizedTime();
    // Any-state transitions win over the current state's own, each in asset order.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < list.size(); ++i) {
            const AnimatorTransition& t = list[i];
            if (pass == 0 ? t.from != -1 : t.from != current_) continue;
            // Without this test an any-state transition on a bool that stays true would restart
            // its target state each pass.
            if (pass == 0 && t.to == current_ && !t.canTransitionToSelf) continue;
            // Time is not wrapped, so an exit time of 1.5 in a state of length 2 is reached at 3.0
            // s, on looping states too.
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (ConditionsHold(t)) return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::OnEnable() {
    // Passed twice on purpose: once as the component and once as the player to advance.
    AnimationSystem::Enlist(*this, *this);
}

void Animator::OnDisable() {
    AnimationSystem::Withdraw(*this);
}

void Animator::OnDestroy() {
    AnimationSystem::Withdraw(*this);
}

// One pass runs in a fixed order: advance time and collect events, take at most one transition,
// write the pose, then deliver events. Handlers therefore see the pose and state of this frame.
void Animator::AdvanceAnimation(float deltaTime) {
    if (!controller_ || controller_->States().empty()) return;
    // Writes run enable hooks that may swap the controller: keep this one alive for the pass.
    const std::shared_ptr<const AnimatorController> hold = controller_;
    const auto& states = hold->States();
    if (current_ < 0) EnterState(controller_->DefaultState(), 0.0f);

    std::vector<AnimationEvent> events;
    std::vector<const AnimationEvent*> passed;
    {
        const AnimatorStateDefinition& s = states[static_cast<size_t>(current_)];
        if (fresh_) {
            fresh_ = false;
            // Events at time 0 fire on entry only; a Play to a later time samples there without
            // firing any.
            if (s.clip && time_ == 0.0f) s.clip->EventsAt(0.0f, passed);
        } else {
            const float before = time_;
            // Both speeds multiply: a 0.1 s step at animator speed 2 and state speed 1.5 moves 0.3
            // s.
            time_ += deltaTime * speed_ * s.speed;
            // Backward playback stops at the start of a non-looping state. There is no upper
            // limit, so exit times past 1 can still be reached.
            if (!s.loop && time_ < 0.0f) time_ = 0.0f;
            if (s.clip) s.clip->EventsBetween(before, time_, StateWrap(s), passed);
        }
        // Copied by value, as passed is reused for the next state and handlers run later.
        for (const AnimationEvent* e : passed) events.push_back(*e);
    }

    const int picked = PickTransition();
    if (picked >= 0) {
        const AnimatorTransition& t = controller_->Transitions()[static_cast<size_t>(picked)];
        // The transition consumes the triggers it tested.
        const auto& params = controller_->Parameters();
        for (const AnimatorCondition& c : t.conditions) {
            for (size_t i = 0; i < params.size(); ++i) {
                // Only triggers are cleared; bools and numbers keep their values after the
                // transition.
                if (params[i].name == c.parameter && params[i].type == AnimatorParameterType::Trigger) {
                    values_[i] = 0.0f;
                }
            }
        }
        // The new state starts at 0, and time left over from the old one is not carried across.
        EnterState(t.to, 0.0f);
        // The start events are collected just below, so a flag left set would fire them again next
        // pass and hold the state at 0 for an extra frame.
        fresh_ = false;
        passed.clear();
        const AnimatorStateDefinition& next = states[static_cast<size_t>(current_)];
        if (next.clip) next.clip->EventsAt(0.0f, passed);
        // Events of the state being left stay ahead of those of the state entered.
        for (const AnimationEvent* e : passed) events.push_back(*e);
    }

    const AnimatorStateDefinition& s = states[static_cast<size_t>(current_)];
    if (s.clip) {
        // Binding is redone only when the clip or its object differs from the last one bound.
        if (!binding_.IsBoundTo(*s.clip, gameObject())) binding_.Bind(*s.clip, gameObject());
        binding_.Apply(s.clip->LocalTime(time_, StateWrap(s)));
    }

    if (events.empty()) return;
    // A handler that plays another state or swaps the controller drops the events still queued.
    const uint32_t serial = stateSerial_;
    // A handler may destroy this animator, so the handle is tested before any member is read in
    // the loop.
    Handle<Component> self(this);
    for (const AnimationEvent& e : events) {
        if (!self || stateSerial_ != serial) break;
        AnimationEventReceiver::Deliver(gameObject(), e);
    }
}

// Each key is logged once in this animator's lifetime, and swapping the controller does not reset
// that. The set is mutable so that const getters can warn too.
void Animator::Warn(std::string_view key, std::string message) const {
    if (!warned_.insert(std::string(key)).second) return;
    Log::Warning("Animator on '" + (HasOwner() ? gameObject().Name() : std::string("?")) + "': " + message);
}

}  // namespace engine
