// Sequence building: places children and callbacks on the sequence's timeline.
#include "engine/tween/Sequence.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Builds a sequence's timeline by turning each call into a time on it and passing that to the
// TweenManager, which keeps the records. The handle carries just an id, so the calls look the
// record up afresh and keep no pointer to it. A record's duration serves as the running end of the
// timeline: appended tweens and callbacks go there, and intervals push it outward. Without a
// manager, Create returns an empty handle, on which later calls log an error or do nothing.
Sequence Sequence::Create() {
    TweenManager* m = TweenManager::Get();
    if (!m) return Sequence{};
    return Sequence{m->Create(nullptr, 0.0, true)};
}

Sequence& Sequence::Append(Tween tween) {
    TweenManager* m = TweenManager::Find();
    TweenRecord* s = m ? m->Lookup(id_) : nullptr;
    if (!s) {
        Log::Error("Sequence: not an active sequence");
        return *this;
    }
    // Sequence adds no data to Tween, so a Sequence passed as the Tween argument loses nothing:
    // its id is all that is used.
    m->Insert(id_, s->duration, tween.Id());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenManager* m = TweenManager::Find();
    TweenRecord* s = m ? m->Lookup(id_) : nullptr;
    if (!s) {
        Log::Error("Sequence: not an active sequence");
        return *this;
    }
    // lastAppendAt is a start time, not an end, so the joined tween runs beside the previous one.
    m->Insert(id_, s->lastAppendAt, tween.Id());
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    if (TweenManager* m = TweenManager::Find()) m->Insert(id_, atTime, tween.Id());
    return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
    TweenManager* m = TweenManager::Find();
    TweenRecord* s = m ? m->Lookup(id_) : nullptr;
    // The interval is written straight into the record without a manager call, so the checks for a
    // started or non-sequence record have to be made here.
    if (!s || !s->isSequence || s->started) {
        Log::Error("Sequence: cannot append an interval (not an active sequence, or it already started)");
        return *this;
    }
    // With duration 2, an interval of 0.5 makes the next Append start at 2.5. lastAppendAt is
    // untouched, so a Join after the interval still starts with the earlier tween.
    if (std::isfinite(interval) && interval > 0.0f) s->duration += interval;
    return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
    if (TweenManager* m = TweenManager::Find()) m->Prepend(id_, interval);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenManager* m = TweenManager::Find();
    TweenRecord* s = m ? m->Lookup(id_) : nullptr;
    if (!s) {
        Log::Error("Sequence: not an active sequence");
        return *this;
    }
    m->InsertCallback(id_, s->duration, std::move(callback), false);
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (TweenManager* m = TweenManager::Find()) m->InsertCallback(id_, atTime, std::move(callback), false);
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (TweenManager* m = TweenManager::Find()) m->InsertCallback(id_, 0.0, std::move(callback), true);
    return *this;
}

// Hides the base setter, which returns Tween& and would end a chain of Sequence calls.
Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetUpdate(bool unscaledTime) {
    Tween::SetUpdate(unscaledTime);
    return *this;
}

Sequence& Sequence::SetLink(GameObject* object) {
    Tween::SetLink(object);
    return *this;
}

Sequence& Sequence::SetScope(TweenScope scope) {
    Tween::SetScope(scope);
    return *this;
}

Sequence& Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

}  // namespace engine
