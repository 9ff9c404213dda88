// The tank battle's shell.
#include "game/shooting/tank/TankPaoEntity.h"

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/SoundType.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/shooting/tank/TankEntity.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"

namespace QV::Main {

namespace {

// The tank a collider belongs to: on its own object or an ancestor's.
TankEntity* TankOf(engine::Collider2D& collider) {
    // The climb lets a collider on a child part count for its tank; walls and other shells run out
    // of parents and give null.
    for (engine::Transform* t = &collider.transform(); t != nullptr; t = t->Parent())
        if (auto* tank = t->gameObject().GetComponent<TankEntity>()) return tank;
    return nullptr;
}

}  // namespace

TankPaoEntityData* TankPaoEntityData::Create(engine::Vector3 position, float heading, int seat,
                                             engine::Color color) {
    auto* data = appfw::ReferencePool::Acquire<TankPaoEntityData>();
    // Each shot takes a new serial id, though the record itself comes from the pool. The record
    // belongs to the shell once shown, and OnHide returns it.
    data->Fill(EntityExtensionBase::GenerateSerialId(), kTypeId);
    data->SetPosition(position);
    data->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, heading));
    data->heading = heading;
    data->playerId = seat;
    data->color = color;
    data->shootspeed = TankRules::kShellSpeed;
    return data;
}

// Restores the defaults so that a reused record carries no seat, colour or heading from its last
// shot.
void TankPaoEntityData::Clear() {
    EntityData::Clear();
    shootspeed = TankRules::kShellSpeed;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    playerId = -1;
    heading = 0.0f;
}

void TankPaoEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    if (!transform().Children().empty())
        sprite = transform().Children().front()->gameObject().GetComponent<engine::SpriteRenderer>();
}

void TankPaoEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<TankPaoEntityData*>(GetEntityData());
    // A shell entity shown again would otherwise still be spent, or expire early on its old age.
    age = 0.0f;
    spent = false;
    if (data == nullptr) return;
    // The fire point puts it ahead of the barrel; it moves as far again before its first step.
    const engine::Vector2 ahead = TankRules::Up(data->heading) * TankRules::kShellAhead;
    // With heading 90 the up axis is (-1, 0), so a record at (1, 2) puts the shell at (0.6, 2).
    const engine::Vector3 at = data->Position();
    transform().SetPosition({at.x + ahead.x, at.y + ahead.y, 0.0f});
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, data->heading));
    if (sprite) sprite->SetColor(data->color);
}

void TankPaoEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) {
        TankPaoEntityData* d = data;
        // The member is cleared before the record goes back, so Seat, Touch and FixedUpdate see
        // null and never a record that another shot may have taken.
        data = nullptr;
        d->Recycle();
    }
    Entity::OnHide(isShutdown, userData);
}

void TankPaoEntity::FixedUpdate() {
    if (data == nullptr || spent) return;
    const float dt = engine::Time::FixedDeltaTime();
    age += dt;
    // The step that reaches the age limit hides the shell without moving it. At 6 units a second
    // for 3 s a shell covers less than 18 units.
    if (TankRules::ShellExpired(age)) {
        Despawn();
        return;
    }
    const engine::Vector2 step = TankRules::Up(data->heading) * (data->shootspeed * dt);
    engine::Vector3 p = transform().Position();
    transform().SetPosition({p.x + step.x, p.y + step.y, 0.0f});
}

void TankPaoEntity::OnTriggerEnter2D(engine::Collider2D& other) {
    Touch(other);
}

bool TankPaoEntity::Touch(engine::Collider2D& other) {
    if (data == nullptr || spent) return false;
    TankEntity* tank = TankOf(other);
    // Stays -1 for a wall, which ShellSpentBy takes as a contact that ends the shell. A shell of
    // seat 2 passes its own tank but is spent on one of seat 0.
    int otherSeat = tank != nullptr ? tank->Seat() : -1;
    if (auto* shell = other.gameObject().GetComponent<TankPaoEntity>()) otherSeat = shell->Seat();
    if (!TankRules::ShellSpentBy(data->playerId, otherSeat)) return false;
    // Position and shooter are copied first, because Despawn can lead to OnHide, which clears
    // data.
    const engine::Vector3 at = transform().Position();
    const int shooter = data->playerId;
    Despawn();
    if (tank != nullptr && TankRules::ShellHarms(shooter, tank->Seat())) {
        tank->TakingDmg();
        TankGameMgr_Russian::Instance().ShakeCamera();
    }
    PlayFrameSound(SoundType::Game_Tank_Ting);
    GameEntry::ShowExpEff(at);
    return true;
}

void TankPaoEntity::Despawn() {
    if (spent) return;
    // Set before the hide request, so further contacts in the same step return early and one shell
    // cannot hit twice.
    spent = true;
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

}  // namespace QV::Main
