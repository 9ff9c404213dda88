// An extreme dodge character: walks by its seat's joystick, or as a computer seat to the safe cell it
// picked after each wave; out when a truck touches it; pushes and is pushed by the others.
#pragma once

#include <deque>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactListener2D.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"
#include "game/racing/extremedodge/ExtremeDodgeEntityData_Russian.h"

namespace QV::Main {

class EXTREMEDODGEFatBoyEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(EXTREMEDODGEFatBoyEntity_Russian)
public:
    EXTREMEDODGEFatBoyEntity_Russian() = default;
    EXTREMEDODGEFatBoyEntity_Russian(const EXTREMEDODGEFatBoyEntity_Russian& other)
        : FatBoyEntity_Russian(other) {}

    void Move(engine::Vector2 v);
    // One physics step with the seat's stick (nothing while out; standing until the match starts).
    void Step(engine::Vector2 stick);
    // A computer seat's stick: towards its target, centred once there.
    engine::Vector2 AIStick() const;
    void AddTargetPos(engine::Vector2 cell) { targetPosQue.push_back(cell); }
    void AIChangeTargetPos();
    void Dead();

    bool IsAlive() const { return isAlive; }
    bool IsAi() const { return isAi; }
    int Seat() const { return data != nullptr ? data->playerID : -1; }
    engine::Vector2 TargetPos() const { return targetPos; }
    float DifficultNum() const { return difficultNum; }
    const std::deque<engine::Vector2>& Queue() const { return targetPosQue; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool Standing() const;
    engine::Vector2 lastStick{};

    EXTREMEDODGEFatBoyEntityData_Russian* data = nullptr;
    engine::Handle<JoyStickFLW_Russian> m_Joypad;
    bool isAlive = false;
    bool isAi = false;
    engine::Vector2 targetPos{};
    float difficultNum = 0.0f;
    std::deque<engine::Vector2> targetPosQue;
};

}  // namespace QV::Main
