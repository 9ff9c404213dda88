// Spinning-hammer cars without a scene: the seats' layout and colours, speeds, the car's turn, what a
// trigger contact does, where a pickup may go (bounded tries, a cap on the field) and the arena's bounds.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class RandomStream;
}

namespace QV::Main {

class RotateHammerRules {
public:
    enum class ItemType : int { SpeedUp = 0, HammerPlus = 1 };
    static constexpr std::array<std::string_view, 2> ItemNameDic{"speedup", "hammer"};

    static constexpr int m_PlayerMaxHP = 5;
    static constexpr float MoveSpeed = 2.5f;
    static constexpr float MoveMaxSpeed = 3.2f;
    static constexpr float HammerMaxSpeed = 360.0f;
    static constexpr float HammerItemSpeed = 240.0f;
    static constexpr float HammerNormalSpeed = 140.0f;
    // Interpolation factor per second of the car body's turn.
    static constexpr float kTurnFactor = 4.5f;
    static constexpr float kItemPeriod = 5.0f;
    static constexpr float kItemSeconds = 6.0f;
    static constexpr float kSpinUpSeconds = 0.5f;
    static constexpr float kFirstSteer = 2.0f;
    static constexpr float kSteerMin = 1.0f;
    static constexpr float kSteerMax = 1.5f;
    static constexpr float kNearPlayer = 0.8f;
    // A pickup spot is drawn at most this many times; pickups on the field are capped.
    static constexpr int kMaxItemTries = 24;
    static constexpr int kMaxItemsOnField = 3;
    static constexpr engine::Vector2 m_Xlimit{-4.0f, 4.0f};
    static constexpr engine::Vector2 m_Ylimit{-3.0f, 3.0f};
    // Where a car's centre may go: inside the arena's fence.
    static constexpr float kArenaHalfWidth = 6.1f;
    static constexpr float kArenaHalfHeight = 3.55f;

    static constexpr std::array<engine::Vector2, 4> m_SpownPos{
        engine::Vector2{4.0f, -2.6f}, engine::Vector2{-4.0f, 2.6f}, engine::Vector2{-4.0f, -2.6f},
        engine::Vector2{4.0f, 2.6f}};
    static constexpr std::array<float, 4> spownRotas{45.0f, -135.0f, -45.0f, 135.0f};
    static constexpr std::array<engine::Color, 4> m_PlayerColors{
        engine::Color{0.0f, 1.0f, 1.0f, 1.0f}, engine::Color{1.0f, 0.0f, 0.0f, 1.0f},
        engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}};

    static std::string_view ItemName(ItemType type) { return ItemNameDic[static_cast<size_t>(type)]; }
    // The pickup a name stands for; false for any other name.
    static bool ItemOfName(std::string_view name, ItemType& type);

    // Degrees about z whose up axis points along the direction (0 for the zero vector).
    static float HeadingOf(engine::Vector2 direction);
    static engine::Vector2 Up(float degrees);
    // One step of the body's turn toward the direction.
    static float TurnToward(float degrees, engine::Vector2 direction, float dt);
    // The car's centre kept inside the fence.
    static engine::Vector2 Clamp(engine::Vector2 position);

    // What a trigger contact on a car's body does. The other collider's tag, and the seat that owns it
    // (-1: no car's).
    enum class Contact { Nothing, Hit, Pickup };
    static Contact OnBody(std::string_view otherTag, int otherOwner, int self);
    // A car's hammer touching something: true when it struck another car's body (the hammer spins up).
    static bool HammerStrikes(std::string_view otherTag, int otherOwner, int self);

    static bool IsNearPlayer(engine::Vector2 point, std::span<const engine::Vector2> cars);
    static engine::Vector2 GetRandomPos(engine::RandomStream& random);
    // A spot away from every car, in at most kMaxItemTries draws; when every draw is near a car, the drawn
    // spot farthest from the cars.
    static engine::Vector2 GetRandomItemPos(engine::RandomStream& random, std::span<const engine::Vector2> cars);
    // The unit direction from a car to a point (zero when they coincide).
    static engine::Vector2 DirectionTo(engine::Vector2 from, engine::Vector2 to);
};

}  // namespace QV::Main
