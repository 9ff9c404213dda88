// Clip parsing, curve sampling and the event timeline under each wrap mode.
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationAssetCache.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Frame sums of 1/60 drift by a few ulps: an event counts as reached this close before its time.
constexpr float kEventSlack = 1e-4f;
// A loop shorter than this, or more wraps than this in one frame, is not unrolled event by event.
constexpr float kMinLoopLength = 1e-4f;
constexpr int kMaxWrapsPerCall = 256;

using nlohmann::json;

std::string Where(std::string_view source, std::string_view detail) {
    std::string s = "Animation clip '";
    s += source;
    s += "': ";
    s += detail;
    return s;
}

// On failure out is left as it was, so callers can preset a default. A missing field and an
// unusable one both return false; a caller that must tell them apart checks for the key itself.
bool NumberField(const json& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_number()) return false;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

// Accepts a pair such as [0.5, true], which becomes time 0.5 and value 1. Strings go to text and
// set isText, numbers and booleans go to value. A failed key may be half filled, so the caller
// discards it.
bool ParseKey(const json& row, ClipKey& key, bool& isText) {
    if (!row.is_array() || row.size() != 2 || !row[0].is_number()) return false;
    const double t = row[0].get<double>();
    if (!std::isfinite(t)) return false;
    key.time = static_cast<float>(t);
    const json& v = row[1];
    if (v.is_boolean()) {
        key.value = v.get<bool>() ? 1.0f : 0.0f;
    } else if (v.is_number()) {
        const double d = v.get<double>();
        if (!std::isfinite(d)) return false;
        key.value = static_cast<float>(d);
    } else if (v.is_string()) {
        key.text = v.get<std::string>();
        isText = true;
    } else {
        return false;
    }
    return true;
}

// Returning false drops the whole curve, while a single bad key is logged and left out. A curve
// with an empty key list is still accepted; ClipBinding::Apply passes over it. Keys stay in file
// order here and are sorted by AddCurve.
bool ParseCurve(const json& node, std::string_view source, size_t index, ClipCurve& curve) {
    const std::string at = "curve " + std::to_string(index);
    if (!node.is_object()) {
        Log::Error(Where(source, at + " is not an object; skipped"));
        return false;
    }
    auto prop = node.find("property");
    if (prop == node.end() || !prop->is_string() || prop->get<std::string>().empty()) {
        Log::Error(Where(source, at + " has no property; skipped"));
        return false;
    }
    curve.property = prop->get<std::string>();
    if (auto p = node.find("path"); p != node.end()) {
        if (!p->is_string()) {
            Log::Error(Where(source, at + " path is not text; skipped"));
            return false;
        }
        curve.path = p->get<std::string>();
    }
    if (auto t = node.find("type"); t != node.end() && t->is_string())
        curve.componentType = t->get<std::string>();
    if (auto i = node.find("interpolation"); i != node.end()) {
        const std::string mode = i->is_string() ? i->get<std::string>() : std::string();
        if (mode == "step" || mode == "constant") {
            curve.step = true;
        } else if (mode != "linear") {
            Log::Error(Where(source, at + " has an unknown interpolation; linear used"));
        }
    }
    auto keys = node.find("keys");
    if (keys == node.end() || !keys->is_array()) {
        Log::Error(Where(source, at + " (" + curve.property + ") has no key list; skipped"));
        return false;
    }
    bool anyText = false, anyNumber = false;
    for (size_t k = 0; k < keys->size(); ++k) {
        ClipKey key;
        bool isText = false;
        if (!ParseKey((*keys)[k], key, isText)) {
            Log::Error(Where(source, at + " key " + std::to_string(k) + " is not [time, value]; skipped"));
            continue;
        }
        (isText ? anyText : anyNumber) = true;
        curve.keys.push_back(std::move(key));
    }
    // A curve is sampled either as text or as numbers, chosen by textValued, so keys of the other
    // kind would read as empty text or a default number.
    if (anyText && anyNumber) {
        Log::Error(Where(source, at + " mixes text and number keys; skipped"));
        return false;
    }
    curve.textValued = anyText;
    return true;
}

// Time and a non-empty function name are required. The string, float and int parameters are
// optional, and one of the wrong type silently keeps its default.
bool ParseEvent(const json& node, AnimationEvent& event) {
    if (!node.is_object()) return false;
    if (!NumberField(node, "time", event.time)) return false;
    auto fn = node.find("function");
    if (fn == node.end() || !fn->is_string() || fn->get<std::string>().empty()) return false;
    event.functionName = fn->get<std::string>();
    if (auto s = node.find("string"); s != node.end() && s->is_string())
        event.stringParameter = s->get<std::string>();
    NumberField(node, "float", event.floatParameter);
    if (auto i = node.find("int"); i != node.end() && i->is_number_integer()) {
        event.intParameter = static_cast<int>(i->get<int64_t>());
    }
    return true;
}

}  // namespace

// Relies on the keys being sorted by time, which AddCurve ensures. Outside the key range the first
// or last value holds.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (step) {
        // A step key reached within the slack has switched, as its events have fired.
        auto next = std::upper_bound(keys.begin(), keys.end(), time + kEventSlack,
                                     [](float t, const ClipKey& k) { return t < k.time; });
        // With step keys at 0 and 0.5, time 0.49995 is searched as 0.50005, so the key at 0.5
        // already applies. Before the first key there is nothing earlier to hold, so the first
        // value is used.
        return next == keys.begin() ? keys.front().value : (next - 1)->value;
    }
    // These two returns also protect the search below: past them the time lies strictly between
    // the first and last key, so next is neither begin nor end and both neighbours exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // First key strictly after the time; keys sharing a time resolve to the later one.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // For keys (1, 10) and (3, 20) at time 1.5 the span is 2 and the fraction 0.25, giving 12.5.
    return Mathf::LerpUnclamped(a.value, b.value, (time - a.time) / span);
}

// Text cannot be blended, so it follows the step rule with the same slack. The view points into a
// key of this curve and is valid only while the curve lives unchanged.
std::string_view ClipCurve::EvaluateText(float time) const {
    if (keys.empty()) return {};
    auto next = std::upper_bound(keys.begin(), keys.end(), time + kEventSlack,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().text;
    return (next - 1)->text;
}

// Returns null only for malformed JSON or a root that is not an object. Other faults are logged
// and the affected part is dropped or defaulted, so a partly broken asset still plays.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string_view source) {
    // The false argument turns parse exceptions off; a failure comes back as a discarded value
    // instead.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error(Where(source, "malformed JSON"));
        return nullptr;
    }
    if (!root.is_object()) {
        Log::Error(Where(source, "the asset is not a JSON object"));
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    if (auto n = root.find("name"); n != root.end() && n->is_string()) clip->name_ = n->get<std::string>();
    if (auto w = root.find("wrapMode"); w != root.end()) {
        // ParseWrapMode leaves its output alone on failure, so the clip keeps the mode it was
        // constructed with.
        if (!w->is_string() || !ParseWrapMode(w->get<std::string>(), clip->wrapMode_)) {
            Log::Error(Where(source, "unknown wrap mode; once used"));
        }
    }
    float fps = 0.0f;
    if (NumberField(root, "frameRate", fps)) clip->SetFrameRate(fps);

    if (auto curves = root.find("curves"); curves != root.end()) {
        if (!curves->is_array()) {
            Log::Error(Where(source, "curves is not a list; no curves"));
        } else {
            for (size_t i = 0; i < curves->size(); ++i) {
                ClipCurve curve;
                if (ParseCurve((*curves)[i], source, i, curve)) clip->AddCurve(std::move(curve));
            }
        }
    }
    if (auto events = root.find("events"); events != root.end()) {
        if (!events->is_array()) {
            Log::Error(Where(source, "events is not a list; no events"));
        } else {
            for (size_t i = 0; i < events->size(); ++i) {
                AnimationEvent ev;
                if (ParseEvent((*events)[i], ev)) {
                    clip->AddEvent(std::move(ev));
                } else {
                    Log::Error(Where(source,
                                     "event " + std::to_string(i) + " needs a time and a function; skipped"));
                }
            }
        }
    }

    float length = 0.0f;
    // Presence is checked apart from NumberField so that a missing length is quietly derived while
    // a bad one is logged. -1 marks both cases for the step below; an explicit 0 is kept.
    if (root.contains("length")) {
        if (!NumberField(root, "length", length) || length < 0.0f) {
            Log::Error(Where(source, "length is not a non-negative number; taken from the keys"));
            length = -1.0f;
        }
    } else {
        length = -1.0f;
    }
    if (length < 0.0f) {
        length = 0.0f;
        // AddCurve has sorted the keys, so back() is the latest. A last key at 1.2 and an event at
        // 1.5 give a length of 1.5.
        for (const ClipCurve& c : clip->curves_) {
            if (!c.keys.empty()) length = std::max(length, c.keys.back().time);
        }
        for (const AnimationEvent& e : clip->events_) length = std::max(length, e.time);
    }
    clip->length_ = length;
    for (const AnimationEvent& e : clip->events_) {
        if (e.time < 0.0f || e.time > length + kEventSlack) {
            Log::Warning(
                Where(source, "event '" + e.functionName + "' lies outside the clip and never fires"));
        }
    }
    return clip;
}

// The member pointer lets the shared loader fill in a missing name, so a nameless "walk.json"
// becomes "walk".
std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file) {
    return LoadAnimationAssetFile(file, "Animation clip", &AnimationClip::name_);
}

// The sort is stable, so keys sharing a time keep the order they were given in, and the later one
// takes over at that time. Evaluate and EvaluateText search by halves and need this order.
void AnimationClip::AddCurve(ClipCurve curve) {
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    // On/off and text curves have no values in between. Interpolated, an off key at 0 and an on
    // key at 1 would switch at 0.5 instead of at 1.
    if (curve.property == "active" || curve.property.starts_with("enabled:") || curve.textValued)
        curve.step = true;
    curves_.push_back(std::move(curve));
}

// Keeps events_ sorted by time, with events at the same time in the order they were added;
// EventsBetween reports them in this order on a forward pass.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// Maps growing play time to a time inside the clip. For length 1, play time 2.25 gives 0.25 when
// looping, and 1.25 gives 0.75 in ping-pong. Once and ClampForever hold the nearest end. The
// zero-length return keeps Repeat and PingPong from working with an empty period.
float AnimationClip::LocalTime(float playTime, WrapMode mode) const {
    if (length_ <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop: {
            if (playTime <= 0.0f) return 0.0f;
            // Agrees with the event timeline: a loop end reached within the slack has wrapped.
            const float local = Mathf::Repeat(playTime, length_);
            // With length 1, play time 0.99995 returns 0, so a loop shows its first frame in the
            // same pass that fires the events of the new round.
            return length_ - local <= kEventSlack ? 0.0f : local;
        }
        case WrapMode::PingPong:
            return playTime <= 0.0f ? 0.0f : Mathf::PingPong(playTime, length_);
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return Mathf::Clamp(playTime, 0.0f, length_);
}

// Reports events in the interval after from, up to and including to, with event times shifted
// earlier by the slack. As each pass starts where the last one ended, an event is neither lost nor
// repeated. The pointers refer to events_ and are valid until an event is added or the clip is
// destroyed.
void AnimationClip::EventsBetween(float from, float to, WrapMode mode,
                                  std::vector<const AnimationEvent*>& out) const {
    // An interval that does not move forward passes no events; this covers a zero delta and
    // reverse playback.
    if (!(to > from) || events_.empty()) return;
    const bool wraps = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length_ >= kMinLoopLength;
    if (!wraps) {
        for (const AnimationEvent& e : events_) {
            // An event at 0.5 counts from 0.4999, so a step from 0.483 to 0.49995 fires it and the
            // next step, starting at 0.49995, does not.
            const float u = e.time - kEventSlack;
            if (u > from && u <= to) out.push_back(&e);
        }
        return;
    }
    const float L = length_;
    // Counts the rounds of length L touched by the interval, starting one round early; the u >
    // from test discards what that round already fired. For L 1 and a step from 2.3 to 2.6, rounds
    // 1 and 2 are scanned, and an event at 0.5 matches only in round 2, at 2.4999.
    int first = std::max(0, static_cast<int>(std::floor((from + kEventSlack) / L)) - 1);
    int last = static_cast<int>(std::floor((to + kEventSlack) / L));
    // After a long hitch on a short loop only the latest rounds are reported. A step from 0 to 10
    // with L 0.01 ends in round 1000, so scanning begins at 744.
    if (last - first > kMaxWrapsPerCall) first = last - kMaxWrapsPerCall;
    for (int n = first; n <= last; ++n) {
        const float base = static_cast<float>(n) * L;
        // Odd rounds of a ping-pong run back towards the start. With L 1, an event at 0.25 is met
        // in round 1 at play time 1.75.
        const bool backward = mode == WrapMode::PingPong && (n % 2) == 1;
        if (!backward) {
            for (const AnimationEvent& e : events_) {
                // A ping-pong turn at 0 was already reached by the backward pass before it.
                if (mode == WrapMode::PingPong && n > 0 && e.time <= kEventSlack) continue;
                const float u = base + e.time - kEventSlack;
                if (u > from && u <= to) out.push_back(&e);
            }
        } else {
            // Walked from the last event to the first, because the backward round meets later
            // events earlier.
            for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
                if (it->time >= L - kEventSlack) continue;  // the turn at the end fired on the way out
                const float u = base + (L - it->time) - kEventSlack;
                if (u > from && u <= to) out.push_back(&*it);
            }
        }
    }
}

// Used for the first sample after a start or a seek, where there is no earlier time to measure
// from. Playing from 0, it takes events up to the slack, and EventsBetween then starts with those
// just beyond it, so none fires twice.
void AnimationClip::EventsAt(float localTime, std::vector<const AnimationEvent*>& out) const {
    for (const AnimationEvent& e : events_) {
        if (std::fabs(e.time - localTime) <= kEventSlack) out.push_back(&e);
    }
}

// Matching is case-sensitive. out is written only on success, which FromJson relies on to keep its
// default.
bool AnimationClip::ParseWrapMode(std::string_view text, WrapMode& out) {
    if (text == "once" || text == "default") {
        out = WrapMode::Once;
    } else if (text == "loop") {
        out = WrapMode::Loop;
    } else if (text == "pingPong") {
        out = WrapMode::PingPong;
    } else if (text == "clampForever") {
        out = WrapMode::ClampForever;
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
