// The football: free and held, kicks, the kick-off sequence, the wall flash, taking and goals.
#include "game/racing/freefootball/FreeFootballBallEntity_Russian.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/freefootball/FreeFootballGameMgr_Russian.h"
#include "game/racing/freefootball/FreeFootballPlayerEntity_Russian.h"

namespace QV::Main {

namespace {

using R = FreeFootballRules;

// Runs the ball as a physics body that is either free or held, and reports goals to the manager.
// OnShow binds the record owned by the manager, and most callbacks return early without it. A
// touch by a player hands over the velocity and hides the ball; ShowBall frees it again, and
// BeShoot adds the kick's speed. ResetState plays the kick-off tween, during which OnUpdate leaves
// the size alone.
void SetAlpha(engine::SpriteRenderer* r, float a) {
    if (r == nullptr) return;
    engine::Color c = r->GetColor();
    c.a = a;
    r->SetColor(c);
}

}  // namespace

void FreeFootballBallEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
    collide = gameObject().GetComponent<engine::Collider2D>();
    sprite = FindChild<engine::SpriteRenderer>(transform(), "Sprite");
    white = FindChild<engine::SpriteRenderer>(transform(), "White");
    trail = FindChild<engine::TrailRenderer>(transform(), "Trail");
    const char* parts[] = {"Sprite", "White", "Shadow"};
    for (size_t i = 0; i < lookParts.size(); ++i) {
        lookParts[i] = FindChildTransform(transform(), parts[i]);
        // The asset's scale is read once, here. SetLook multiplies this base and not the current
        // scale, so calling it each frame does not compound.
        if (const engine::Transform* t = lookParts[i].Get()) lookBase[i] = t->LocalScale();
    }
}

void FreeFootballBallEntity_Russian::SetLook(float scale) {
    look = scale;
    if (data != nullptr) data->Scale = scale;
    for (size_t i = 0; i < lookParts.size(); ++i)
        if (engine::Transform* t = lookParts[i].Get())
            t->SetLocalScale({lookBase[i].x * scale, lookBase[i].y * scale, lookBase[i].z});
}

void FreeFootballBallEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<FreeFootballBallEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    if (rb2d) rb2d->SetPosition({0.0f, 0.0f});
    SetAlpha(white.Get(), 0.0f);
    // The record has to be bound by now: ShowBall at the end clears BeHeldIn through it, and
    // SetBeHeldIn does nothing without a record.
    kickSounds = 0;
    ResetState();
    isPlayingSound = false;
    soundGapLeft = 0.0f;
    ShowBall();
}

void FreeFootballBallEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    showAni.Kill();
    whiteAni.Kill();
    // Emptying the handle makes the record's Entity() return null, so the manager's Ball() stops
    // finding this ball. The record itself belongs to the manager and is only let go here.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

engine::Vector2 FreeFootballBallEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

engine::Vector2 FreeFootballBallEntity_Russian::Velocity() const {
    return rb2d ? rb2d->Velocity() : engine::Vector2{0.0f, 0.0f};
}

void FreeFootballBallEntity_Russian::MoveTo(engine::Vector2 at) {
    // The transform and the body are both moved, so the drawn place and the physics place agree at
    // once.
    transform().SetPosition({at.x, at.y, 0.0f});
    if (rb2d) rb2d->SetPosition(at);
}

void FreeFootballBallEntity_Russian::ShowBall() {
    SetBeHeldIn(false);
    free = true;
    if (collide) collide->SetIsTrigger(false);
    if (trail) trail->SetEmitting(true);
    if (rb2d) rb2d->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (sprite) sprite->SetEnabled(true);
}

void FreeFootballBallEntity_Russian::HideBall() {
    SetBeHeldIn(true);
    free = false;
    if (collide) collide->SetIsTrigger(true);
    if (trail) {
        trail->SetEmitting(false);
        // Drops the drawn trail too, as stopping the emission alone only keeps new pieces from
        // being added.
        trail->Clear();
    }
    if (rb2d) rb2d->SetBodyType(engine::RigidbodyType2D::Static);
    if (sprite) sprite->SetEnabled(false);
}

void FreeFootballBallEntity_Russian::BeShoot(engine::Vector2 direction) {
    // The kick's force over one physics step, as a velocity: the body may be turning dynamic this step.
    engine::Rigidbody2D* body = rb2d.Get();
    // The mass is a divisor below, so a body without mass gets no kick.
    if (body == nullptr || body->Mass() <= 0.0f) return;
    // Speed gained is force times step over mass: a force of 100 over 0.02 s on a mass of 0.5 adds
    // 4 units per second for a direction of length 1. A longer direction kicks harder, since it is
    // not normalised here.
    const float dv = R::kKickForce * engine::Time::FixedDeltaTime() / body->Mass();
    body->SetVelocity(body->Velocity() + direction * dv);
}

void FreeFootballBallEntity_Russian::ResetState() {
    if (trail) trail->Clear();
    if (rb2d) {
        rb2d->SetVelocity({0.0f, 0.0f});
        rb2d->Sleep();
        // Puts back the normal drag after a goal, where OnTriggerEnter2D set kGoalDrag.
        rb2d->SetDrag(R::kBallDrag);
    }
    showAni.Kill();
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // From triple size and transparent to the ball's size and colour in a second, on game time.
    SetLook(R::kBallResetScale);
    if (sprite) sprite->SetColor(GameRuningTimeData_Russian::Instance().TransparentColor);
    const engine::Handle<engine::SpriteRenderer> picture = sprite;
    // Getter and setter share this value, which must outlive the method because the tween runs on
    // after it returns.
    auto progress = std::make_shared<float>(0.0f);
    showAni = engine::Tweens::To(
        &gameObject(), [progress] { return *progress; },
        [this, progress, picture](float t) {
            *progress = t;
            // Runs from kBallResetScale down to 1: with a start of 3, half way gives 3 + (1 - 3) *
            // 0.5 = 2, at half opacity.
            SetLook(R::kBallResetScale + (1.0f - R::kBallResetScale) * t);
            SetAlpha(picture.Get(), t);
        },
        1.0f, R::kBallResetTime);
    const engine::Handle<engine::Rigidbody2D> body = rb2d;
    showAni.OnComplete([body] {
        if (engine::Rigidbody2D* b = body.Get()) {
            b->WakeUp();
            b->SetBodyType(engine::RigidbodyType2D::Dynamic);
        }
    });
    mgr.Scope().Keep(showAni);
}

void FreeFootballBallEntity_Russian::HightLight() {
    engine::SpriteRenderer* overlay = white.Get();
    if (overlay == nullptr) return;
    whiteAni.Kill();
    // A flash cut short by a new wall hit starts again from transparent and not from the alpha it
    // had reached.
    overlay->SetColor(GameRuningTimeData_Russian::Instance().TransparentColor);
    const engine::Handle<engine::SpriteRenderer> target = overlay;
    whiteAni = engine::Tweens::To(
        &gameObject(), [target] { return target ? target->GetColor().a : 0.0f; },
        [target](float a) { SetAlpha(target.Get(), a); }, 0.8f, 0.1f);
    // Two yoyo loops go up to 0.8 and back, 0.1 s each way, so the overlay ends transparent.
    whiteAni.SetLoops(2, engine::LoopType::Yoyo);
    FreeFootballGameMgr_Russian::Instance().Scope().Keep(whiteAni);
}

void FreeFootballBallEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // At time scale 0 the body can still report a speed, and the spin below uses the speed alone,
    // so without this check the picture would keep turning during a pause.
    if (data == nullptr || engine::Time::TimeScale() == 0.0f) return;
    if (soundGapLeft > 0.0f) {
        soundGapLeft -= elapseSeconds;
        if (soundGapLeft <= 0.0f) {
            soundGapLeft = 0.0f;
            isPlayingSound = false;
        }
    }
    const engine::Vector2 v = Velocity();
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // The kick-off sequence owns the size while it runs.
    if (!showAni.IsActive()) SetLook(R::BallScale(speed));
    if (engine::SpriteRenderer* picture = sprite.Get()) {
        engine::Transform& spin = picture->transform();
        spin.SetLocalRotation(spin.LocalRotation() * engine::Quaternion::Euler(0.0f, 0.0f, speed * 3.0f));
    }
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // While a player holds the ball this keeps the last free place, because the hidden body no
    // longer shows where the ball is.
    if (mgr.AnyComputer() && free) mgr.CurrentBallPos = Position2();
}

void FreeFootballBallEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (data == nullptr) return;
    // The kick sound plays once, then again only after a later contact and a gap.
    if (!isPlayingSound) {
        PlayFrameSound(SoundType::Game_Football_Kick);
        ++kickSounds;
        isPlayingSound = true;
    } else if (soundGapLeft <= 0.0f) {
        // Starts the gap that OnUpdate counts down before it clears the flag. With contacts A, B
        // and C, A plays, B starts the gap, and C plays only if the gap has run out; a contact
        // during the gap neither plays nor extends it.
        soundGapLeft = R::kKickSoundGap;
    }
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // Placed after the sound, so contacts are still heard while play is closed, but there is no
    // flash and nobody can take the ball.
    if (collision.gameObject == nullptr || !mgr.CanInteractive()) return;
    const std::string& tag = collision.gameObject->Tag();
    if (tag == Constant::Tag::Wall) {
        HightLight();
        return;
    }
    if (tag != Constant::Tag::Player || data->BeHeldIn || !free) return;
    FreeFootballPlayerEntity_Russian* player = collision.gameObject->GetComponent<FreeFootballPlayerEntity_Russian>();
    if (player == nullptr || player->HeldBallCD() > 0.0f) return;
    // The velocity is read while the body is still dynamic; HideBall then makes it static and sets
    // the held flags, which turn away further touches.
    player->HeldBall(Velocity());
    HideBall();
}

void FreeFootballBallEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    FreeFootballGameMgr_Russian& mgr = FreeFootballGameMgr_Russian::Instance();
    // HaveInDoor stops a second goal from the same round, and a held ball cannot score because
    // free is false.
    if (data == nullptr || !free || !mgr.CanInteractive() || mgr.HaveInDoor()) return;
    if (other.gameObject().Tag() != Constant::Tag::Cage) return;
    PlayFrameSound(SoundType::Game_Football_Cheer);
    if (rb2d) rb2d->SetDrag(R::kGoalDrag);
    const engine::Vector2 at = Position2();
    // The side comes from the ball's own x, not from the cage that was touched.
    mgr.InDoor(R::GoalSide(at.x), at);
}

}  // namespace QV::Main
