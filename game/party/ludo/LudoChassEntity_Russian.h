// A Ludo piece: its team's skin, the highlight while it may be chosen, the hop-by-hop move and the walk back
// to base. A touch on its collider is a choice of piece.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "framework/core/Entity.h"
#include "game/party/ludo/LudoEntityData_Russian.h"

namespace QV::Main {

class LudoChassEntity_Russian : public Entity, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(LudoChassEntity_Russian)
public:
    static constexpr int kSelectOrderRaise = 10000;
    static constexpr float kBobHeight = 0.15f;
    static constexpr float kBobTime = 0.4f;

    LudoChassEntity_Russian() = default;
    LudoChassEntity_Russian(const LudoChassEntity_Russian& other) : Entity(other) {}

    void CanSelect();
    void EndSelect();
    // Moves this piece with the roll: a six out of base takes off, anything else walks.
    void OnSelect(int roll);
    void ChessTakeOff();
    void ChessMove(int roll);
    void BackToBase();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    LudoChassEntityData_Russian* ChessData() const { return m_ChessData; }
    bool IsHighlighted() const { return isSaveBeforeSelect; }
    bool IsMoving() const { return moving.IsRunning(); }
    engine::SpriteRenderer* Skin() const { return skinRenderer.Get(); }
    engine::GameObject* SelectIcon() const { return canSelectIcon ? &canSelectIcon->gameObject() : nullptr; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Routine MoveAnim(std::vector<int> path);
    engine::Routine BackToBaseAnim(std::vector<engine::Vector3> positions);
    void StopSelectIcon();

    LudoChassEntityData_Russian* m_ChessData = nullptr;
    engine::Handle<engine::SpriteRenderer> skinRenderer;
    engine::Vector3 ChessCurSize{1, 1, 1};
    engine::Handle<engine::ParticleSystem> canSelectIcon;
    engine::Tween canSelectChessTweener;
    engine::Tween moveTween;
    int beforeCanSelectOrder = 0;
    bool isSaveBeforeSelect = false;
    engine::RoutineHandle moving;
    engine::RoutineHandle backToBase;
};

}  // namespace QV::Main
