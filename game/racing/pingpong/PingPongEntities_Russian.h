// Ping-pong's entities: the table (it runs the match's steps while shown), the paddles, the ball whose size
// shows its height, the shadows and the bounce effect. They show what the rules say.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Entity.h"
#include "game/racing/pingpong/PingPongEntityData_Russian.h"
#include "game/racing/pingpong/PingPongRules.h"

namespace QV::Main {

class PPTableEntity_Russian : public Entity {
    ENGINE_COMPONENT(PPTableEntity_Russian)
public:
    PPTableEntity_Russian() = default;
    PPTableEntity_Russian(const PPTableEntity_Russian& other) : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    PPTableEntityData_Russian* data = nullptr;
};

class PPPaddleEntity_Russian : public Entity {
    ENGINE_COMPONENT(PPPaddleEntity_Russian)
public:
    PPPaddleEntity_Russian() = default;
    PPPaddleEntity_Russian(const PPPaddleEntity_Russian& other) : Entity(other) {}

    void Follow(const PingPongRules::Paddle& paddle);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    PPPaddleEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;
};

class PPEntity_Russian : public Entity {
    ENGINE_COMPONENT(PPEntity_Russian)
public:
    PPEntity_Russian() = default;
    PPEntity_Russian(const PPEntity_Russian& other) : Entity(other) {}

    // Its place, and its height as its size.
    void Follow(const PingPongRules::Ball& ball);

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    PPEntityData_Russian* data = nullptr;
};

// The ball's shadow slides sideways as the ball rises; a paddle's shadow sits just beside its paddle.
class PPShadowEntity_Russian : public Entity {
    ENGINE_COMPONENT(PPShadowEntity_Russian)
public:
    static constexpr float kBallOffset = 0.5f;
    static constexpr float kShiftPerHeight = 2.4f;
    static constexpr float kPaddleOffset = 0.2f;
    PPShadowEntity_Russian() = default;
    PPShadowEntity_Russian(const PPShadowEntity_Russian& other) : Entity(other) {}

    void FollowBall(const PingPongRules::Ball& ball);
    void FollowPaddle(const PingPongRules::Paddle& paddle);
    float Shift() const { return shift; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    PPShadowEntityData_Russian* data = nullptr;
    float shift = 0.0f;
};

// A ring of sparks where the ball bounced; it hides itself after 0.5 s.
class PPEffectEntity_Russian : public Entity {
    ENGINE_COMPONENT(PPEffectEntity_Russian)
public:
    static constexpr float kShowSeconds = 0.5f;
    PPEffectEntity_Russian() = default;
    PPEffectEntity_Russian(const PPEffectEntity_Russian& other) : Entity(other) {}

    virtual void Despawn();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Handle<engine::ParticleSystem> particles;
    bool shown = false;
};

}  // namespace QV::Main
