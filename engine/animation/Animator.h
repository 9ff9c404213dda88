// State-machine player: a controller's states and transitions, driven by bool/trigger/float/int parameters.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace engine {

// Snapshot of the current state of layer 0.
struct AnimatorStateInfo {
    int fullPathHash = 0;         // hash of "<layer>.<state>"
    int shortNameHash = 0;        // hash of the state name
    float normalizedTime = 0.0f;  // loops done + fraction; keeps growing past 1 on a non-looping state
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    // True when the name is the state's name or its full path.
    bool IsName(std::string_view name) const;
};

// Runs in the animation phase: transitions are checked after time advances, a new state starts at once at 0.
// Play(…) takes effect at the next pass, sampling the requested time without advancing: a scrubber at
// speed 0.
class Animator : public Component, public AnimationPlayer {
    ENGINE_COMPONENT(Animator)
public:
    Animator() = default;
    Animator(const Animator& other);  // controller and speed; playback restarts from the default state

    // FNV-1a 32-bit of the text, as a signed int: stable across runs and platforms.
    static int StringToHash(std::string_view text);

    // Sets the controller: parameters to their defaults, the default state starts at the next pass.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool SetControllerAsset(std::string_view assetPath);
    const AnimatorController* Controller() const { return controller_.get(); }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Jumps to a state (by name, full path or either hash) on layer 0. A normalizedTime of -infinity keeps
    // the time of a state already current, else starts at 0. Unknown states and layers: logged, ignored.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = Mathf::NegativeInfinity);
    void Play(int stateHash, int layer = 0, float normalizedTime = Mathf::NegativeInfinity);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Parameters by name or name hash; unknown names and type mismatches are logged once per name.
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AdvanceAnimation(float deltaTime) override;

private:
    int FindParameter(int hash, std::string_view name, AnimatorParameterType type) const;
    void SetValue(int hash, std::string_view name, AnimatorParameterType type, float value);
    float GetValue(int hash, std::string_view name, AnimatorParameterType type) const;
    void PlayIndex(int state, int layer, float normalizedTime, std::string_view label);
    void EnterState(int state, float time);
    bool ConditionsHold(const AnimatorTransition& t) const;
    int PickTransition() const;
    float CurrentNormalizedTime() const;
    void Warn(std::string_view key, std::string message) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // parameter values in controller order
    float speed_ = 1.0f;
    int current_ = -1;
    float time_ = 0.0f;   // seconds into the current state, growing across loops
    bool fresh_ = false;  // entered or moved: the next pass samples without advancing
    ClipBinding binding_;
    uint32_t stateSerial_ = 0;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
