// Controller asset parsing and state lookup.
#include "engine/animation/AnimatorController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationAssetCache.h"
#include "engine/animation/AnimationClipLibrary.h"
#include "engine/animation/Animator.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr std::string_view kKind = "Animator controller";

// Every asset problem below is reported through here, with the source naming the asset at fault.
void Fail(std::string_view source, std::string_view detail) {
    LogAnimationAssetError(kKind, source, detail);
}

// Leaves out untouched when the key is missing or not a usable number, so callers preset the
// default they want. Booleans are accepted as 1 or 0, which lets a bool parameter write "default":
// true.
bool Number(const json& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (it->is_boolean()) {
        out = it->get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
    out = static_cast<float>(it->get<double>());
    return true;
}

// A missing key and a value that is not a string both give an empty string, which callers treat as
// absent.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a real JSON boolean counts; 1 or "true" gives the fallback.
bool Flag(const json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Matching is case-sensitive, and out is written only on success.
bool ParseType(std::string_view text, AnimatorParameterType& out) {
    if (text == "bool")
        out = AnimatorParameterType::Bool;
    else if (text == "trigger")
        out = AnimatorParameterType::Trigger;
    else if (text == "float")
        out = AnimatorParameterType::Float;
    else if (text == "int")
        out = AnimatorParameterType::Int;
    else
        return false;
    return true;
}

bool ParseMode(std::string_view text, AnimatorConditionMode& out) {
    if (text == "if")
        out = AnimatorConditionMode::If;
    else if (text == "ifNot")
        out = AnimatorConditionMode::IfNot;
    else if (text == "greater")
        out = AnimatorConditionMode::Greater;
    else if (text == "less")
        out = AnimatorConditionMode::Less;
    else if (text == "equals")
        out = AnimatorConditionMode::Equals;
    else if (text == "notEqual")
        out = AnimatorConditionMode::NotEqual;
    else
        return false;
    return true;
}

}  // namespace

// Sections are read in dependency order: the layer name before the states, whose path hashes
// contain it, and the states before the default state and transitions, which look them up by name.
// Bad rows are skipped so the rest of the asset still loads.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view source) {
    // The final false turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail(source, root.is_discarded() ? "malformed JSON" : "the asset is not a JSON object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = Text(root, "name");
    // An absent or empty layer keeps the "Base Layer" default.
    if (std::string layer = Text(root, "layer"); !layer.empty()) controller->layerName_ = layer;

    if (auto params = root.find("parameters"); params != root.end() && params->is_array()) {
        for (const json& p : *params) {
            // Left unset here; it is used only after ParseType has succeeded and filled it in.
            AnimatorParameterType type;
            const std::string name = p.is_object() ? Text(p, "name") : std::string();
            if (name.empty() || !ParseType(Text(p, "type"), type)) {
                Fail(source, "a parameter needs a name and a type (bool, trigger, float, int); skipped");
                continue;
            }
            float value = 0.0f;
            Number(p, "default", value);
            controller->AddParameter(name, type, value);
        }
    }

    if (auto states = root.find("states"); states != root.end() && states->is_array()) {
        for (size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            const std::string name = s.is_object() ? Text(s, "name") : std::string();
            if (name.empty()) {
                Fail(source, "state " + std::to_string(i) + " has no name; skipped");
                continue;
            }
            std::shared_ptr<AnimationClip> clip;
            if (auto c = s.find("clip"); c != s.end()) {
                if (c->is_string()) {
                    // A string is an asset path for the clip library. An inline object is written
                    // back to text for the clip parser, with a source such as "player.json/Run" so
                    // that errors name the state.
                    clip = AnimationClipLibrary::Get(c->get<std::string>());
                } else if (c->is_object()) {
                    clip = AnimationClip::FromJson(c->dump(), std::string(source) + "/" + name);
                }
                if (!clip)
                    Fail(source, "state '" + name + "' has no usable clip; it plays as an empty state");
            }
            float length = 0.0f;
            Number(s, "length", length);
            // The length matters only for a state without a clip, as AddState takes the clip's own
            // otherwise. Negative lengths become 0. The returned index is used instead of i,
            // because skipped rows make the two differ: if row 0 is skipped, row 1 becomes state
            // 0.
            const int index = controller->AddState(name, clip, length < 0.0f ? 0.0f : length);
            // This reference is good only until the next AddState, which may move the vector's
            // elements.
            AnimatorStateDefinition& def = controller->states_[static_cast<size_t>(index)];
            Number(s, "speed", def.speed);
            // The fallback is the value AddState took from the clip, so an asset without "loop"
            // follows the clip.
            def.loop = Flag(s, "loop", def.loop);
        }
    }
    // Reported but not fatal: the caller still gets a controller, and an Animator holding it does
    // nothing in its pass.
    if (controller->states_.empty()) Fail(source, "no states");

    if (std::string def = Text(root, "defaultState"); !def.empty()) {
        // The name may be plain or a full path. When it is unknown, the index stays 0, the first
        // state.
        const int index = controller->FindState(def);
        if (index < 0) {
            Fail(source, "default state '" + def + "' is not a state; the first state is used");
        } else {
            controller->defaultState_ = index;
        }
    }

    if (auto list = root.find("transitions"); list != root.end() && list->is_array()) {
        for (size_t i = 0; i < list->size(); ++i) {
            const json& t = (*list)[i];
            const std::string at = "transition " + std::to_string(i);
            if (!t.is_object()) {
                Fail(source, at + " is not an object; skipped");
                continue;
            }
            AnimatorTransition tr;
            const std::string from = Text(t, "from");
            tr.from = from == "*" ? -1 : controller->FindState(from);
            tr.to = controller->FindState(Text(t, "to"));
            // -1 stands both for the any-state and for a failed lookup, so the text is checked as
            // well: "*" passes, while a missing or misspelt "from" is rejected.
            if ((from != "*" && tr.from < 0) || tr.to < 0) {
                Fail(source, at + " names an unknown state; skipped");
                continue;
            }
            tr.hasExitTime = Flag(t, "hasExitTime", false);
            // When absent, the exit time stays at 1.0, one full play of the state.
            Number(t, "exitTime", tr.exitTime);
            tr.canTransitionToSelf = Flag(t, "canTransitionToSelf", false);
            bool ok = true;
            if (auto conds = t.find("conditions"); conds != t.end() && conds->is_array()) {
                for (const json& c : *conds) {
                    AnimatorCondition cond;
                    cond.parameter = c.is_object() ? Text(c, "parameter") : std::string();
                    if (cond.parameter.empty() || !ParseMode(Text(c, "mode"), cond.mode)) {
                        // One bad condition rejects the whole transition. Dropping just that
                        // condition would leave a looser rule that could switch when it should
                        // not.
                        ok = false;
                        break;
                    }
                    // Stays 0 when absent; the "if" and "ifNot" modes do not read it.
                    Number(c, "threshold", cond.threshold);
                    tr.conditions.push_back(std::move(cond));
                }
            }
            if (!ok) {
                Fail(source, at + " has a condition without a parameter or a known mode; skipped");
                continue;
            }
            // With nothing to wait for, such a transition would be taken the first time it was
            // considered. This is checked for assets only; AddTransition stores what it is given.
            if (tr.conditions.empty() && !tr.hasExitTime) {
                Fail(source, at + " has neither a condition nor an exit time; skipped");
                continue;
            }
            controller->transitions_.push_back(std::move(tr));
        }
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file) {
    return LoadAnimationAssetFile(file, kKind, &AnimatorController::name_);
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view assetPath) {
    return AnimationAssetCache<AnimatorController>::Get(assetPath, kKind);
}

// The layer name goes into the full path hash, so it must be final before states are added.
// Without a clip the state uses emptyLength and does not loop.
int AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float emptyLength) {
    AnimatorStateDefinition def;
    // Both hashes are taken before the name is moved from; for "Idle" in "Base Layer" the first
    // covers "Base Layer.Idle".
    def.fullPathHash = Animator::StringToHash(layerName_ + "." + name);
    def.shortNameHash = Animator::StringToHash(name);
    def.name = std::move(name);
    // A copy of the clip's length at this moment, which is what normalized time is measured
    // against.
    def.length = clip ? clip->Length() : emptyLength;
    def.loop = clip && clip->IsLooping();
    def.clip = std::move(clip);
    states_.push_back(std::move(def));
    return static_cast<int>(states_.size()) - 1;
}

// The order of calls fixes the index by which an Animator finds the value. An Animator sizes its
// values when the controller is set, so parameters must be added before that.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    AnimatorParameter p;
    p.nameHash = Animator::StringToHash(name);
    p.name = std::move(name);
    p.type = type;
    // Triggers ignore the given default, so none is already set when playback starts.
    p.defaultValue = type == AnimatorParameterType::Trigger ? 0.0f : defaultValue;
    parameters_.push_back(std::move(p));
}

// Returns null for an index out of range. The pointer stays good only until another state is
// added. Editing the name through it does not update the hashes.
AnimatorStateDefinition* AnimatorController::MutableState(int index) {
    if (index < 0 || index >= static_cast<int>(states_.size())) return nullptr;
    return &states_[static_cast<size_t>(index)];
}

// Exact names are tried first, so a state whose own name contains a dot is still found. Names are
// case-sensitive, and the first of several equal ones wins.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    // A full path ("Base Layer.Idle") names the state too.
    if (name.size() > layerName_.size() + 1 && name.starts_with(layerName_) &&
        name[layerName_.size()] == '.') {
        return FindState(name.substr(layerName_.size() + 1));
    }
    return -1;
}

// Accepts either hash of a state and returns the first match in state order.
int AnimatorController::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].fullPathHash == hash || states_[i].shortNameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
