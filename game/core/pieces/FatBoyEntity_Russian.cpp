// The shared actor: parts, colours, hat, moves and knock-back.
#include "game/core/pieces/FatBoyEntity_Russian.h"

#include <cmath>

#include <array>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShopManager_Russian.h"

namespace QV::Main {

namespace {

// Drives a figure made of sprite parts, whose renderers and animations OnInit looks up by child
// name. MovePlayer and MovePlayerLerp first ask BeginMove, which refuses during a push and
// otherwise picks the standing or running clips; FollowMotion instead takes over a position worked
// out elsewhere. CollidWithPlayer sets isColing and leaves the movement to a tween; the mark
// clears when that tween completes or is killed, and on every show and hide. Handles are tested
// before use, so a figure lacking a part goes without it.
constexpr std::array<const char*, 4> kHeads{"head_b", "head_r", "head_g", "head_y"};
constexpr std::array<const char*, 4> kBodies{"body_b", "body_r", "body_g", "body_y"};
constexpr std::array<const char*, 4> kLegs{"leg_b", "leg_r", "leg_g", "leg_y"};
constexpr std::array<const char*, 4> kHands{"hand_b", "hand_r", "hand_g", "hand_y"};

// A null parent or a missing child gives null, so lookups can follow one another without checks in
// between.
template <class T>
T* Part(engine::Transform* parent, std::string_view path) {
    engine::Transform* t = parent != nullptr ? parent->Find(path) : nullptr;
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void FatBoyEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // The names form a tree: anim holds body, l_foot and r_foot; body holds Hand_R, Hand_L and
    // head; head holds hat. A missing node leaves the handles below it empty.
    engine::Transform* anim = transform().Find("anim");
    engine::Transform* body = anim != nullptr ? anim->Find("body") : nullptr;
    engine::Transform* head = body != nullptr ? body->Find("head") : nullptr;
    m_Anim = anim != nullptr ? anim->gameObject().GetComponent<engine::Animation>() : nullptr;
    m_Hand_Anim = body != nullptr ? body->gameObject().GetComponent<engine::Animation>() : nullptr;
    spr_body = body != nullptr ? body->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    spr_leg_L = Part<engine::SpriteRenderer>(anim, "l_foot");
    spr_leg_R = Part<engine::SpriteRenderer>(anim, "r_foot");
    spr_head = head != nullptr ? head->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    spr_hand_R = Part<engine::SpriteRenderer>(body, "Hand_R");
    spr_hand_L = Part<engine::SpriteRenderer>(body, "Hand_L");
    m_Hat = Part<engine::SpriteRenderer>(head, "hat");
    if (!m_Anim) QVDebug::LogError("FatBoyEntity_Russian: no body animation on \"anim\"");
}

void FatBoyEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    EndKnockBack();
    PlayBody(Constant::AnimName::Stop);
    isHold = false;
    // MovePlayerLerp turns on from this stored facing, so without the reset a reused actor would
    // start from the direction of its last use.
    tmprota = engine::Quaternion::Identity();
}

void FatBoyEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    EndKnockBack();
}

void FatBoyEntity_Russian::EndKnockBack() {
    m_CollidTween.Kill();
    // Cleared here too, because with no running tween there is no kill callback to do it.
    isColing = false;
}

void FatBoyEntity_Russian::PlayBody(std::string_view clip) {
    // A clip that is already playing is left alone, since the move methods ask for it each frame
    // and would otherwise keep restarting it.
    if (m_Anim && !m_Anim->IsPlaying(clip)) m_Anim->Play(clip);
}

void FatBoyEntity_Russian::PlayHand(std::string_view clip) {
    if (m_Hand_Anim && !m_Hand_Anim->IsPlaying(clip)) m_Hand_Anim->Play(clip);
}

void FatBoyEntity_Russian::HandHold() {
    PlayHand(Constant::AnimName::Hold_Hand);
}
void FatBoyEntity_Russian::HandRun() {
    PlayHand(Constant::AnimName::Run_Hand);
}
void FatBoyEntity_Russian::HandJump() {
    PlayHand(Constant::AnimName::Jump_Hand);
}

void FatBoyEntity_Russian::AnimStop() {
    PlayBody(Constant::AnimName::Stop);
    if (m_Hand_Anim && m_Hand_Anim->IsPlaying()) m_Hand_Anim->Stop();
}

void FatBoyEntity_Russian::AnimDead() {
    PlayBody(Constant::AnimName::Death);
    if (m_Hand_Anim && m_Hand_Anim->IsPlaying()) m_Hand_Anim->Stop();
}

void FatBoyEntity_Russian::ChangeSelfTeamColor(int colour) {
    if (colour < 0 || colour > 3) {
        QVDebug::LogError("FatBoyEntity_Russian: no seat colour " + std::to_string(colour));
        return;
    }
    // The check above keeps the index within the four names of each table; colour 2 picks head_g,
    // body_g, leg_g for both feet and hand_g for both hands.
    const auto i = static_cast<size_t>(colour);
    const std::pair<engine::SpriteRenderer*, const char*> parts[] = {
        {spr_head.Get(), kHeads[i]}, {spr_body.Get(), kBodies[i]},  {spr_leg_L.Get(), kLegs[i]},
        {spr_leg_R.Get(), kLegs[i]}, {spr_hand_R.Get(), kHands[i]}, {spr_hand_L.Get(), kHands[i]}};
    for (const auto& [renderer, name] : parts) {
        if (renderer != nullptr) UIUtils::ReplaceSpriteAtlasInModules(renderer, "Common_InGame", name, false);
    }
}

void FatBoyEntity_Russian::ChangeHat(int seat) {
    if (!m_Hat) return;
    const int mode = static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentPlayerType);
    const std::string hat = ShopManager_Russian::Instance().GetHatAssetPath(seat, mode);
    // An empty path means no hat for this seat: the object is switched off, and a later call with
    // a path switches it on again.
    if (hat.empty()) {
        QVZintraExtension::TrySetActive(&m_Hat->gameObject(), false);
        return;
    }
    QVZintraExtension::TrySetActive(&m_Hat->gameObject(), true);
    UIUtils::ReplaceSpriteAtlasInModules(m_Hat.Get(), "Common_Hats", hat, false);
}

engine::Quaternion FatBoyEntity_Russian::Facing(engine::Vector2 direction) {
    return engine::Quaternion::LookRotation(engine::Vector3::forward(),
                                            engine::Vector3(direction.x, direction.y, 0));
}

bool FatBoyEntity_Russian::BeginMove(engine::Vector2 direction) {
    // Leaves before any clip is touched, so the pose chosen by CollidWithPlayer lasts through the
    // push.
    if (isColing) return false;
    // The limit applies to the squared length, so a direction shorter than 0.00001 counts as
    // standing.
    if (direction.SqrMagnitude() < 1e-10f) {
        AnimStop();
        return false;
    }
    AnimRun();
    return true;
}

void FatBoyEntity_Russian::FollowMotion(const FatBoyMotion& motion, bool run) {
    // Only x and y come from the motion; the actor keeps its own z.
    transform().SetPosition({motion.pos.x, motion.pos.y, transform().Position().z});
    if (!run) {
        AnimStop();
        return;
    }
    AnimRun();
    const float side = motion.Up().x;
    // Up() has unit length, so side runs from -1 to 1. Within 0.2 of zero the figure is heading
    // almost straight up or down and keeps its last look, which stops it flickering between left
    // and right.
    if (std::fabs(side) > 0.2f) {
        engine::Vector3 scale = transform().LocalScale();
        // The absolute value comes first so that repeated calls do not flip the figure back: scale
        // -1.5 with side -0.5 stays -1.5.
        scale.x = std::fabs(scale.x) * (side < 0.0f ? -1.0f : 1.0f);
        transform().SetLocalScale(scale);
    }
}

void FatBoyEntity_Russian::AnimRun() {
    PlayBody(Constant::AnimName::Run);
    if (isHold) {
        HandHold();
    } else {
        HandRun();
    }
}

void FatBoyEntity_Russian::MovePlayer(engine::Vector2 direction, float speed) {
    if (!BeginMove(direction)) return;
    transform().SetRotation(Facing(direction));
    // The turn must come first, because the step runs along the figure's up axis. A direction of
    // length 0.5 at speed 4 over a 0.02 s frame gives 0.04 units.
    transform().Translate(engine::Vector3::up() *
                          (direction.Magnitude() * engine::Time::DeltaTime() * speed));
}

void FatBoyEntity_Russian::MovePlayerLerp(engine::Vector2 direction, float speed) {
    if (!BeginMove(direction)) return;
    // A 0.02 s frame covers 0.28 of the remaining turn. The step below follows this smoothed
    // facing, so the actor curves into a new direction.
    tmprota = engine::Quaternion::Lerp(tmprota, Facing(direction), engine::Time::DeltaTime() * lerpSen);
    transform().SetRotation(tmprota);
    transform().Translate(engine::Vector3::up() *
                          (direction.Magnitude() * engine::Time::DeltaTime() * speed));
}

void FatBoyEntity_Russian::CollidWithPlayer(const engine::Transform& other, float distance,
                                            std::function<void()> done) {
    // A death clip in progress keeps playing; any other clip gives way to the standing one.
    if (!m_Anim || !m_Anim->IsPlaying(Constant::AnimName::Death)) PlayBody(Constant::AnimName::Stop);
    // The earlier push ends without its callback; its kill clears the mark, so the mark is set after it.
    m_CollidTween.Kill();
    isColing = true;
    const engine::Vector3 away = (transform().Position() - other.Position()).Normalized();
    m_CollidTween = engine::Tweens::DoMove(&transform(), transform().Position() + away * distance, 0.16f);
    m_CollidTween.OnComplete([this, done = std::move(done)] {
        // Cleared before done runs, so the callback can already move the actor or start another
        // push.
        isColing = false;
        if (done) done();
    });
    // A push killed from outside (the object hidden or pooled) must not leave the actor frozen.
    m_CollidTween.OnKill([this] { isColing = false; });
    PlayFrameSound(SoundType::Game_Clap_Avoid);
}

}  // namespace QV::Main
