// Touches, mouse and keys of the current frame, fed by a back end or by a test script.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition;  // since the previous frame
    Vector2 pressPosition;  // where the finger went down
    TouchPhase phase = TouchPhase::Began;
};

// One frame's raw events, as recorded for replay and tests.
struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text };
    Kind kind = Kind::Down;
    int id = 0;  // finger id, or key code (engine/input/KeyCode.h)
    Vector2 position;
    std::string text;  // typed UTF-8 text (Text)
};

class Input {
public:
    // Raw events for the next frame (from the window back end or a test).
    void PushDown(int fingerId, Vector2 position);
    void PushMove(int fingerId, Vector2 position);
    void PushUp(int fingerId, Vector2 position);
    void PushCancel(int fingerId);
    void PushKeyDown(int key);
    void PushKeyUp(int key);
    // Typed UTF-8 text (the system's text input, or a test), delivered to the focused input field.
    void PushText(std::string_view utf8);

    // Turns the queued events into this frame's touches (the frame's input phase).
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;

    // Off: only the first finger counts until every finger is up.
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // Mouse view of the primary pointer.
    bool GetMouseButton() const;
    bool GetMouseButtonDown() const;
    bool GetMouseButtonUp() const;
    Vector2 MousePosition() const { return lastPointer_; }
    Vector2 LastPointerPosition() const { return lastPointer_; }

    bool GetKey(int key) const;
    bool GetKeyDown(int key) const;
    bool GetKeyUp(int key) const;
    // The text typed this frame, in order (empty when none).
    const std::string& InputString() const { return text_; }
    // Any key, button or touch went down this frame.
    bool AnyKeyDown() const { return anyDown_; }

    // Records each frame's raw events while set.
    void SetRecorder(std::function<void(int frame, const std::vector<InputEvent>&)> recorder) {
        recorder_ = std::move(recorder);
    }

    // The current application's input.
    static Input& Current();

private:
    struct Finger {
        int id;
        Vector2 position;
        Vector2 previous;
        Vector2 press;
        TouchPhase phase;
        bool endQueued;
    };
    Finger* FindFinger(int id);

    std::vector<InputEvent> queue_;
    std::vector<Finger> fingers_;  // in press order
    std::vector<Touch> touches_;
    std::vector<int> keysHeld_;
    std::vector<int> keysDown_;
    std::vector<int> keysUp_;
    std::string text_;
    std::function<void(int, const std::vector<InputEvent>&)> recorder_;
    Vector2 lastPointer_;
    int frame_ = 0;
    int primaryFinger_ = -1;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    bool multiTouch_ = false;
    bool anyDown_ = false;
};

}  // namespace engine
