// Forwards to the current application's audio system.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"

namespace engine {

// Passes listener calls to the audio system of the current application; with no current
// application, reads report unpaused and full volume, and writes are dropped.
bool AudioListener::Paused() {
    Application* app = Application::Current();
    return app ? app->GetSystem<AudioSystem>().Paused() : false;
}

void AudioListener::SetPaused(bool paused) {
    // Sets the listener's own pause only, so Paused() can still be true after false is set here.
    if (Application* app = Application::Current()) app->GetSystem<AudioSystem>().SetListenerPaused(paused);
}

float AudioListener::Volume() {
    Application* app = Application::Current();
    return app ? app->GetSystem<AudioSystem>().ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (Application* app = Application::Current()) app->GetSystem<AudioSystem>().SetListenerVolume(volume);
}

}  // namespace engine
