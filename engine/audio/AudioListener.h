// Listener-wide controls of the running application's audio: one pause and one master volume.
#pragma once

namespace engine {

class AudioListener {
public:
    // True while the listener is paused or the application is paused (the two are kept apart, so
    // resuming the application does not undo a pause the game asked for).
    static bool Paused();
    static void SetPaused(bool paused);
    static float Volume();
    static void SetVolume(float volume);  // 0..1, multiplies every source
};

}  // namespace engine
