// Named-clip playback: per-clip time under its wrap mode, sampling, events and the once-clip stop.
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimationClipLibrary.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Frame sums drift by a few ulps: a once clip this close to its end has reached it.
constexpr float kEndSlack = 1e-4f;
}  // namespace

// The clip must not be null. wrapMode_ is read through clip_, which works because clip_ is
// declared first and so is already set.
AnimationClipState::AnimationClipState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)), wrapMode_(clip_->GetWrapMode()) {}

// Marks the state fresh, so the next pass samples exactly this time and fires only events lying on
// it; events jumped over stay silent. It does not start the clip, and a later Play of a stopped
// clip overwrites the time.
void AnimationClipState::SetTime(float time) {
    time_ = time;
    fresh_ = true;
}

// Not wrapped to 0..1: a 2 second loop at play time 5 gives 2.5. A zero-length clip gives 0
// instead of a division by zero.
float AnimationClipState::NormalizedTime() const {
    const float length = clip_->Length();
    return length > 0.0f ? time_ / length : 0.0f;
}

void AnimationClipState::SetNormalizedTime(float normalized) {
    SetTime(normalized * clip_->Length());
}

// States are rebuilt around the same shared clips, so the copy has its own play times and empty
// bindings that resolve against its own object. Speed and wrap mode are set by hand because a new
// state starts with speed 1 and the clip's own mode.
Animation::Animation(const Animation& other)
    : Component(other), playAutomatically(other.playAutomatically), defaultClip_(other.defaultClip_) {
    for (const auto& s : other.states_) {
        auto copy = std::make_unique<AnimationClipState>(s->name_, s->clip_);
        copy->speed_ = s->speed_;
        copy->wrapMode_ = s->wrapMode_;
        states_.push_back(std::move(copy));
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Error("Animation: AddClip was given no clip");
        return;
    }
    if (name.empty()) name = clip->Name();
    auto state = std::make_unique<AnimationClipState>(name, std::move(clip));
    if (defaultClip_.empty()) defaultClip_ = name;
    // Replacing keeps the slot in states_ but drops the old state's playback, speed and wrap mode.
    // During a pass the old state moves to retired_, since AdvanceAnimation still holds a
    // reference to it.
    for (auto& existing : states_) {
        if (existing->name_ == name) {
            ++controlSerial_;
            if (advancing_) retired_.push_back(std::move(existing));
            existing = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
}

bool Animation::AddClipAsset(std::string_view assetPath, std::string name) {
    auto clip = AnimationClipLibrary::Get(assetPath);
    if (!clip) return false;
    AddClip(std::move(clip), std::move(name));
    return true;
}

// defaultClip_ keeps its name, so once the default clip is removed Play() fails until a clip of
// that name is added or another default is set.
void Animation::RemoveClip(std::string_view name) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name_ == name; });
    if (it == states_.end()) return;
    ++controlSerial_;
    if (advancing_) retired_.push_back(std::move(*it));
    states_.erase(it);
}

void Animation::SetDefaultClip(std::string_view name) {
    defaultClip_ = std::string(name);
}

AnimationClip* Animation::DefaultClip() const {
    const AnimationClipState* s = GetState(defaultClip_);
    return s ? s->clip_.get() : nullptr;
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        ReportMissing("play", "<default clip>");
        return false;
    }
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name) {
    AnimationClipState* state = GetState(name);
    if (!state) {
        ReportMissing("play", name);
        return false;
    }
    ++controlSerial_;
    for (auto& other : states_) {
        if (other.get() != state) StopState(*other);
    }
    if (!state->playing_) StartState(*state);
    return true;
}

bool Animation::Restart() {
    return Restart(defaultClip_);
}

bool Animation::Restart(std::string_view name) {
    AnimationClipState* state = GetState(name);
    if (!state) {
        ReportMissing("restart", name);
        return false;
    }
    // Clearing playing_ first is what makes Play take its start branch instead of letting the clip
    // run on.
    StopState(*state);
    return Play(name);
}

void Animation::Stop() {
    ++controlSerial_;
    for (auto& s : states_) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationClipState* s = GetState(name)) {
        ++controlSerial_;
        StopState(*s);
    }
}

void Animation::Rewind() {
    ++controlSerial_;
    for (auto& s : states_) s->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationClipState* s = GetState(name)) {
        ++controlSerial_;
        s->SetTime(0.0f);
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationClipState* s = GetState(name);
    return s && s->playing_;
}

float Animation::GetClipLength(std::string_view name) const {
    const AnimationClipState* s = GetState(name);
    if (!s) {
        ReportMissing("measure", name);
        return 0.0f;
    }
    return s->Length();
}

float Animation::ClipLength() const {
    if (defaultClip_.empty()) {
        ReportMissing("measure", "<default clip>");
        return 0.0f;
    }
    return GetClipLength(defaultClip_);
}

AnimationClipState* Animation::GetState(std::string_view name) {
    for (auto& s : states_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

const AnimationClipState* Animation::GetState(std::string_view name) const {
    return const_cast<Animation*>(this)->GetState(name);
}

void Animation::OnEnable() {
    AnimationSystem::Enlist(*this, *this);
    if (playAutomatically && !defaultClip_.empty()) Play();
}

// The states are left untouched, so IsPlaying() can stay true while disabled, and a clip carries
// on from its stored time once passes resume.
void Animation::OnDisable() {
    AnimationSystem::Withdraw(*this);
}

void Animation::OnDestroy() {
    AnimationSystem::Withdraw(*this);
}

// Advances and samples the playing states in order, gathers the events they pass and delivers them
// only after the loop, when no state is being written. Events are copied because a handler may
// drop the clip that owns them.
void Animation::AdvanceAnimation(float deltaTime) {
    std::vector<AnimationEvent> events;
    std::vector<const AnimationEvent*> passed;
    advancing_ = true;
    // Indexed because a hook run by Apply may add a clip and reallocate states_.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationClipState& s = *states_[i];
        if (!s.playing_) continue;
        const std::shared_ptr<AnimationClip> hold = s.clip_;
        const AnimationClip& clip = *hold;
        const float length = clip.Length();
        const bool ends = s.wrapMode_ == WrapMode::Once;
        const bool clamps = ends || s.wrapMode_ == WrapMode::ClampForever;
        passed.clear();
        if (s.fresh_) {
            s.fresh_ = false;
            clip.EventsAt(clip.LocalTime(s.time_, s.wrapMode_), passed);
        } else {
            const float before = s.time_;
            s.time_ += deltaTime * s.speed_;
            // With length 1, a time of 0.99995 snaps to 1, so the end is reached in this pass.
            // Taking the larger of length and before keeps a time set past the end from being
            // pulled back.
            if (clamps && s.time_ >= length - kEndSlack) s.time_ = std::max(length, before);
            if (clamps && s.time_ < 0.0f) s.time_ = 0.0f;
            clip.EventsBetween(before, s.time_, s.wrapMode_, passed);
        }
        for (const AnimationEvent* e : passed) events.push_back(*e);
        // Taken before StopState resets the time to 0, or a finished clip would write its start
        // instead of its end.
        const float sampleTime = clip.LocalTime(s.time_, s.wrapMode_);
        const bool atEnd = s.speed_ >= 0.0f ? s.time_ >= length : s.time_ <= 0.0f;
        // Stopped before the writes, so a hook already sees IsPlaying() false and a Play it makes
        // is not undone afterwards.
        if (ends && atEnd) StopState(s);
        if (!s.binding_.IsBoundTo(clip, gameObject())) s.binding_.Bind(clip, gameObject());
        // Writes run enable hooks; one that plays, stops or swaps clips here ends this pass.
        const uint32_t serial = controlSerial_;
        s.binding_.Apply(sampleTime);
        if (controlSerial_ != serial) {
            events.clear();
            break;
        }
    }
    advancing_ = false;
    retired_.clear();
    if (events.empty()) return;
    // Handlers may play, stop or destroy: a new play/stop call drops the events still queued.
    const uint32_t serial = controlSerial_;
    Handle<Component> self(this);
    for (const AnimationEvent& e : events) {
        // The handle is tested first because controlSerial_ is a member of the component a handler
        // may have destroyed.
        if (!self || controlSerial_ != serial) break;
        AnimationEventReceiver::Deliver(gameObject(), e);
    }
}

// Reverse play begins at the end: speed -1 on a 2 second clip starts at 2 and runs down to 0.
void Animation::StartState(AnimationClipState& state) {
    state.playing_ = true;
    state.time_ = state.speed_ < 0.0f ? state.Length() : 0.0f;
    state.fresh_ = true;
}

void Animation::StopState(AnimationClipState& state) {
    state.playing_ = false;
    state.time_ = 0.0f;
    state.fresh_ = false;
}

void Animation::ReportMissing(std::string_view what, std::string_view name) const {
    std::string message = "Animation on '";
    message += HasOwner() ? gameObject().Name() : std::string("?");
    message += "': cannot ";
    message += what;
    message += " '";
    message += name;
    message += "': no such clip";
    Log::Warning(message);
}

}  // namespace engine
