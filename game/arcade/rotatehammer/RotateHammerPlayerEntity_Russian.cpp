// The spinning-hammer car and the parts that report its contacts.
#include "game/arcade/rotatehammer/RotateHammerPlayerEntity_Russian.h"

#include <cmath>
#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerItemEntity_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

namespace {

// Drives one car from show to hide: spinning hammers, steering, contacts, hit points and timed
// boosts. The parts on the colliders pass trigger contacts to the car that BindParts gave them,
// and the car decides whether each is a hit, a pickup or a strike of its own hammer. FixedUpdate
// spins and moves with curRotaSpeed and curCarSpeed, which the boost routines raise and later put
// back. A null data pointer means the car is not in play, and OnHide stops what is still running
// so that the entity can be shown again.
constexpr std::string_view kInGame = "Common_InGame";
// The seat number indexes these four arrays, so they must keep the same order: seat 2 takes
// head_g, body_g, hand_g and car_G.
constexpr std::array<std::string_view, 4> kHeads{"head_b", "head_r", "head_g", "head_y"};
constexpr std::array<std::string_view, 4> kBodies{"body_b", "body_r", "body_g", "body_y"};
constexpr std::array<std::string_view, 4> kHands{"hand_b", "hand_r", "hand_g", "hand_y"};
constexpr std::array<std::string_view, 4> kCars{"car_B", "car_R", "car_G", "car_Y"};

}  // namespace

// ---- parts ----

void RotateHammerPart_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    // A part has no owner until BindParts reaches it, and its contacts are dropped until then.
    if (owner == nullptr) return;
    if (isHammer) {
        owner->OnHammerTouched(other);
    } else {
        owner->OnBodyTouched(other);
    }
}

void RotateHammerPart_Russian::OnTriggerStay2D(engine::Collider2D& other) {
    // Stay contacts repeat for as long as the colliders overlap, so hammers are left out and only
    // one tag is let through.
    if (owner != nullptr && !isHammer && other.gameObject().CompareTag(Constant::Tag::EnemySpeaceWar))
        owner->OnBodyTouched(other);
}

int RotateHammerPart_Russian::OwnerOf(const engine::Collider2D& collider) {
    const auto* part = collider.gameObject().GetComponent<RotateHammerPart_Russian>();
    // The result is also -1 when the owning car has no data, because Seat() then returns -1.
    return part != nullptr && part->owner != nullptr ? part->owner->Seat() : -1;
}

// ---- car ----

bool RotateHammerPlayerEntity_Russian::Started() const {
    return RotateHammerGameMgr_Russian::Instance().HaveStartGame();
}

// Looks up the child objects by path, so renaming a child in the prefab breaks its lookup here.
// Colours, angles and speeds depend on the seat and are set in OnShow.
void RotateHammerPlayerEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_Car = FindChildTransform(transform(), "Car");
    m_Picture = FindChildTransform(transform(), "Car/Boy");
    m_HammerHolder = FindChildTransform(transform(), "Hammers");
    m_Light = FindChildObject(transform(), "Light");
    m_HammerObj = FindChildObject(transform(), "Hammers/Hammer");
    spr_car = FindChild<engine::SpriteRenderer>(transform(), "Car/Boy/CarBody");
    spr_head = FindChild<engine::SpriteRenderer>(transform(), "Car/Boy/anim/body/head");
    spr_body = FindChild<engine::SpriteRenderer>(transform(), "Car/Boy/anim/body");
    spr_hand_R = FindChild<engine::SpriteRenderer>(transform(), "Car/Boy/anim/body/Hand_R");
    spr_hand_L = FindChild<engine::SpriteRenderer>(transform(), "Car/Boy/anim/body/Hand_L");
    spr_OutLine1 = FindChild<engine::SpriteRenderer>(transform(), "Hammers/Hammer/Chains/Line/Spr_Line");
    spr_OutLine2 = FindChild<engine::SpriteRenderer>(transform(), "Hammers/Hammer/Ball/Spr/Spr_Line");
    trail_Hammer = FindChild<engine::TrailRenderer>(transform(), "Hammers/Hammer/Ball");
}

// Walks the whole tree below root and makes this car the owner of each part it finds. OnShow runs
// it on the car itself, AddHammer on each new copy.
void RotateHammerPlayerEntity_Russian::BindParts(engine::Transform& root) {
    if (auto* part = root.gameObject().GetComponent<RotateHammerPart_Russian>()) part->owner = this;
    for (engine::Transform* child : root.Children()) BindParts(*child);
}

engine::Vector2 RotateHammerPlayerEntity_Russian::Position2() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

engine::Vector2 RotateHammerPlayerEntity_Russian::PictureOffset() const {
    if (!m_Picture) return {0.0f, 0.0f};
    const engine::Vector3 p = m_Picture->LocalPosition();
    return {p.x, p.y};
}

float RotateHammerPlayerEntity_Russian::HammerAngle() const {
    return hammerAngle;
}

bool RotateHammerPlayerEntity_Russian::LightShown() const {
    return m_Light && m_Light->ActiveSelf();
}

std::vector<engine::Transform*> RotateHammerPlayerEntity_Russian::HammerHeads() const {
    std::vector<engine::Transform*> heads;
    if (m_HammerObj) heads.push_back(m_HammerObj->transform().Find("Ball"));
    // Handles to destroyed copies test false and are skipped, so the list can be shorter than
    // ExtraHammers() plus one.
    for (const auto& h : m_Hammers)
        if (h) heads.push_back(h->transform().Find("Ball"));
    return heads;
}

void RotateHammerPlayerEntity_Russian::Place(engine::Vector2 position) {
    transform().SetPosition({position.x, position.y, 0.0f});
    // CurPos is updated here as well, so the next FixedUpdate does not report this jump through
    // OnPlayerMove.
    if (data != nullptr) data->CurPos = transform().Position();
}

void RotateHammerPlayerEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RotateHammerPlayerEntityData_Russian*>(GetEntityData());
    // PlayerId indexes four-entry arrays, so anything outside 0 to 3 is refused. With data null,
    // FixedUpdate and the contact handlers return at their first check.
    if (data == nullptr || data->PlayerId < 0 || data->PlayerId > 3) {
        data = nullptr;
        return;
    }
    data->Entity = this;
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    BindParts(transform());
    bodyHeading = data->CarStartRota;
    if (m_Car) m_Car->SetLocalEulerAngles({0.0f, 0.0f, bodyHeading});
    // The start angle, the steering and the extra hammers' angles all draw from the manager's one
    // random stream, so an added or removed draw changes the values that later draws get.
    hammerAngle = static_cast<float>(mgr.Random().Range(0, 360));
    if (m_HammerHolder) m_HammerHolder->SetLocalEulerAngles({0.0f, 0.0f, hammerAngle});
    if (m_Picture) m_Picture->SetLocalPosition({0.0f, 0.0f, 0.0f});
    isAi = mgr.Roster().DrivenByComputer(data->PlayerId);
    // A computer car stands still until the first timer fires, since FixedUpdate skips a zero
    // direction.
    aiDir = {0.0f, 0.0f};
    aiTimer.Kill();
    if (isAi) Steer(RotateHammerRules::kFirstSteer);
    ChangeSelfTeamColor(data->PlayerId);
    SetLightAct(false);
    // OnHide may have stopped a boost before it put the speeds and the glow back, so each show
    // sets them again.
    curRotaSpeed = data->HammerNormalSpeed;
    curCarSpeed = data->MoveSpeed;
    data->CurPos = transform().Position();
    // HammerSpeedUP can be cut off during its wait, before it clears this flag. Left true, it
    // would make OnHammerTouched ignore every strike in the next match.
    isSpeedUP = false;
    moveDir = RotateHammerRules::Up(bodyHeading);
    if (trail_Hammer) trail_Hammer->Clear();
}

void RotateHammerPlayerEntity_Russian::ChangeSelfTeamColor(int id) {
    // The id is not checked here; callers must pass 0 to 3, as OnShow does.
    const size_t s = static_cast<size_t>(id);
    UIUtils::ReplaceSpriteAtlasInModules(spr_head.Get(), kInGame, kHeads[s], false);
    UIUtils::ReplaceSpriteAtlasInModules(spr_body.Get(), kInGame, kBodies[s], false);
    UIUtils::ReplaceSpriteAtlasInModules(spr_hand_R.Get(), kInGame, kHands[s], false);
    UIUtils::ReplaceSpriteAtlasInModules(spr_hand_L.Get(), kInGame, kHands[s], false);
    UIUtils::ReplaceSpriteAtlasInModules(spr_car.Get(), "GameRotateHammer", kCars[s], false);
    const engine::Color c = data != nullptr ? data->HammerColor : RotateHammerRules::m_PlayerColors[s];
    for (engine::SpriteRenderer* line : {spr_OutLine1.Get(), spr_OutLine2.Get()})
        if (line != nullptr) line->SetColor(c);
    if (trail_Hammer) {
        trail_Hammer->SetStartColor(c);
        // The end colour is the same one with zero alpha, so the trail fades out without changing
        // hue.
        trail_Hammer->SetEndColor({c.r, c.g, c.b, 0.0f});
    }
}

void RotateHammerPlayerEntity_Russian::SetLightAct(bool b) {
    if (!m_Light) return;
    QVZintraExtension::TrySetActive(m_Light.Get(), b);
    if (b) m_Light->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void RotateHammerPlayerEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // The glow turns a full circle every 3 s.
    if (LightShown() && elapseSeconds > 0.0f) {
        // At 120 degrees a second, a glow at 300 degrees is at 0 again after half a second,
        // wrapped by fmod.
        const engine::Vector3 e = m_Light->transform().LocalEulerAngles();
        m_Light->transform().SetLocalEulerAngles({0.0f, 0.0f, std::fmod(e.z + 120.0f * elapseSeconds, 360.0f)});
    }
}

void RotateHammerPlayerEntity_Russian::HammerSelfRotate(float speed, float dt) {
    // The angle is kept in a field and wrapped, rather than read back from the transform, so it
    // stays below a full turn and HammerAngle() returns exactly what was set.
    hammerAngle = std::fmod(hammerAngle + speed * dt, 360.0f);
    if (m_HammerHolder) m_HammerHolder->SetLocalEulerAngles({0.0f, 0.0f, hammerAngle});
}

void RotateHammerPlayerEntity_Russian::MoveLerpCar(engine::Vector2 direction, float speed, float dt) {
    // The heading turns first and the car then drives along the new heading, not along the stick,
    // so a sharp change of direction is driven as a curve.
    bodyHeading = RotateHammerRules::TurnToward(bodyHeading, direction, dt);
    if (m_Car) m_Car->SetLocalEulerAngles({0.0f, 0.0f, bodyHeading});
    moveDir = RotateHammerRules::Up(bodyHeading);
    // The stick's length scales the step: {0.6, 0.8} has length 1 and gives full speed, {0.3, 0.4}
    // has length 0.5 and gives half. Clamp is applied to the finished position, so the move cannot
    // carry the car past the limit it sets.
    const float tilt = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    const engine::Vector2 next = RotateHammerRules::Clamp(Position2() + moveDir * (dt * speed * tilt));
    transform().SetPosition({next.x, next.y, 0.0f});
}

void RotateHammerPlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr) return;
    const float dt = engine::Time::FixedDeltaTime();
    // The hammers spin before the match starts too; only driving waits for Started().
    HammerSelfRotate(curRotaSpeed, dt);
    if (!Started()) return;
    const engine::Vector2 input =
        isAi ? aiDir : RotateHammerGameMgr_Russian::Instance().Inputs().Of(data->PlayerId).stick;
    if (input.x != 0.0f || input.y != 0.0f) MoveLerpCar(input, curCarSpeed, dt);
    const engine::Vector3 p = transform().Position();
    // The callback fires only on a real change of position. A car held against the arena's edge,
    // where Clamp returns the same point, reports nothing.
    if (p.x != data->CurPos.x || p.y != data->CurPos.y) {
        data->CurPos = p;
        if (data->OnPlayerMove) data->OnPlayerMove(data->PlayerId, p);
    }
}

void RotateHammerPlayerEntity_Russian::OnBodyTouched(engine::Collider2D& other) {
    // Contacts can still arrive in the step in which the car lost its last hit point, hence the HP
    // check.
    if (data == nullptr || data->HP <= 0 || !Started()) return;
    const std::string& tag = other.gameObject().Tag();
    switch (RotateHammerRules::OnBody(tag, RotateHammerPart_Russian::OwnerOf(other), data->PlayerId)) {
        case RotateHammerRules::Contact::Hit: {
            // The picture shakes; the car's driven pose stays where the stick puts it.
            if (m_Picture) {
                // A shake killed part way can leave the picture off centre, so it is put back to
                // zero before the next one starts; otherwise quick hits could add up to a lasting
                // offset.
                shake.Kill();
                m_Picture->SetLocalPosition({0.0f, 0.0f, 0.0f});
                shake = engine::Tweens::DoShakePosition(m_Picture.Get(), 0.3f, 0.16f, 30, 90.0f, false, true);
            }
            // The effect is placed before HPDown, which may hide the car and clear its data.
            GameEntry::ShowExpEff(transform().Position());
            HPDown();
            PlayFrameSound(SoundType::Game_TRAFFICJAM_ZhuangChe);
            PlayFrameSound(SoundType::Game_Boxing_Oof);
            break;
        }
        case RotateHammerRules::Contact::Pickup:
            Pickup(other);
            break;
        case RotateHammerRules::Contact::Nothing:
            break;
    }
}

void RotateHammerPlayerEntity_Russian::Pickup(engine::Collider2D& other) {
    RotateHammerRules::ItemType type;
    // The type variable has no value until ItemOfName succeeds, so it must not be read before this
    // check.
    if (!RotateHammerRules::ItemOfName(other.gameObject().Name(), type)) return;
    auto* item = other.gameObject().GetComponentInParent<RotateHammerItemEntity_Russian>();
    // Collect comes last because it uses the pickup up: once it returns true, the boost has to be
    // given.
    if (item == nullptr || !item->Collect()) return;
    PlayFrameSound(SoundType::Game_NonStop_SpeedUp);
    MatchScope& scope = RotateHammerGameMgr_Russian::Instance().Scope();
    if (type == RotateHammerRules::ItemType::SpeedUp) {
        // A second speed-up starts the 6 s over.
        m_ItemSpeedUp_IE.Stop();
        // The handle is kept so that the next speed-up can stop this routine. Were the old one
        // left running, its end would reset the speeds in the middle of the new boost: picked up
        // at 0 s and 4 s, the boost would end at 6 s instead of 10 s.
        m_ItemSpeedUp_IE = scope.Start(*this, CarSpeedUP());
    } else {
        // No handle is kept here, because extra hammers add up: taken at 0 s and 4 s, they go at 6
        // s and 10 s.
        scope.Start(*this, AddHammer());
    }
}

void RotateHammerPlayerEntity_Russian::OnHammerTouched(engine::Collider2D& other) {
    // Strikes during a spin-up are ignored, so they neither start a second routine nor prolong the
    // first.
    if (data == nullptr || data->HP <= 0 || !Started() || isSpeedUP) return;
    if (!RotateHammerRules::HammerStrikes(other.gameObject().Tag(), RotateHammerPart_Russian::OwnerOf(other),
                                          data->PlayerId))
        return;
    RotateHammerGameMgr_Russian::Instance().Scope().Start(*this, HammerSpeedUP(data->HammerMaxSpeed));
}

void RotateHammerPlayerEntity_Russian::HPDown() {
    if (data == nullptr || data->HP <= 0) return;
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    data->HP -= 1;
    // The manager is told after the subtraction, so whoever reads HP in response sees the new
    // value.
    mgr.HPChanged();
    if (data->HP <= 0) {
        // The seat is saved first because hiding the car leads to OnHide, which sets data to null.
        const int seat = data->PlayerId;
        Despawn();
        mgr.PlayerDead(seat);
        return;
    }
    if (isAi) {
        // A computer car that is hit turns back the way it came: {0.6, -0.8} becomes {-0.6, 0.8}.
        // The restarted timer gives it a fresh interval on that course before it picks another
        // point.
        aiDir = aiDir * -1.0f;
        Steer(mgr.Random().Range(RotateHammerRules::kSteerMin, RotateHammerRules::kSteerMax));
    }
}

void RotateHammerPlayerEntity_Russian::Steer(float seconds) {
    // There is one steering timer per car. Without this Kill, a hit would leave the old timer
    // running, and two chains of direction changes would go on side by side.
    aiTimer.Kill();
    aiTimer = RotateHammerGameMgr_Russian::Instance().Scope().After(seconds, [this] { ChangeAIDir(); },
                                                                    MatchTime::Game, &gameObject());
}

void RotateHammerPlayerEntity_Russian::ChangeAIDir() {
    if (data == nullptr) return;
    RotateHammerGameMgr_Russian& mgr = RotateHammerGameMgr_Russian::Instance();
    aiDir = RotateHammerRules::DirectionTo(Position2(), RotateHammerRules::GetRandomPos(mgr.Random()));
    // Each change books the next one, which keeps the car steering until Steer or OnHide kills the
    // timer.
    Steer(mgr.Random().Range(RotateHammerRules::kSteerMin, RotateHammerRules::kSteerMax));
}

void RotateHammerPlayerEntity_Russian::Despawn() {
    PlayFrameSound(SoundType::Game_Scream);
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    if (entities != nullptr && GetEntity() != nullptr) entities->HideEntity(GetEntity());
}

engine::Routine RotateHammerPlayerEntity_Russian::HammerSpeedUP(float speed) {
    isSpeedUP = true;
    curRotaSpeed = speed;
    // FixedUpdate keeps turning the hammers at the raised speed while the routine waits here.
    co_await engine::WaitSeconds(RotateHammerRules::kSpinUpSeconds);
    isSpeedUP = false;
    curRotaSpeed = data != nullptr ? data->HammerNormalSpeed : RotateHammerRules::HammerNormalSpeed;
}

engine::Routine RotateHammerPlayerEntity_Russian::CarSpeedUP() {
    SetLightAct(true);
    curCarSpeed = RotateHammerRules::MoveMaxSpeed;
    curRotaSpeed = RotateHammerRules::HammerItemSpeed;
    co_await engine::WaitSeconds(RotateHammerRules::kItemSeconds);
    curCarSpeed = RotateHammerRules::MoveSpeed;
    curRotaSpeed = RotateHammerRules::HammerNormalSpeed;
    SetLightAct(false);
}

engine::Routine RotateHammerPlayerEntity_Russian::AddHammer() {
    if (m_HammerObj && m_HammerHolder) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*m_HammerObj, m_HammerHolder.Get());
        const float angle = static_cast<float>(RotateHammerGameMgr_Russian::Instance().Random().Range(0, 360));
        copy->transform().SetEulerAngles({0.0f, 0.0f, angle});
        // A part's copy constructor takes over isHammer but not the owner, so the new hammer's
        // contacts would be dropped without this call.
        BindParts(copy->transform());
        // Clearing the copied trail keeps it from drawing a streak left over from the original's
        // path.
        if (auto* trail = copy->GetComponentInChildren<engine::TrailRenderer>()) trail->Clear();
        m_Hammers.emplace_back(copy);
    }
    SetLightAct(true);
    co_await engine::WaitSeconds(RotateHammerRules::kItemSeconds);
    SetLightAct(false);
    // Every extra hammer waits equally long, so the first in the list is the one whose time is up.
    if (!m_Hammers.empty()) {
        if (engine::GameObject* oldest = m_Hammers.front().Get()) engine::GameObject::Destroy(oldest);
        m_Hammers.erase(m_Hammers.begin());
    }
}

void RotateHammerPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // Routines stop first, so none can wake up later and change a car that is hidden or shown
    // again for another seat.
    StopAllRoutines();
    m_ItemSpeedUp_IE = {};
    // The stopped AddHammer routines will no longer remove their hammers, so the remaining copies
    // are destroyed here.
    for (auto& h : m_Hammers)
        if (h) engine::GameObject::Destroy(h.Get());
    m_Hammers.clear();
    if (trail_Hammer) trail_Hammer->Clear();
    // The timer's callback holds a pointer to this car and would book further turns if left
    // running.
    aiTimer.Kill();
    shake.Kill();
    if (m_Picture) m_Picture->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (data != nullptr) data->Entity = nullptr;
    // From here Seat() gives -1 and HP() gives 0, so contacts with the hidden car no longer name a
    // seat.
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
