// Particle simulation runs in the render phase on scaled time. The stopped hook is tied to the system's clock
// (duration + lifetime), not to the last particle, so its time does not depend on the emission pattern.
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      playOnAwake_(other.playOnAwake_),
      loop_(other.loop_),
      duration_(other.duration_),
      startLifetime_(other.startLifetime_),
      startSize_(other.startSize_),
      startSpeed_(other.startSpeed_),
      startColor_(other.startColor_),
      emissionRate_(other.emissionRate_),
      burstCount_(other.burstCount_),
      maxParticles_(other.maxParticles_) {}

namespace {

// Calls fn on every particle system at or under the object, gathered first (fn may change the tree) into a
// list kept between calls (a nested call takes a fresh one while this one is out).
template <class Fn>
void ForEachInChildren(const GameObject& root, bool includeInactive, Fn&& fn) {
    static std::vector<ParticleSystem*> spare;
    std::vector<ParticleSystem*> systems = std::move(spare);
    systems.clear();
    root.GetComponentsInChildren<ParticleSystem>(systems, includeInactive);
    for (ParticleSystem* ps : systems) fn(*ps);
    systems.clear();
    spare = std::move(systems);
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren || !HasOwner()) {
        PlaySelf();
        return;
    }
    ForEachInChildren(gameObject(), false, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (!withChildren || !HasOwner()) {
        StopSelf(clear);
        return;
    }
    ForEachInChildren(gameObject(), true, [clear](ParticleSystem& ps) { ps.StopSelf(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren || !HasOwner()) {
        particles_.clear();
        return;
    }
    ForEachInChildren(gameObject(), true, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::IsEmitting() const { return state_ == State::Playing && (loop_ || time_ < duration_); }

void ParticleSystem::PlaySelf() {
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    burstDone_ = false;
}

void ParticleSystem::StopSelf(bool clear) {
    if (clear) particles_.clear();
    if (state_ == State::Stopped) return;
    state_ = State::Stopping;
    if (particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    state_ = State::Stopped;
    particles_.clear();
    onStopped.Invoke();
    ForEachActiveComponent([](Component& c) {
        if (auto* listener = dynamic_cast<ParticleStopListener*>(&c)) listener->OnParticleSystemStopped();
    });
}

float ParticleSystem::NextUnit() {
    // xorshift32: cheap, and good enough for where a spark flies.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().Position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        const float angle = NextUnit() * 2.0f * Mathf::PI;
        const Vector3 dir{Mathf::Cos(angle), Mathf::Sin(angle), 0.0f};
        particles_.push_back({origin, dir * startSpeed_, 0.0f});
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (state_ == State::Stopped) return;
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime_; });

    if (state_ == State::Stopping) {
        if (particles_.empty()) Finish();
        return;
    }
    if (!burstDone_) {
        Emit(burstCount_);
        burstDone_ = true;
    }
    const float before = time_;
    time_ += deltaTime;
    if (loop_) {
        emitCarry_ += emissionRate_ * deltaTime;
        if (time_ >= duration_ && duration_ > 0.0f) {
            time_ -= duration_ * Mathf::Floor(time_ / duration_);
            burstDone_ = false;
        }
    } else {
        // Only the part of the frame before the end of the duration emits.
        const float emitting = Mathf::Max(0.0f, Mathf::Min(time_, duration_) - before);
        emitCarry_ += emissionRate_ * emitting;
    }
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    if (!loop_ && time_ >= duration_ + startLifetime_ - 1e-5f) Finish();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Switched off with its object: silently empty, no stopped hook.
    particles_.clear();
    state_ = State::Stopped;
    Renderer::OnDisable();
}

Bounds ParticleSystem::GetBounds() const {
    const Vector3 here = transform().Position();
    Vector3 lo = here, hi = here;
    for (const Particle& p : particles_) {
        lo = Vector3::Min(lo, p.position);
        hi = Vector3::Max(hi, p.position);
    }
    const float pad = startSize_ * 0.5f;
    Bounds b;
    b.SetMinMax(lo - Vector3{pad, pad, pad}, hi + Vector3{pad, pad, pad});
    return b;
}

void ParticleSystem::EmitDrawItems(const Camera& camera, int cameraRank, int pass, DrawItems& out) const {
    if (particles_.empty()) return;
    // The first particle's item carries the renderer's key, material and sprite; the others copy it.
    const size_t first = out.size();
    DrawItem& head = AddItem(out, DrawKind::Particle, camera, cameraRank, pass);
    head.sprite = "particle";
    head.shape = SpriteShape::Circle;
    const Vector3 right = camera.transform().Right() * (startSize_ * 0.5f);
    const Vector3 up = camera.transform().Up() * (startSize_ * 0.5f);
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        DrawItem& item = i > 0 ? out.AddCopyOf(first) : head;
        item.key.sub = static_cast<int>(i);
        item.quad = {Vector2(camera.WorldToScreenPoint(p.position - right - up)),
                     Vector2(camera.WorldToScreenPoint(p.position + right - up)),
                     Vector2(camera.WorldToScreenPoint(p.position + right + up)),
                     Vector2(camera.WorldToScreenPoint(p.position - right + up))};
        // Fade out over the particle's life.
        Color c = startColor_;
        c.a *= startLifetime_ > 0.0f ? 1.0f - p.age / startLifetime_ : 1.0f;
        item.color = c;
    }
}

}  // namespace engine
