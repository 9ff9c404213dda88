// A cross-road runner: the seat's colours and hat, the hop of one column, death by a vehicle or by the
// camera leaving it behind, and a computer seat's hop whenever its sensing box ahead is clear.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactListener2D.h"
#include "game/core/pieces/FatBoyEntity_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/racing/crossroad/CrossRoadEntityData_Russian.h"

namespace QV::Main {

class CrossRoadFatBoyEntity_Russian : public FatBoyEntity_Russian, public engine::ContactListener2D {
    ENGINE_COMPONENT(CrossRoadFatBoyEntity_Russian)
public:
    CrossRoadFatBoyEntity_Russian() = default;
    CrossRoadFatBoyEntity_Russian(const CrossRoadFatBoyEntity_Russian& other) : FatBoyEntity_Russian(other) {}

    // One hop of 2 to the left; ignored mid-hop, once dead and before the match starts.
    void RunForword();
    void Stop();
    void Dead();
    // A computer seat's look at the column ahead: a press when it is clear.
    void AIUpdate();

    bool IsAlive() const { return isAlive; }
    bool IsMoving() const { return isMoving; }
    bool IsAI() const { return isAI; }
    int Seat() const { return data != nullptr ? data->playerID : -1; }
    float HopSeconds() const { return hopSeconds; }
    engine::Vector2 DetecSize() const { return detecSize; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void StepHop(float dt);
    void Unbind();

    CrossRoadFatBoyEntityData_Russian* data = nullptr;
    engine::Handle<AniButton_Russian> button;
    bool isMoving = false;
    bool isAlive = false;
    bool isAI = false;
    float hopSeconds = CrossRoadRules::kHopSeconds;
    float hopFrom = 0.0f;
    float hopTime = 0.0f;
    engine::Vector2 detecPos{};
    engine::Vector2 detecSize{CrossRoadRules::kSenseWidth, 18.0f};
};

}  // namespace QV::Main
