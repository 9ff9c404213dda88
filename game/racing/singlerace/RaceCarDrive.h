// One race car's drive without a scene: throttle, speed, the overheat clock and its spin-out, the path
// following and the lap count. It runs on fixed 1/60 s steps of game time, so it drives the same at any frame
// rate; each step reports what happened for the car entity to show and sound.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace QV::Main {

enum class CarState { Stop = 0, Move = 1 };

class RaceCarDrive {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kStartSpeed = 2.5f;
    static constexpr float kKeepSpeed = 10.0f;
    static constexpr float kAcceleration = 12.0f;
    static constexpr float kBraking = -50.0f;
    static constexpr float kOverheat = 3.3f;
    static constexpr float kCoolRate = 6.0f;
    static constexpr float kSpinTime = 1.0f;
    static constexpr int kLaps = 5;

    // What a call changed, for sounds and effects.
    struct Events {
        bool moved = false;    // the throttle took hold (OnMove)
        bool stopped = false;  // the throttle let go (OnStop)
        bool spun = false;     // a spin-out began
        bool spinEnded = false;
        int laps = 0;           // laps counted
        bool finished = false;  // the fifth lap came in
        void Add(const Events& e);
    };

    // On its start row of the path, standing, facing +x.
    void Place(const std::vector<engine::Vector3>* way, int startIndex);
    Events Press();
    Events Release();
    // Advances by dt seconds of game time in whole fixed steps (the remainder waits for the next call).
    Events Advance(float dt);

    engine::Vector3 Position() const { return position; }
    float RotationZ() const { return rotationZ; }
    float Speed() const { return CarSpeed; }
    float Acceleration() const { return acceleration; }
    float OverheatClock() const { return m_Time; }
    // How close the held throttle is to the spin-out, 0 to 1; 1 while the car spins.
    float Heat() const;
    // Stops where it stands and takes no more throttle (the race ended around it).
    void Halt();
    bool Halted() const { return halted; }
    int FinishTurns() const { return finishTurns < 0 ? 0 : finishTurns > kLaps ? kLaps : finishTurns; }
    void SetFinishTurns(int laps) { finishTurns = laps; }
    bool Finished() const { return finishTurns > kLaps - 1; }
    bool IsMove() const { return m_IsMove; }
    bool IsDown() const { return m_IsDown; }
    bool IsTurn() const { return m_IsTurn; }
    bool IsCheck() const { return m_IsCheck; }
    CarState State() const { return m_CurrentState; }
    int NextIndex() const { return m_NextIndex; }

private:
    Events Step();
    void NextPos();
    Events OnMove();
    Events OnStop();
    Events CarRotate();

    const std::vector<engine::Vector3>* wayPoints = nullptr;
    engine::Vector3 position{};
    float rotationZ = -90.0f;
    float targetRotationZ = -90.0f;
    float CarSpeed = 0.0f;
    float acceleration = 0.0f;
    int m_NextIndex = 0;
    bool m_IsMove = false;
    bool m_IsDown = false;
    bool m_IsTimer = false;
    float m_Time = 0.0f;
    bool m_IsTurn = false;
    float spinLeft = 0.0f;
    float spinFrom = 0.0f;
    bool m_IsCheck = false;
    bool halted = false;
    CarState m_CurrentState = CarState::Stop;
    int finishTurns = 0;
    float carry = 0.0f;
};

}  // namespace QV::Main
