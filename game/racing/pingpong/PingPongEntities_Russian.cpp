// Ping-pong's table, paddles, ball, shadows and bounce effect.
#include "game/racing/pingpong/PingPongEntities_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "engine/math/Quaternion.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/pingpong/PingPongMgr_Russian.h"

namespace QV::Main {

namespace {
// Shows the state of the ping-pong rules as scene entities and, through the table, keeps the match
// running. When a table, paddle, ball or shadow is shown, it writes its game object into its
// entity data; the manager reaches the view through that link, and OnHide empties it. The table's
// update calls the manager's Step, which comes back to the Follow methods here with fresh
// positions. The bounce effect has no such link: it takes its position from its data, plays and
// hides itself after a delay.
constexpr std::string_view kAtlas = "PingPong";

// Looks the component up on each call instead of keeping a pointer, so data whose entity is not
// shown gives null, and callers have to check for it.
template <class Logic>
Logic* LogicOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o != nullptr ? o->GetComponent<Logic>() : nullptr;
}
}  // namespace

PPTableEntity_Russian* PPTableEntityData_Russian::Entity() const { return LogicOf<PPTableEntity_Russian>(TableEntity); }
PPPaddleEntity_Russian* PPPaddleEntityData_Russian::Entity() const {
    return LogicOf<PPPaddleEntity_Russian>(PaddleEntity);
}
PPEntity_Russian* PPEntityData_Russian::Entity() const { return LogicOf<PPEntity_Russian>(PPEntity); }
PPShadowEntity_Russian* PPShadowEntityData_Russian::Entity() const {
    return LogicOf<PPShadowEntity_Russian>(ShadowEntity);
}

void PPTableEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // The cast gives null when the entity was shown with data of another kind; the entity then
    // stays unlinked and the table would run no steps.
    data = dynamic_cast<PPTableEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->TableEntity = &gameObject();
}

// The data belongs to the manager, and this class only borrows it. Emptying the handle makes
// Entity() return null, so the manager stops finding a view that is being hidden.
void PPTableEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->TableEntity = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void PPTableEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // This is the match's clock: without a shown and linked table, no finger target is applied,
    // the ball stands still and no point is counted.
    if (data != nullptr) PingPongMgr_Russian::Instance().Step(elapseSeconds);
}

void PPPaddleEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_SpriteRenderer = FindChild<engine::SpriteRenderer>(transform(), "spr");
}

void PPPaddleEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<PPPaddleEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    data->PaddleEntity = &gameObject();
    // Blue on the right turned to face left, red on the left turned to face right.
    const bool blue = data->PlayerId == PlayerId::Player1;
    // Turn and sprite are set at each show, not in OnInit, because they depend on the seat in the
    // data passed for this show.
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, blue ? 90.0f : -90.0f));
    UIUtils::ReplaceSpriteAtlasInModules(m_SpriteRenderer.Get(), kAtlas,
                                         blue ? "ui_TableTennis_blue" : "ui_TableTennis_red", false);
}

void PPPaddleEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->PaddleEntity = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void PPPaddleEntity_Russian::Follow(const PingPongRules::Paddle& paddle) {
    transform().SetPosition({paddle.pos.x, paddle.pos.y, 0.0f});
}

void PPEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<PPEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->PPEntity = &gameObject();
    // Every ball starts at its resting size, a new entity or one used again.
    const float s = PingPongRules::kServeScale;
    transform().SetLocalScale({s, s, s});
}

void PPEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->PPEntity = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void PPEntity_Russian::Follow(const PingPongRules::Ball& ball) {
    transform().SetPosition({ball.pos.x, ball.pos.y, 0.0f});
    // Height appears as size alone and never moves the ball up the screen: a sizeScale of 1.5
    // draws it one and a half times as large at the same x and y.
    transform().SetLocalScale({ball.sizeScale, ball.sizeScale, ball.sizeScale});
}

void PPShadowEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<PPShadowEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->ShadowEntity = &gameObject();
    shift = 0.0f;
    // A paddle's shadow lies as its paddle does.
    const float turn = data == nullptr || data->Seat < 0 ? 0.0f : (data->Seat == 0 ? 90.0f : -90.0f);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, turn));
}

void PPShadowEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->ShadowEntity = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void PPShadowEntity_Russian::FollowBall(const PingPongRules::Ball& ball) {
    // A standing ball keeps its shadow where it was put.
    if (!ball.shown) return;
    if (!ball.moving) {
        // A resting ball with no hitter has its shadow 0.3 to the right, the distance the manager
        // also uses when it serves. If it rests after a hit, the shadow keeps its last place.
        if (ball.hitter < 0) transform().SetPosition({ball.pos.x + 0.3f, ball.pos.y, 0.0f});
        return;
    }
    // Size 1 means no shift. At size 1.25 the shift is 0.25 * 2.4 = 0.6, so with the fixed 0.5 the
    // shadow lies 1.1 to the right of the ball.
    shift = (ball.sizeScale - 1.0f) * kShiftPerHeight;
    transform().SetPosition({ball.pos.x + kBallOffset + shift, ball.pos.y, 0.0f});
}

void PPShadowEntity_Russian::FollowPaddle(const PingPongRules::Paddle& paddle) {
    // Beside its turned paddle: the paddle's own x axis points up the screen for both seats.
    transform().SetPosition({paddle.pos.x, paddle.pos.y + kPaddleOffset, 0.0f});
}

void PPEffectEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    particles = FindChild<engine::ParticleSystem>(transform(), "eff_pp_tx/tx");
}

void PPEffectEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    shown = true;
    if (const EntityData* d = GetEntityData()) transform().SetPosition(d->Position());
    if (engine::ParticleSystem* p = particles.Get()) p->Play();
    // The delay counts in game time, and Despawn checks the shown flag itself, so a burst that was
    // already hidden is not hidden again by the timer.
    PingPongMgr_Russian::Instance().Scope().After(kShowSeconds, [this] { Despawn(); }, MatchTime::Game, &gameObject());
}

void PPEffectEntity_Russian::Despawn() {
    if (!shown) return;
    // Cleared before HideEntity, so a second call during or after the hide returns at once.
    shown = false;
    if (engine::ParticleSystem* p = particles.Get()) p->Stop();
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

void PPEffectEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The manager can also hide a burst early to make room for the next, a path that skips
    // Despawn, so the particles are stopped here too.
    if (engine::ParticleSystem* p = particles.Get()) p->Stop();
    shown = false;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
