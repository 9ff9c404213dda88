// A particle emitter state model: play / stop / clear, duration and lifetime, a stopped hook, and simple
// particles drawn as small round sprites.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Action.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// Implemented by components that want to hear when a particle system on their object has finished.
class ParticleStopListener {
public:
    virtual ~ParticleStopListener() = default;
    virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem final : public Renderer {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);  // settings only: the copy starts stopped and empty

    // Starts (or restarts after a stop) from time 0; already playing = no change.
    void Play(bool withChildren = true);
    // Stops emitting; the system is stopped once its live particles die (at once with clear).
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsEmitting() const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float SystemTime() const { return time_; }

    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds > 0.0f ? seconds : 0.0f; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    float StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    float EmissionRate() const { return emissionRate_; }  // particles per second
    void SetEmissionRate(float rate) { emissionRate_ = rate > 0.0f ? rate : 0.0f; }
    int BurstCount() const { return burstCount_; }  // emitted at the start of each cycle
    void SetBurstCount(int count) { burstCount_ = count > 0 ? count : 0; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count > 0 ? count : 0; }

    // Fires once each time the system reaches the stopped state (after duration + lifetime when not looping).
    Action<> onStopped;

    void Simulate(float deltaTime) override;
    Bounds GetBounds() const override;
    void EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Stopping };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
    };
    void PlaySelf();
    void StopSelf(bool clear);
    void Emit(int count);
    void Finish();
    float NextUnit();

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool burstDone_ = false;
    uint32_t rng_ = 0x9E3779B9u;  // own stream: particles never consume the shared game random source

    bool playOnAwake_ = true;
    bool loop_ = true;
    float duration_ = 5.0f;
    float startLifetime_ = 5.0f;
    float startSize_ = 1.0f;
    float startSpeed_ = 5.0f;
    Color startColor_ = Color::white();
    float emissionRate_ = 10.0f;
    int burstCount_ = 0;
    int maxParticles_ = 1000;
};

}  // namespace engine
