// A keyframed clip asset: curves over properties of an object tree, events, a length and a wrap mode.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Clip asset format (JSON object; every field optional):
// {
//   "name": "countdown",            // defaults to the file name without extension (or "")
//   "length": 1.5,                  // seconds; defaults to the last key or event time; never negative
//   "frameRate": 30,                // informational sample rate, default 60
//   "wrapMode": "once",             // "once" | "loop" | "pingPong" | "clampForever"
//   "curves": [
//     { "path": "Arm/Fist",         // child path relative to the animated object; "" = the object itself
//       "property": "position.x",   // see below
//       "type": "SpriteRenderer",   // optional: which component's binding; default the first that has one
//       "interpolation": "linear",  // "linear" (default) or "step"
//       "keys": [[0, 0.0], [0.5, 2.0]] }   // [time, value]; value is a number, a bool or (sprite) a string
//   ],
//   "events": [ { "time": 0.5, "function": "OnHit", "string": "left", "float": 1.0, "int": 2 } ]
// }
// Properties: "position.x/y/z" (local), "rotation.z" or "euler.x/y/z" (local euler degrees), "scale.x/y/z",
// "active" (the target object's own active flag), "enabled:<ComponentType>" (a component's enabled flag),
// and whatever component bindings are registered in AnimationBindings ("color.r", "sprite", "size.x", ...).
// "active", "enabled:" and text-valued curves always step.

enum class WrapMode { Once, Loop, PingPong, ClampForever };

// Parameters handed to the receiver of an event.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct ClipKey {
    float time = 0.0f;
    float value = 0.0f;
    std::string text;  // set for text-valued keys (sprite names)
};

struct ClipCurve {
    std::string path;
    std::string property;
    std::string componentType;  // empty = first component with a binding for the property
    bool step = false;
    bool textValued = false;
    std::vector<ClipKey> keys;  // sorted by time

    // Linear or step value at a time, held at the first/last key outside the key range; 0 with no keys.
    // Step and text keys count as reached 0.1 ms early, as events do: frame-sum drift cannot skip one.
    float Evaluate(float time) const;
    // Text of the last key at or before the time (the first key before it); "" with no keys.
    std::string_view EvaluateText(float time) const;
};

class AnimationClip {
public:
    // Parses clip JSON; malformed text or a non-object is logged (with `source`) and yields null. Bad curves,
    // keys or events are logged and skipped.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, std::string_view source = "clip");
    static std::shared_ptr<AnimationClip> LoadFile(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    float Length() const { return length_; }
    void SetLength(float length) { length_ = length < 0.0f ? 0.0f : length; }
    float FrameRate() const { return frameRate_; }
    void SetFrameRate(float fps) { frameRate_ = fps > 0.0f ? fps : frameRate_; }
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool IsLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

    const std::vector<ClipCurve>& Curves() const { return curves_; }
    void AddCurve(ClipCurve curve);
    const std::vector<AnimationEvent>& Events() const { return events_; }
    void AddEvent(AnimationEvent event);  // kept in time order

    // Clip-local time for a play time under the wrap mode (once and clamp hold the end).
    float LocalTime(float playTime) const { return LocalTime(playTime, wrapMode_); }
    float LocalTime(float playTime, WrapMode mode) const;
    // Events passed when play time moves forward from `from` (exclusive) to `to` (inclusive), in the order
    // they are passed; a loop end fires its end-time events before the next loop's start-time events.
    void EventsBetween(float from, float to, WrapMode mode, std::vector<const AnimationEvent*>& out) const;
    // Events sitting exactly at a clip-local time (the first sample of a fresh start).
    void EventsAt(float localTime, std::vector<const AnimationEvent*>& out) const;

    static bool ParseWrapMode(std::string_view text, WrapMode& out);

private:
    std::string name_;
    float length_ = 0.0f;
    float frameRate_ = 60.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
