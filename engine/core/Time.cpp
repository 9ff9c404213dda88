// Static clock accessors over the current application.
#include "engine/core/Time.h"

#include "engine/core/Application.h"

namespace engine {
namespace {
// Forwards each accessor to the clock of the current application, looked up anew on every call.
// With no application, C() returns one static Clock, so reads give its defaults and values set
// there persist until an application takes over.
Clock& C() {
    static Clock fallback;
    Application* app = Application::Current();
    return app ? app->GetClock() : fallback;
}
}  // namespace

float Time::DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::TimeSinceStart() { return C().time; }
float Time::UnscaledTime() { return C().unscaledTime; }
float Time::RealtimeSinceStartup() { return C().realtimeSinceStartup; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    // Zero, negative and NaN steps are ignored, leaving the previous step in force.
    if (step > 0.0f) C().fixedDeltaTime = step;
}
float Time::FixedTime() { return C().fixedTime; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::FrameCount() { return C().frameCount; }
bool Time::InFixedStep() { return C().inFixedStep; }

}  // namespace engine
