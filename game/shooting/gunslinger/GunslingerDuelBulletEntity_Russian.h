// A bullet: flies straight ahead, ends at a wall, a stopper, the arena's edge or after its lifetime, and
// hits a gunslinger that is not its shooter (nor, in two against two, a team-mate).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/Entity.h"
#include "game/shooting/gunslinger/GunslingerDuelEntityData_Russian.h"

namespace QV::Main {

class GunslingerDuelBulletEntity_Russian : public Entity {
    ENGINE_COMPONENT(GunslingerDuelBulletEntity_Russian)
public:
    static constexpr float kRadius = 0.1f;

    GunslingerDuelBulletEntity_Russian() = default;
    GunslingerDuelBulletEntity_Russian(const GunslingerDuelBulletEntity_Russian& other) : Entity(other) {}

    // The flight direction.
    engine::Vector2 Direction() const;
    float Age() const { return age; }
    // The impact effect and its sound, then the bullet goes.
    void DestroyBullet();

    int playerID = -1;
    int teamID = -1;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void Despawn();

    GunslingerDuelBulletEntityData_Russian* data = nullptr;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::TrailRenderer> trail;
    float heading = 0.0f;
    float speed = 10.0f;
    float age = 0.0f;
    bool ending = false;
    std::vector<engine::Collider2D*> touching;  // the overlap query's list, kept for its room
};

}  // namespace QV::Main
