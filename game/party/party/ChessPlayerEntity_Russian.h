// The party pawn on the board: the shared fat-boy actor in its seat's colour and hat, with a shield, a
// turtle, a win halo and a stealing hand. The rules run in the seat's PartyPawn (scene-free, on the party's
// timers); the entity takes the same operations, hands them to its PartyPawn, and shows what the PartyPawn
// does: walking square by square, jumping, being knocked back or hooked, and the cards on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"
#include "game/party/party/ChessPlayerEntityData_Russian.h"
#include "game/party/party/PartyTypes.h"

namespace QV::Main {

class PartyPawn;
class QVShopInfo;

class ChessPlayerEntity_Russian : public FatBoyEntity_Russian {
    ENGINE_COMPONENT(ChessPlayerEntity_Russian)
public:
    static constexpr float kBodyFacingOffset = -90.0f;
    static constexpr float kRaceShowAngle = -90.0f;
    static constexpr float kCupShowAngle = 140.0f;
    static constexpr float kHaloScale = 1.5f;
    static constexpr float kHaloPulseScale = 1.7f;
    static constexpr float kHaloPulseTime = 0.5f;
    static constexpr float kHaloSpinPerSecond = 180.0f;
    static constexpr float kShieldBreakTime = 0.3f;
    static constexpr float kStealDropTime = 0.3f;

    ChessPlayerEntity_Russian() = default;
    ChessPlayerEntity_Russian(const ChessPlayerEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    // The seat's hat of this party (the manager's hat rows); none hides the hat.
    void ChangeHat(int seat) override;

    // The pawn's operations, run by its seat's PartyPawn (nothing when the pawn is not in a party).
    void MovePos(int steps);
    void MovePosFwd();
    void MoveOver();
    void FlyTo(engine::Vector3 position, int index);
    void Win();
    void AddStar(float amount, const char* message);
    void BoomBack(int squares);
    void TrapBack(float amount, int squares);
    void StealByOther();
    void ActShield(bool on);
    void ActTurtle(bool on);
    void HookedByOther(int index, std::function<void()> callback);
    void ActHalo(bool on);

    // What the PartyPawn shows through its entity; positions are board-local, as the rules keep them.
    void ShowWalkStart();
    void ShowStep(engine::Vector3 target, float seconds);
    void ShowIdle();
    void ShowJump(engine::Vector3 target, float seconds);
    void ShowKnocked();
    void ShowPlaced(engine::Vector3 target);
    void ShowHooked(engine::Vector3 target, float seconds);
    void ShowShield(bool on);
    void ShowTurtle(bool on);
    void ShowHalo(bool on);
    void ShowSteal();

    ChessPlayerEntityData_Russian* Data() const { return m_Data; }
    // The square being left (-1 when shown), from the seat's rules.
    int LastMapPointIdx() const;
    // The facing of the body (degrees about the screen normal) the rules gave it last.
    float BodyAngle() const { return m_BodyAngle; }
    // Parts, for tests and the board's draw order.
    engine::GameObject* ShieldObject() const { return m_Shield ? &m_Shield->gameObject() : nullptr; }
    engine::GameObject* TurtleObject() const { return m_Turtle.Get(); }
    engine::GameObject* HaloObject() const { return m_WinHalo.Get(); }
    engine::GameObject* StealHandObject() const { return m_StealHand ? &m_StealHand->gameObject() : nullptr; }
    engine::SkeletonAnimation* ShieldAnimation() const { return m_Shield.Get(); }
    engine::SkeletonAnimation* StealHandAnimation() const { return m_StealHand.Get(); }
    bool HaloOn() const;

    void LateUpdate() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

private:
    PartyPawn* Model() const;
    engine::Vector3 World(engine::Vector3 boardLocal) const;
    // Turns the body toward a board-local target (the facing offset applied), over the time.
    void FaceToward(engine::Vector3 target, float seconds);
    void SetBodyAngle(float degrees);
    void KillMoves();
    void Detach();

    ChessPlayerEntityData_Russian* m_Data = nullptr;
    engine::Tween m_MoveTween;
    engine::Tween m_TurnTween;
    engine::Handle<engine::SkeletonAnimation> m_Shield;
    engine::Handle<engine::GameObject> m_Turtle;
    engine::Handle<engine::GameObject> m_WinHalo;
    engine::Handle<engine::SkeletonAnimation> m_StealHand;
    engine::Tween m_ShieldOff;
    engine::Vector3 m_ShieldScale{1.0f, 1.0f, 1.0f};
    const QVShopInfo* tmpinfo = nullptr;
    float m_BodyAngle = 0.0f;
    // The turn shown: the body mirrors to face left or right (the figure stands upright on the board).
    engine::Handle<engine::Transform> m_Body;
    float m_BodyScale = 1.0f;
    // Every renderer with the draw order it has in the asset; the pawn lower on the board draws in front.
    std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, int>> m_Renderers;
};

}  // namespace QV::Main
