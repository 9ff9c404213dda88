// Game-level headless harness: the framework booted over the project's assets in one call, frames at exactly
// 1/60 s as fast as the machine goes, scripted touches (screen pixels, world points or widgets found by path,
// per finger) and readers for the open forms, the notifications pushed, the sounds played and the draw list.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"

namespace appfw {
class UIComponent;
class UIFormLogic;
}  // namespace appfw
namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace testsupport {

// One open form: serial id, asset path, group, logic and the user data it was opened with.
struct OpenForm {
    int serialId = 0;
    std::string assetName;
    std::string group;
    appfw::UIFormLogic* logic = nullptr;
    std::any userData;
};

// One notification push (queued or immediate): channel, message and value.
struct Notification {
    int channel = 0;
    std::string message;
    std::any value;
};

// One harness at a time: the framework's registry is process-wide.
class GameHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    struct Options {
        uint32_t seed = 12345;                      // seed of the shared random source
        std::string assetRoot = QV_TEST_ASSET_DIR;  // the project's assets
        bool render = true;                         // false: no draw list is built (faster)
    };

    GameHarness();                          // ResetProcessState, then boots with the default options
    explicit GameHarness(Options options);  // ResetProcessState, then boots with these options
    ~GameHarness();                         // destroys every object, then ResetProcessState
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Puts back all process-wide state: singletons, registry slots, serial ids, caches, layers, random.
    static void ResetProcessState();

    engine::Application& App() { return *app_; }
    engine::GameObject* Root() const { return root_; }  // the framework root "Builtin"; null if boot failed
    appfw::UIComponent& UI() const;                     // the framework's UI module
    const std::string& AssetRoot() const { return options_.assetRoot; }

    // --- time ---
    void Frame();                 // one 1/60 s frame
    void Frames(int count);       // that many frames
    void Seconds(float seconds);  // whole frames covering this time
    // Frames until `done` holds; false when maxFrames run out.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 600);
    // The same with 1 ms of wall time a frame, for loopback servers; false after 10 s.
    bool FramesUntilServer(const std::function<bool()>& done);

    // --- pixel and world touches (screen pixels: origin bottom-left, y up; take effect next frame) ---
    void Down(int finger, engine::Vector2 screen);
    void Move(int finger, engine::Vector2 screen);
    void Up(int finger, engine::Vector2 screen);
    void Tap(engine::Vector2 screen, int finger = 0);  // down, frame, up, frame
    // A world point on screen through the camera (default: the main camera).
    engine::Vector2 WorldToScreen(engine::Vector3 world, const engine::Camera* camera = nullptr) const;
    void DownWorld(int finger, engine::Vector3 world);  // through the main camera
    void MoveWorld(int finger, engine::Vector3 world);
    void UpWorld(int finger, engine::Vector3 world);

    // --- keys and typed text (key codes of engine/input/KeyCode.h) ---
    void Key(int key);                 // key down, frame, key up, frame
    void Type(std::string_view utf8);  // typed text for the focused input field, then a frame

    // --- widgets by path: "Form/Child/Path" (an open form's asset file name first) or a scene path ---
    engine::RectTransform* FindRect(std::string_view path) const;  // null (and a test failure) when missing
    engine::Vector2 ScreenCentre(const engine::RectTransform& rect) const;  // the rect's centre on screen
    void Press(std::string_view path, int finger = 0);                      // finger down at the centre
    void Hold(std::string_view path, int frames, int finger = 0);           // press, then frames
    void Release(std::string_view path, int finger = 0);                    // finger up at the centre
    void Click(std::string_view path, int finger = 0);                      // press, frame, release, frame
    // Press at the centre, move by `offset` pixels in even steps over `frames` frames, release, frame.
    void Drag(std::string_view path, engine::Vector2 offset, int frames = 10, int finger = 0);

    // --- readers ---
    std::vector<OpenForm> OpenForms() const;  // every open form, groups in order
    // An open form by its asset's file name ("TestForm"); null when none is open.
    const OpenForm* FindForm(std::string_view assetFileName) const;
    const std::vector<Notification>& Notifications() const { return notifications_; }
    void ClearNotifications() { notifications_.clear(); }
    std::vector<std::string> SoundsPlayed() const;       // clip names started, in order
    engine::RecordingAudioBackend* AudioRecord() const;  // every voice change, when headless audio records
    const engine::DrawList& Draws() const;               // the last frame's draw list
    void SetRendering(bool on);                          // off: no draw list (the scene still runs)

private:
    Options options_;
    std::unique_ptr<engine::Application> app_;
    engine::GameObject* root_ = nullptr;
    std::vector<Notification> notifications_;
    mutable std::vector<OpenForm> formCache_;
};

}  // namespace testsupport
