// A skater: the seat's colours, the push (a person's press read from its seat's input) and its fade, the
// finish, and a computer seat's push routine.
#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "framework/core/Entity.h"
#include "game/racing/skateboard/SkateboardContestsEntityData_Russian.h"

namespace QV::Main {

class SkateboardContestsSkateBoyEntity_Russian : public Entity {
    ENGINE_COMPONENT(SkateboardContestsSkateBoyEntity_Russian)
public:
    static constexpr float kFirstPushDelay = 2.0f;
    static constexpr float kPushDelayMin = 0.1f;
    static constexpr float kPushDelayMax = 0.5f;

    SkateboardContestsSkateBoyEntity_Russian() = default;
    SkateboardContestsSkateBoyEntity_Russian(const SkateboardContestsSkateBoyEntity_Russian& other)
        : Entity(other) {}

    // One push: the force is set to the full push (pushes replace, never add up).
    void Skate();
    void Finish();
    // Time is up: no more pushes and no crossing; the skater stays where it stopped.
    void StopRacing();

    bool IsFinish() const { return isFinish; }
    engine::Vector3 NowForce() const { return nowForce; }
    int Seat() const { return data != nullptr ? data->playerid : -1; }
    bool PushRoutineRunning() const { return pushRoutine.IsRunning(); }
    engine::Animation* PushAnimation() const { return anim.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    engine::Routine PushLoop();

    SkateboardContestsSkateBoyEntityData_Russian* data = nullptr;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::SpriteRenderer> skate;
    engine::Handle<engine::SpriteRenderer> leg;
    engine::Handle<engine::SpriteRenderer> body_1;
    engine::Handle<engine::SpriteRenderer> body_2;
    engine::Handle<engine::SpriteRenderer> head;
    engine::Vector3 nowForce{};
    bool isFinish = false;
    float loopDelay = 0.0f;
    engine::RoutineHandle pushRoutine;
};

// The course: its look is the asset; it keeps its record.
class SkateboardContestsSkateboardStageEntity_Russian : public Entity {
    ENGINE_COMPONENT(SkateboardContestsSkateboardStageEntity_Russian)
public:
    SkateboardContestsSkateboardStageEntity_Russian() = default;
    SkateboardContestsSkateboardStageEntity_Russian(
        const SkateboardContestsSkateboardStageEntity_Russian& other)
        : Entity(other) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    SkateboardContestsSkateboardStageEntityData_Russian* data = nullptr;
};

}  // namespace QV::Main
