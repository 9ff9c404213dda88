// Animator controller asset: parameters, states (a clip or an empty timed state) and conditional transitions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// Controller asset format (JSON object):
// clang-format off
// {
//   "name": "player",
//   "layer": "Base Layer",        // layer name, the prefix of full state paths ("Base Layer.Idle")
//   "parameters": [ { "name": "jump", "type": "trigger" },   // "bool" | "trigger" | "float" | "int"
//                   { "name": "speed", "type": "float", "default": 1.5 } ],
//   "defaultState": "Idle",       // default: the first state
//   "states": [
//     { "name": "Idle", "clip": "Animations/idle.json" },   // clip: an asset path or an inline clip
//     { "name": "Wait", "length": 2.0, "loop": false },     // empty state: a length and nothing else
//     { "name": "Run", "clip": { ... }, "speed": 2.0 } ],   // "loop" defaults to the clip's wrap mode
//   "transitions": [
//     { "from": "Idle", "to": "Jump",                       // "from": "*" is the any-state
//       "conditions": [ { "parameter": "jump", "mode": "if" } ],
//                     // "if" | "ifNot" | "greater" | "less" | "equals" | "notEqual", with "threshold"
//       "hasExitTime": false, "exitTime": 1.0,
//       "canTransitionToSelf": false } ]                    // any-state transitions only
// }
// clang-format on
// Transitions switch at once (no cross-fade); a transition needs a condition or an exit time.

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and ints stored as numbers
    int nameHash = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorStateDefinition {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // null for an empty state
    float length = 0.0f;                  // the clip's length, or the empty state's own
    float speed = 1.0f;
    bool loop = false;
    int fullPathHash = 0;
    int shortNameHash = 0;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 = any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    AnimatorController() = default;
    // Parses controller JSON; malformed text is logged and yields null, bad rows are logged and skipped.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text,
                                                        std::string_view source = "controller");
    static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file);
    // By asset path under Paths::AssetRoot(), cached; failures are logged and not cached.
    static std::shared_ptr<AnimatorController> Load(std::string_view assetPath);

    const std::string& Name() const { return name_; }
    const std::string& LayerName() const { return layerName_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorStateDefinition>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    int DefaultState() const { return defaultState_; }

    // Building by code (tests, generated controllers). AddState returns the state index.
    int AddState(std::string name, std::shared_ptr<AnimationClip> clip, float emptyLength = 0.0f);
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
    void SetDefaultState(int index) { defaultState_ = index; }
    AnimatorStateDefinition* MutableState(int index);

    // Index of the state by name, full path hash or short name hash; -1 when none.
    int FindState(std::string_view name) const;
    int FindStateByHash(int hash) const;

private:
    std::string name_;
    std::string layerName_ = "Base Layer";
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorStateDefinition> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
