// The bumper boat.
#include "game/arcade/bumpership/BumperShipPlayerEntity_Russian.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {

// Drives one boat from its show to its sinking. Each physics step takes a direction, from the
// seat's stick or from a computer heading redrawn by a timer, then turns the boat and adds thrust.
// Collisions push it back, and touching a spike leads through ChangHP to either Hited or Dead.
// Dead hides the entity and reports the seat to the manager. The link to the data is made in
// OnShow and cut in OnHide, so the step, contact and damage handlers check it and m_Active first.
constexpr std::string_view kAtlas = "GameBumperShip";
constexpr float kHitFlashSeconds = 0.2f;
constexpr float kBounceSeconds = 0.6f;

}  // namespace

bool BumperShipPlayerEntity_Russian::Started() {
    return BumperShipGameMgr_Russian::Instance().HaveStartGame();
}

void BumperShipPlayerEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_Spr = FindChild<engine::SpriteRenderer>(transform(), "Spr");
    m_HitedSpr = FindChild<engine::SpriteRenderer>(transform(), "Spr/Spr_Hited");
    rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
    for (int i = 0; i < BumperShipRules::kBuoys; ++i)
        m_Buoys[static_cast<size_t>(i)] =
            FindChild<engine::SpriteRenderer>(transform(), "Spr/BuoyHolder/Buoy" + std::to_string(i));
    // Read here, before a bounce can change the scale, so that it is the true resting size every
    // bounce returns to.
    if (m_Spr) m_DftScal = m_Spr->transform().LocalScale();
}

engine::Vector2 BumperShipPlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

// Sets the body and the transform together, so Position2, which reads the transform, is right at
// once. Zeroing the velocity keeps the boat from drifting on with its old speed.
void BumperShipPlayerEntity_Russian::Place(engine::Vector2 position) {
    if (rb2d) {
        rb2d->SetPosition(position);
        rb2d->SetVelocity({0.0f, 0.0f});
    }
    transform().SetPosition({position.x, position.y, 0.0f});
}

int BumperShipPlayerEntity_Russian::BuoysShown() const {
    int shown = 0;
    for (const auto& buoy : m_Buoys)
        if (buoy && buoy->gameObject().ActiveSelf()) ++shown;
    return shown;
}

bool BumperShipPlayerEntity_Russian::HitFlashShown() const {
    return m_HitedSpr && m_HitedSpr->gameObject().ActiveSelf();
}

engine::Vector3 BumperShipPlayerEntity_Russian::PictureScale() const {
    return m_Spr ? m_Spr->transform().LocalScale() : engine::Vector3{0.0f, 0.0f, 0.0f};
}

void BumperShipPlayerEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BumperShipPlayerEntityData_Russian*>(GetEntityData());
    // PlayerID indexes the seat tables, so a record outside their range is refused. With data null
    // the step, contact and damage handlers return at once.
    if (data == nullptr || data->PlayerID < 0 || data->PlayerID >= SeatRoster::kMaxSeats) {
        data = nullptr;
        return;
    }
    data->Entity = this;
    BumperShipGameMgr_Russian& mgr = BumperShipGameMgr_Russian::Instance();
    if (m_HitedSpr) QVZintraExtension::TrySetActive(&m_HitedSpr->gameObject(), false);
    // Both tweens are stopped before the scale is reset, as a bounce still running would overwrite
    // it.
    m_ScalTwn.Kill();
    m_HitTwn.Kill();
    if (m_Spr) m_Spr->transform().SetLocalScale(m_DftScal);
    m_Active = true;
    // A person's boat cannot be steered until BindJoyStick is called, and that call must come
    // after the show or its handle is lost here.
    m_JoyStick = {};
    heading = data->StartRota;
    if (rb2d) {
        rb2d->SetVelocity({0.0f, 0.0f});
        rb2d->SetRotation(heading);
    }
    transform().SetLocalEulerAngles({0.0f, 0.0f, heading});
    data->CurPos = transform().Position();
    isAi = mgr.Roster().DrivenByComputer(data->PlayerID);
    ChangeSelfTeamColor(data->PlayerID);
    // FixedUpdate skips a zero direction, so a computer boat gives no thrust until its timer first
    // fires.
    aiDir = {0.0f, 0.0f};
    aiTimer.Kill();
    // The first heading comes 2 s after the show plus one of the re-steering waits.
    if (isAi) Steer(BumperShipRules::kAiStartWait + BumperShipRules::AiWait(mgr.Random()));
    // The record is new and has full hit points, but the same entity may have been shown before
    // with buoys hidden by hits.
    for (const auto& buoy : m_Buoys)
        if (buoy) QVZintraExtension::TrySetActive(&buoy->gameObject(), true);
}

// Null takes the stick away: Steerable then turns false for a person's boat, while a computer boat
// steers on regardless.
void BumperShipPlayerEntity_Russian::BindJoyStick(JoyStickFLW_Russian* js) {
    m_JoyStick = engine::Handle<JoyStickFLW_Russian>(js);
    if (js != nullptr) js->ActiveJoy(true);
}

void BumperShipPlayerEntity_Russian::ChangeSelfTeamColor(int id) {
    if (id < 0 || id >= SeatRoster::kMaxSeats) return;
    UIUtils::ReplaceSpriteAtlasInModules(
        m_Spr.Get(), kAtlas, BumperShipRules::m_PlayerBodySprPaths[static_cast<size_t>(id)], false);
}

// The heading is kept in its own field and written to both body and transform, so physics and
// picture agree within the step.
void BumperShipPlayerEntity_Russian::RotaShip(engine::Vector2 direction, float dt) {
    heading = BumperShipRules::TurnToward(heading, direction, dt);
    if (rb2d) rb2d->SetRotation(heading);
    transform().SetLocalEulerAngles({0.0f, 0.0f, heading});
}

void BumperShipPlayerEntity_Russian::Move(engine::Vector2 direction, float speed) {
    // The direction is not normalised here, so (0.5, 0) gives half the force of (1, 0).
    if (rb2d) rb2d->AddForce(direction * speed);
}

void BumperShipPlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr || !m_Active) return;
    // Boats wait for the whistle and stop at the end.
    if (Started() && Steerable()) {
        // The person's input comes from the manager's inputs by seat; the bound joystick only
        // decides, through Steerable, whether it is used.
        const engine::Vector2 input =
            isAi ? aiDir : BumperShipGameMgr_Russian::Instance().Inputs().Of(data->PlayerID).stick;
        if (input.x != 0.0f || input.y != 0.0f) {
            RotaShip(input, engine::Time::FixedDeltaTime());
            Move(input, data->AccForce);
        }
    }
    // Stands outside the started check because a boat can also be moved by pushes. Comparing first
    // means a boat at rest makes no callback, and the stored position is the one HashState reads.
    const engine::Vector3 p = transform().Position();
    if (p.x != data->CurPos.x || p.y != data->CurPos.y) {
        data->CurPos = p;
        if (data->OnPlayerMove) data->OnPlayerMove(data->PlayerID, p);
    }
}

void BumperShipPlayerEntity_Russian::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (data == nullptr || !m_Active || !Started()) return;
    const std::string_view tag =
        collision.gameObject != nullptr ? std::string_view(collision.gameObject->Tag()) : std::string_view();
    const float strength = BumperShipRules::PushStrength(tag, data->HitPlayerForce, data->HitWallForce);
    // Every collision squashes the picture and plays the sound, whatever was hit; only the
    // strength of the push depends on the tag.
    HitWall();
    // The count is tested before contacts[0] is read. The push follows the first contact's normal
    // and is an impulse, so it acts at once, unlike the steady thrust in Move.
    if (rb2d && collision.contactCount > 0)
        rb2d->AddForce(collision.contacts[0].normal * strength, engine::ForceMode2D::Impulse);
}

void BumperShipPlayerEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    if (data == nullptr || !m_Active || !Started()) return;
    // The hit is counted on entry, so a boat resting inside a spike loses one point and no more
    // until it leaves and touches it again.
    if (other.gameObject().CompareTag(Constant::Tag::Spike)) ChangHP();
}

void BumperShipPlayerEntity_Russian::HitWall() {
    // Stops the earlier bounce so that two tweens never write the same scale. The target is always
    // m_DftScal: a boat hit again at scale 0.8 snaps to 0.5 and still ends at its full size, so
    // repeated hits cannot shrink it.
    m_ScalTwn.Kill();
    if (m_Spr) {
        m_Spr->transform().SetLocalScale(m_BounceScal);
        m_ScalTwn = engine::Tweens::DoScale(&m_Spr->transform(), m_DftScal, kBounceSeconds);
        m_ScalTwn.SetEase(engine::Ease::OutElastic).SetLink(&gameObject());
    }
    PlayFrameSound(SoundType::Game_Football_Kick);
}

// The rules work out the new hit points, the buoy to hide and whether the boat sinks. The points
// are stored before UpdateScore so that listeners read the new value, and Dead comes last because
// hiding the entity clears data.
void BumperShipPlayerEntity_Russian::ChangHP() {
    if (data == nullptr || !m_Active) return;
    const BumperShipRules::Hit hit = BumperShipRules::KnifeHit(data->HP);
    data->HP = hit.hp;
    // A negative index means there is no buoy to hide.
    if (hit.buoyToHide >= 0) {
        if (const auto& buoy = m_Buoys[static_cast<size_t>(hit.buoyToHide)])
            QVZintraExtension::TrySetActive(&buoy->gameObject(), false);
    }
    BumperShipGameMgr_Russian::Instance().UpdateScore();
    if (hit.sinks) {
        Dead();
    } else {
        Hited();
    }
}

void BumperShipPlayerEntity_Russian::Hited() {
    if (m_HitedSpr) {
        engine::SpriteRenderer* flash = m_HitedSpr.Get();
        QVZintraExtension::TrySetActive(&flash->gameObject(), true);
        // The previous fade ended at alpha 0, so the flash would stay invisible without this.
        flash->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        // A second hit within 0.2 s must end the first fade, or its callback would hide the new
        // flash early.
        m_HitTwn.Kill();
        m_HitTwn = engine::Tweens::To(
            flash, [flash] { return flash->GetColor().a; },
            [flash](float a) {
                engine::Color c = flash->GetColor();
                c.a = a;
                flash->SetColor(c);
            },
            0.0f, kHitFlashSeconds);
        // InCirc fades slowly at first: halfway, at 0.1 s, alpha is still about 0.87, and most of
        // the drop comes near the end.
        m_HitTwn.SetEase(engine::Ease::InCirc).SetLink(&gameObject()).OnComplete([flash] {
            QVZintraExtension::TrySetActive(&flash->gameObject(), false);
        });
    }
    PlayFrameSound(SoundType::Game_Boxing_Oof);
}

void BumperShipPlayerEntity_Russian::Dead() {
    if (data == nullptr || !m_Active) return;
    // Cleared first, so another spike touched in the same step cannot sink the boat twice.
    m_Active = false;
    const int seat = data->PlayerID;
    GameEntry::ShowExpEff(transform().Position());
    aiTimer.Kill();
    // The stick, like the seat above, is fetched before HideEntity, because OnHide empties
    // m_JoyStick and data.
    JoyStickFLW_Russian* stick = m_JoyStick.Get();
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
    BumperShipGameMgr_Russian::Instance().ChackGameOver(seat);
    PlayFrameSound(SoundType::Game_Scream);
    if (stick != nullptr) stick->ActiveJoy(false);
}

// Arms a single shot, and RandomChangeAiDir arms the next. Killing the old timer keeps one chain
// running per boat.
void BumperShipPlayerEntity_Russian::Steer(float seconds) {
    aiTimer.Kill();
    aiTimer = BumperShipGameMgr_Russian::Instance().Scope().After(
        seconds, [this] { RandomChangeAiDir(); }, MatchTime::Game, &gameObject());
}

void BumperShipPlayerEntity_Russian::RandomChangeAiDir() {
    // Returning here also ends the chain, since no new timer is armed for a sunk or hidden boat.
    if (data == nullptr || !m_Active) return;
    engine::RandomStream& random = BumperShipGameMgr_Russian::Instance().Random();
    // The direction is drawn before the wait; swapping the two would hand the stream's values out
    // differently and change every later heading.
    aiDir = BumperShipRules::AiDirection(random, Position2());
    Steer(BumperShipRules::AiWait(random));
}

// Also runs for boats still afloat when the manager clears the pool, so it repeats the clean-up
// done in Dead. Dropping OnPlayerMove keeps the surviving record from holding a callback after the
// hide.
void BumperShipPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    aiTimer.Kill();
    m_ScalTwn.Kill();
    m_HitTwn.Kill();
    m_Active = false;
    m_JoyStick = {};
    if (data != nullptr) {
        data->Entity = nullptr;
        data->OnPlayerMove = nullptr;
    }
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
