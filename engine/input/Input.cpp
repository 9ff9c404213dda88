// Touch tracking: a finger that goes down and up in one frame reports Began, then Ended the next frame.
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

// Collects raw finger, key and text events in a queue and turns them into one frame's state when
// BeginFrame runs. The Push calls just append, so nothing they add is visible to the getters
// before the next BeginFrame. That call ages the tracked fingers, applies the queue in order,
// picks the primary finger and then rebuilds the touches that the getters read. Fingers live on
// between frames, while touches, key edges and text are rebuilt each time.
void Input::PushDown(int fingerId, Vector2 position) {
    queue_.push_back({InputEvent::Kind::Down, fingerId, position, {}});
}
void Input::PushMove(int fingerId, Vector2 position) {
    queue_.push_back({InputEvent::Kind::Move, fingerId, position, {}});
}
void Input::PushUp(int fingerId, Vector2 position) { queue_.push_back({InputEvent::Kind::Up, fingerId, position, {}}); }
void Input::PushCancel(int fingerId) { queue_.push_back({InputEvent::Kind::Cancel, fingerId, {}, {}}); }
void Input::PushKeyDown(int key) { queue_.push_back({InputEvent::Kind::KeyDown, key, {}, {}}); }
void Input::PushKeyUp(int key) { queue_.push_back({InputEvent::Kind::KeyUp, key, {}, {}}); }
void Input::PushText(std::string_view utf8) {
    if (!utf8.empty()) queue_.push_back({InputEvent::Kind::Text, 0, {}, std::string(utf8)});
}

Input::Finger* Input::FindFinger(int id) {
    for (Finger& f : fingers_) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

void Input::BeginFrame() {
    ++frame_;
    // Runs before the queue is consumed, and frames without events are not reported.
    if (recorder_ && !queue_.empty()) recorder_(frame_, queue_);

    // Fingers that ended last frame leave now.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        // Saved before this frame's events are applied, so deltaPosition spans all of the frame's
        // moves.
        f.previous = f.position;
        // A tap queued whole for frame 5 is Began in 5, Ended in 6 and gone in 7.
        if (f.endQueued) {
            f.phase = TouchPhase::Ended;
            f.endQueued = false;
        } else {
            f.phase = TouchPhase::Stationary;
        }
    }
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    anyDown_ = false;

    for (const InputEvent& e : queue_) {
        switch (e.kind) {
            case InputEvent::Kind::Down: {
                if (Finger* f = FindFinger(e.id)) {
                    f->position = e.position;  // a repeated down is a move
                    if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
                    break;
                }
                fingers_.push_back({e.id, e.position, e.position, e.position, TouchPhase::Began, false});
                anyDown_ = true;
                break;
            }
            case InputEvent::Kind::Move: {
                Finger* f = FindFinger(e.id);
                // Moves for a finger that is unknown or already ended are dropped.
                if (!f || f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled) break;
                f->position = e.position;
                // Began is left alone, so a press that also moves in its first frame is still seen
                // as a press.
                if (f->phase == TouchPhase::Stationary) f->phase = TouchPhase::Moved;
                break;
            }
            case InputEvent::Kind::Up:
            case InputEvent::Kind::Cancel: {
                Finger* f = FindFinger(e.id);
                if (!f) break;
                if (e.kind == InputEvent::Kind::Up) f->position = e.position;
                const TouchPhase end = e.kind == InputEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                if (f->phase == TouchPhase::Began) {
                    f->endQueued = true;  // let the press be seen for one frame
                } else {
                    f->phase = end;
                }
                break;
            }
            case InputEvent::Kind::KeyDown:
                // A key already held is skipped, so key repeat does not produce a second key-down
                // edge.
                if (std::find(keysHeld_.begin(), keysHeld_.end(), e.id) == keysHeld_.end()) {
                    keysHeld_.push_back(e.id);
                    keysDown_.push_back(e.id);
                    anyDown_ = true;
                }
                break;
            case InputEvent::Kind::KeyUp:
                // A release counts only if the key was held. A key pressed and released in one
                // frame shows both edges but is not held afterwards.
                if (std::erase(keysHeld_, e.id) > 0) keysUp_.push_back(e.id);
                break;
            case InputEvent::Kind::Text:
                text_ += e.text;
                break;
        }
    }
    queue_.clear();

    // Single touch: the primary finger is the first one down while none was held.
    if (primaryFinger_ >= 0 && !FindFinger(primaryFinger_)) primaryFinger_ = -1;
    // Fingers are in press order, so a front finger in Began means no older one is held. If
    // fingers 1 and 2 are down and 1 lifts, 2 is not promoted, and a new finger 3 is not either
    // while 2 stays down.
    if (primaryFinger_ < 0 && !fingers_.empty() && fingers_.front().phase == TouchPhase::Began) {
        primaryFinger_ = fingers_.front().id;
    }

    touches_.clear();
    for (const Finger& f : fingers_) {
        // Hidden fingers are still tracked in fingers_, so they keep blocking a new primary
        // finger.
        if (!multiTouch_ && f.id != primaryFinger_) continue;
        touches_.push_back({f.id, f.position, f.position - f.previous, f.press, f.phase});
    }
    primaryDown_ = false;
    primaryUp_ = false;
    if (const Touch* t = FindTouch(primaryFinger_)) {
        lastPointer_ = t->position;
        primaryDown_ = t->phase == TouchPhase::Began;
        primaryUp_ = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    } else if (!touches_.empty()) {
        // Without a primary finger the pointer follows the newest touch; with no touches it keeps
        // its last position.
        lastPointer_ = touches_.back().position;
    }
}

// The pointer refers into touches_, so it must not be kept past the next BeginFrame.
const Touch* Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return nullptr;
    return &touches_[static_cast<size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// Already false in the frame where GetMouseButtonUp is true.
bool Input::GetMouseButton() const {
    const Touch* t = FindTouch(primaryFinger_);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown() const { return primaryDown_; }
bool Input::GetMouseButtonUp() const { return primaryUp_; }

bool Input::GetKey(int key) const { return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end(); }
bool Input::GetKeyDown(int key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}
bool Input::GetKeyUp(int key) const { return std::find(keysUp_.begin(), keysUp_.end(), key) != keysUp_.end(); }

// Requires a current application; there is no fallback object here.
Input& Input::Current() { return Application::Current()->GetInput(); }

}  // namespace engine
