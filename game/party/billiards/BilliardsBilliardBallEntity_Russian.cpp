// A ball's body set-up, rest check, contacts and pocket drop.
#include "game/party/billiards/BilliardsBilliardBallEntity_Russian.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"
#include "game/party/billiards/BilliardsRules.h"

namespace QV::Main {

namespace {
// Drives one billiard ball from set-up to pocket. OnInit finds the sprites, aim target, body and
// collider; OnShow resets them for a fresh ball and links the ball's data to its game object, and
// OnHide breaks that link. HitMe pushes the ball, OnUpdate decides whether it still moves, and
// contacts either play a sound or, for a red ball at a pocket, lead to IntoHole. That method
// reports the ball to the game manager, tweens it into the pocket, adds the score and hides the
// ball when the slide ends.
constexpr int kSoundCushion = 15;
constexpr int kSoundBallFirst = 12;
constexpr int kSoundBallLast = 14;
constexpr int kSoundInHole = 16;
constexpr std::string_view kPocketTag = "Disk";
constexpr std::string_view kAimTargetPath = "Pao";
}  // namespace

BilliardsBilliardBallEntity_Russian* BilliardsBilliardBallEntityData_Russian::Entity() const {
    // Resolved through the handle on each call, so the result is null once OnHide has cleared it
    // or when the object lacks the component.
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<BilliardsBilliardBallEntity_Russian>() : nullptr;
}

void BilliardsBilliardBallEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spr_white = FindChild<engine::SpriteRenderer>(transform(), "spr/white");
    spr_red = FindChild<engine::SpriteRenderer>(transform(), "spr/red");
    aimTarget = FindChildObject(transform(), kAimTargetPath);
    rb2D = gameObject().GetComponent<engine::Rigidbody2D>();
    col2D = gameObject().GetComponent<engine::Collider2D>();
    if (engine::Rigidbody2D* body = rb2D.Get()) {
        body->SetMass(BilliardsRules::kBallMass);
        body->SetDrag(BilliardsRules::kBallDrag);
    } else {
        QVDebug::LogError("BilliardsBilliardBallEntity_Russian: no rigid body");
    }
}

void BilliardsBilliardBallEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BilliardsBilliardBallEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    // The resets from here on undo what IntoHole leaves behind: the inHole flag, a trigger
    // collider and a half-size scale would otherwise carry over to the next show.
    inHole = false;
    isMoving = false;
    if (col2D) col2D->SetIsTrigger(false);
    if (rb2D) {
        rb2D->SetVelocity({});
        rb2D->SetAngularVelocity(0.0f);
        const engine::Vector3 at = transform().Position();
        rb2D->SetPosition({at.x, at.y});
    }
    transform().SetLocalScale({1, 1, 1});
    QVZintraExtension::TrySetActive(spr_white ? &spr_white->gameObject() : nullptr, false);
    QVZintraExtension::TrySetActive(spr_red ? &spr_red->gameObject() : nullptr, false);
    // Missing data or data of another type counts as red, so the ball still gets a sprite, the
    // Ball tag and an active aim target.
    const bool red = data == nullptr || data->ballType == BilliardBallType::Red;
    QVZintraExtension::TrySetActive(
        red ? (spr_red ? &spr_red->gameObject() : nullptr) : (spr_white ? &spr_white->gameObject() : nullptr),
        true);
    gameObject().SetTag(std::string(red ? Constant::Tag::Ball : Constant::Tag::Untagged));
    // Only red balls answer the aim ray with their path; the white ball sits under the cue.
    QVZintraExtension::TrySetActive(aimTarget.Get(), red);
}

void BilliardsBilliardBallEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void BilliardsBilliardBallEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    engine::Rigidbody2D* body = rb2D.Get();
    if (body == nullptr) return;
    if (body->Velocity().Magnitude() <= BilliardsRules::kBallStopSpeed) {
        // Speeds at or below the stop limit are cut to zero, so the ball does not creep on under
        // drag; the test for a speed above 0 skips the write for a ball already at rest.
        if (body->Velocity().SqrMagnitude() > 0.0f) body->SetVelocity({});
        isMoving = false;
    } else {
        isMoving = true;
    }
}

void BilliardsBilliardBallEntity_Russian::HitMe(float power, engine::Vector3 direction) {
    if (!BilliardsGameMgr_Russian::Instance().HaveStartGame()) return;
    engine::Rigidbody2D* body = rb2D.Get();
    if (body == nullptr) return;
    body->AddForce(engine::Vector2{direction.x, direction.y} * power, engine::ForceMode2D::Impulse);
    // Set here without waiting for OnUpdate, so the ball counts as moving right after the shot.
    isMoving = true;
}

void BilliardsBilliardBallEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (inHole || collision.gameObject == nullptr) return;
    const engine::GameObject& other = *collision.gameObject;
    if (other.Name().find("Wall") != std::string::npos) {
        PlayFrameSound(kSoundCushion);
        return;
    }
    // Cushion sounds are handled above for both colours; from here on only red balls react. A
    // white-on-red contact therefore sounds from the red ball's side only.
    if (data == nullptr || data->ballType == BilliardBallType::White) return;
    if (other.CompareTag(kPocketTag)) {
        IntoHole(other.transform().Position());
        return;
    }
    PlayFrameSound(engine::Random::Cosmetic().Range(kSoundBallFirst, kSoundBallLast + 1));
}

void BilliardsBilliardBallEntity_Russian::IntoHole(engine::Vector3 pocketPosition) {
    if (inHole) return;
    // Set first, because it blocks further collisions and a second call, so a ball is removed and
    // scored once per show.
    inHole = true;
    isMoving = false;
    BilliardsGameMgr_Russian& mgr = BilliardsGameMgr_Russian::Instance();
    // Has to run while data is still set, since OnHide clears it.
    mgr.RemoveRedBall(data);
    if (rb2D) {
        rb2D->SetVelocity({});
        rb2D->SetAngularVelocity(0.0f);
    }
    // As a trigger, the collider no longer pushes other balls while this one slides in.
    if (col2D) col2D->SetIsTrigger(true);
    const engine::Vector3 at{pocketPosition.x, pocketPosition.y, transform().Position().z};
    // Bound to the ball: they die when it is hidden, and with the match.
    MatchScope& scope = mgr.Scope();
    scope.Keep(engine::Tweens::DoScale(&transform(), 0.5f, BilliardsRules::kPotTime).SetLink(&gameObject()));
    scope.Keep(engine::Tweens::DoMove(&transform(), at, BilliardsRules::kPotTime)
                   .SetLink(&gameObject())
                   .OnUpdate([this] {
                       // The body follows the slide, so the physics step does not pull it back.
                       if (rb2D) rb2D->SetPosition({transform().Position().x, transform().Position().y});
                   })
                   .OnComplete([this] {
                       // Hiding waits for the slide to finish, while the removal above and the
                       // score below take effect at once.
                       if (appfw::EntityComponent* entities = GameEntryBase::Entity())
                           EntityExtensionBase::HideEntity(*entities, this);
                   }));
    PlayFrameSound(kSoundInHole);
    mgr.AddScroe();
}

}  // namespace QV::Main
