// The racing car.
#include "game/racing/racingcars/RacingCarsPlayerEntity_Russian.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"

namespace QV::Main {

namespace {

using R = RacingCarsRules;

// Each physics step turns a push direction, from the seat's stick or the waypoint chase, into a
// force and a turn of the body, once the manager reports the match started. Trigger contacts do
// the rest: gates feed the lap rules and the manager, pads swap the force for a while, side walls
// move the body across, and bridge zones switch which colliders it meets. OnInit finds the
// components, OnShow sets the state for a match and OnHide undoes it, so one object can be shown
// again. A null data pointer marks a car that is hidden or parked.
constexpr std::string_view kCarAtlas = "GameRacingCars";

// The up axis after a counterclockwise turn about z: 0 degrees gives (0, 1) and -90 gives (1, 0).
// It is the inverse of R::HeadingOf.
engine::Vector2 UpOf(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace

// The body, collider, sorting group, trails and light are tested before each use below, so a car
// lacking one of them goes on without that part.
void RacingCarsPlayerEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    m_Rb2d = gameObject().GetComponent<engine::Rigidbody2D>();
    m_Col = gameObject().GetComponent<engine::Collider2D>();
    m_SortLayer = gameObject().GetComponent<engine::SortingGroup>();
    m_CarSpr = FindChild<engine::SpriteRenderer>(transform(), "Spr");
    m_TrailR = FindChild<engine::TrailRenderer>(transform(), "Trail/TieR");
    m_TrailL = FindChild<engine::TrailRenderer>(transform(), "Trail/TieL");
    m_Light = FindChild<engine::SpriteRenderer>(transform(), "Light");
}

void RacingCarsPlayerEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RacingCarsPlayerEntityData_Russian*>(GetEntityData());
    // PlayerId later indexes the sprite table and picks the seat's input, so it has to be 0 to 3.
    // With data left null, FixedUpdate and both trigger callbacks return at once.
    if (data == nullptr || data->PlayerId < 0 || data->PlayerId > 3) {
        QVDebug::LogError("RacingCarsPlayerEntity: shown without a car's data for a seat 0 to 3; it stays parked");
        data = nullptr;
        return;
    }
    data->Entity = this;
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    lap = {};
    // Only the lap count comes from the data; checkpoints, gate entries and the won flag start
    // from zero.
    lap.laps = data->Laps;
    joyBound = false;
    isAI = mgr.Roster().DrivenByComputer(data->PlayerId);
    chase = {};
    // The reduced force is stored in the data, not just in curForce, because CarSpeedUP reads it
    // back from there when a boost ends.
    if (isAI) data->AccForce = R::AiForce(mgr.Random().Range(0, static_cast<int>(R::kAiAccs.size())));
    curForce = data->AccForce;
    level = R::Level::Neutral;
    gameObject().SetLayer(engine::Layers::Default);
    // A reused car's body still holds its last pose: it starts at rest on the grid.
    const engine::Vector3 at = data->Position();
    Place({at.x, at.y}, transform().EulerAngles().z);
    SetLightAct(false);
    ChangeRander(data->PlayerId);
    if (m_SortLayer) m_SortLayer->SetSortingOrder(R::kDownLayer);
    ClearTrails();
}

// The skin's sprite comes first; without a skin, or with an empty path for it, the seat's own
// colour from the table is used. The seat test guards that table's index.
void RacingCarsPlayerEntity_Russian::ChangeRander(int seat) {
    if (seat < 0 || seat > 3) return;
    if (data != nullptr && data->SkinInfo != nullptr) {
        const std::string path = ShopManager_Russian::GetSkinAssetPath(data->SkinInfo, seat);
        if (!path.empty()) {
            UIUtils::ReplaceSpriteAtlasInModules(m_CarSpr.Get(), "ShopItem", path, false);
            return;
        }
    }
    UIUtils::ReplaceSpriteAtlasInModules(m_CarSpr.Get(), kCarAtlas, R::kCarSprPaths[static_cast<size_t>(seat)],
                                         false);
}

void RacingCarsPlayerEntity_Russian::BindJoyPad(JoyStickFLW_Russian* joystick) {
    if (joystick == nullptr) return;
    // This flag lets FixedUpdate read the stick. The values come from the manager's inputs for the
    // seat; the joystick object is not kept.
    joyBound = true;
    joystick->ActiveJoy(true);
}

void RacingCarsPlayerEntity_Russian::SetLightAct(bool on) {
    if (!m_Light) return;
    // An earlier fade has to end first, or it would go on lowering the alpha that is set to 1
    // below.
    lightFade.Kill();
    QVZintraExtension::TrySetActive(&m_Light->gameObject(), on);
    if (!on) return;
    m_Light->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // The tween's functions hold their own copy of the handle and test it on each call, so they do
    // not depend on this car or on the light still existing.
    engine::Handle<engine::SpriteRenderer> light = m_Light;
    lightFade = RacingCarsGameMgr_Russian::Instance().Scope().Keep(
        engine::Tweens::To(
            m_Light.Get(), [light] { return light ? light->GetColor().a : 0.0f; },
            [light](float a) {
                if (light) light->SetColor({1.0f, 1.0f, 1.0f, a});
            },
            0.0f, 0.3f)
            .SetEase(engine::Ease::InCirc));
}

// Tells whether the object is active, not how bright it is: after the 0.3 second fade the alpha is
// 0 but this still returns true.
bool RacingCarsPlayerEntity_Russian::LightShown() const {
    return m_Light && m_Light->gameObject().ActiveSelf();
}

engine::Vector2 RacingCarsPlayerEntity_Russian::Position2() const {
    if (m_Rb2d) return m_Rb2d->Position();
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

engine::Vector2 RacingCarsPlayerEntity_Russian::Velocity() const {
    return m_Rb2d ? m_Rb2d->Velocity() : engine::Vector2{0.0f, 0.0f};
}

float RacingCarsPlayerEntity_Russian::Heading() const {
    return m_Rb2d ? m_Rb2d->Rotation() : transform().EulerAngles().z;
}

int RacingCarsPlayerEntity_Russian::SortOrder() const {
    return m_SortLayer ? m_SortLayer->SortingOrder() : 0;
}

// Transform and body are both written so that they agree at once. Any spin is dropped, and the
// trails are cleared last so that no streak is drawn across the jump.
void RacingCarsPlayerEntity_Russian::Place(engine::Vector2 position, float heading, engine::Vector2 velocity) {
    transform().SetPosition({position.x, position.y, 0.0f});
    transform().SetEulerAngles({0.0f, 0.0f, heading});
    if (m_Rb2d) {
        m_Rb2d->SetPosition(position);
        m_Rb2d->SetRotation(heading);
        m_Rb2d->SetVelocity(velocity);
        m_Rb2d->SetAngularVelocity(0.0f);
    }
    ClearTrails();
}

// A call can move the chase to the next waypoint and draw from the manager's random stream, so it
// is not a plain getter; FixedUpdate calls it once per step.
engine::Vector2 RacingCarsPlayerEntity_Russian::GetNextPoint() {
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    return R::NextPoint(chase, Position2(), mgr.AIWayPoints(), mgr.Random());
}

void RacingCarsPlayerEntity_Russian::MovePhysics(engine::Vector2 direction, float force, float dt) {
    if (!m_Rb2d) return;
    m_Rb2d->AddForce(direction * force);
    // The step turns the body by the interpolated share; turning by velocity keeps the body's shape as it is.
    const float heading = m_Rb2d->Rotation();
    // From heading 0 with a push along (1, 0) and dt 0.02, TurnToward gives -9 degrees, so the
    // speed is -9 / 0.02 = -450 degrees per second. DeltaAngle keeps the turn on the short way
    // round at the 360 degree seam. dt must not be zero.
    m_Rb2d->SetAngularVelocity(engine::Mathf::DeltaAngle(heading, R::TurnToward(heading, direction, dt)) / dt);
}

void RacingCarsPlayerEntity_Russian::FixedUpdate() {
    if (data == nullptr) return;
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    if (!mgr.HaveStartGame()) return;
    // Without a push the heading holds, whatever a bump would spin.
    if (m_Rb2d) m_Rb2d->SetAngularVelocity(0.0f);
    engine::Vector2 direction;
    if (isAI) {
        const engine::Vector2 target = GetNextPoint();
        // NextPoint returns the zero vector when the track has no waypoints; the car then gets no
        // push.
        if (target.x * target.x + target.y * target.y < 1e-10f) return;
        direction = R::DirectionTo(Position2(), target);
    } else {
        if (!joyBound) return;
        // The stick is not normalised here, so its length scales the force, while the turn depends
        // only on its direction. The computer's direction has length 1 and gets the full force.
        direction = mgr.Inputs().Of(data->PlayerId).stick;
        if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return;
    }
    MovePhysics(direction, curForce, engine::Time::FixedDeltaTime());
    // Reached only by a car that is being pushed, since the returns above leave earlier.
    mgr.EngineSound(true);
}

// Gates, pads and walls work on every track. A collider with none of those tags is looked at as a
// bridge zone, and only on the bridge tracks.
void RacingCarsPlayerEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    if (data == nullptr) return;
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(Constant::Tag::Door)) {
        EnterGate(other);
    } else if (o.CompareTag(Constant::Tag::SpeedUpPad)) {
        HitPad(other);
    } else if (o.CompareTag(Constant::Tag::Wall)) {
        WrapAcross(R::WrapOf(o.Name()));
    } else if (RacingCarsGameMgr_Russian::Instance().IsBridgeMap()) {
        const R::Zone zone = R::ZoneOfTag(o.Tag());
        if (zone != R::Zone::None) ChangeLevel(R::OnZoneEnter(level, zone));
    }
}

void RacingCarsPlayerEntity_Russian::OnTriggerExit2D(engine::Collider2D& other) {
    if (data == nullptr || !RacingCarsGameMgr_Russian::Instance().IsBridgeMap()) return;
    const R::Zone zone = R::ZoneOfTag(other.gameObject().Tag());
    if (zone != R::Zone::None) ChangeLevel(R::OnZoneExit(level, zone));
}

void RacingCarsPlayerEntity_Russian::EnterGate(engine::Collider2D& gate) {
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    // Before the start and after the win the cars only coast.
    if (!mgr.HaveStartGame()) return;
    // Along the track is along the gate's up axis.
    const engine::Vector2 up = UpOf(gate.transform().EulerAngles().z);
    const engine::Vector2 v = Velocity();
    // The dot product's sign gives the way of travel: a gate at -90 degrees has up (1, 0), so a
    // velocity of (3, 1) gives 3 and is forward. Standing still or moving exactly across the gate
    // gives 0 and counts as backward.
    const bool forward = v.x * up.x + v.y * up.y > 0.0f;
    const bool finish = gate.gameObject().Name() == "win";
    const R::GateOutcome outcome = R::EnterGate(lap, finish, forward, data->MapCPs);
    // Reported for each gate entry during play; after a backward one the count is simply
    // unchanged.
    mgr.GateEntered(data->PlayerId, lap.gateEntries);
    if (outcome != R::GateOutcome::Lap && outcome != R::GateOutcome::Won) return;
    // Written before LapCounted, so a refresh that reads the data finds the new count. A winning
    // entry is a lap too and runs through the light and sound below.
    data->Laps = lap.laps;
    mgr.LapCounted();
    if (outcome == R::GateOutcome::Won) {
        mgr.WinGame(data->PlayerId);
        PlayFrameSound(SoundType::Game_Football_Cheer);
    }
    SetLightAct(true);
    PlayFrameSound(SoundType::SpaceWar_ReHP);
}

void RacingCarsPlayerEntity_Russian::HitPad(engine::Collider2D& pad) {
    // A second pad restarts the wait. With pads hit at 0 and 0.3 seconds the boost lasts until
    // 0.8; if the first routine kept running it would end the boost at 0.5.
    m_SpeedUp_IE.Stop();
    m_SpeedUp_IE = RacingCarsGameMgr_Russian::Instance().Scope().Start(*this, CarSpeedUP());
    PlayFrameSound(SoundType::Game_Tank_Fire);
    RacingCarsGameMgr_Russian::Instance().ScrollPad(pad);
}

engine::Routine RacingCarsPlayerEntity_Russian::CarSpeedUP() {
    curForce = data != nullptr ? data->MaxForce : R::kMaxForce;
    co_await engine::WaitSeconds(RacingCarsGameMgr_Russian::Instance().CarSpeedUpWait());
    // The data is tested again because OnHide may have cleared it during the wait.
    curForce = data != nullptr ? data->AccForce : R::kAccForce;
}

void RacingCarsPlayerEntity_Russian::WrapAcross(R::Wrap wrap) {
    if (wrap == R::Wrap::None) return;
    // Read before Place, which overwrites all three; the car keeps its height, speed and heading
    // and only x changes.
    const engine::Vector2 p = Position2();
    const engine::Vector2 v = Velocity();
    const float heading = Heading();
    Place({R::WrapX(wrap), p.y}, heading, v);
    // The index moves on, so the next NextPoint call picks a new target in place of the one chased
    // before the jump.
    if (wrap == R::Wrap::ToLeft && isAI)
        R::Advance(chase, static_cast<int>(RacingCarsGameMgr_Russian::Instance().AIWayPoints().size()));
}

void RacingCarsPlayerEntity_Russian::ChangeLevel(R::Level next) {
    // Without a collider the level is not changed either, so the car stays neutral.
    if (next == level || !m_Col) return;
    RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
    // The level's own set collides again and the other one's is ignored; the physics world drops an ignored
    // trigger pair without an exit, so ignoring the other zone never throws the car off its level.
    auto ignore = [this](const std::vector<engine::Handle<engine::Collider2D>>& set, bool on) {
        for (const auto& c : set)
            if (c) engine::Physics2D::IgnoreCollision(*m_Col, *c, on);
    };
    level = next;
    switch (next) {
        case R::Level::Upper:
            ignore(mgr.UpBridgeCols(), false);
            ignore(mgr.DownBridgeCols(), true);
            if (m_SortLayer) m_SortLayer->SetSortingOrder(R::kUpLayer);
            gameObject().SetLayer(engine::Layers::NameToLayer(Constant::Layer::BridgeUp));
            break;
        case R::Level::Lower:
            ignore(mgr.DownBridgeCols(), false);
            ignore(mgr.UpBridgeCols(), true);
            if (m_SortLayer) m_SortLayer->SetSortingOrder(R::kDownLayer);
            gameObject().SetLayer(engine::Layers::NameToLayer(Constant::Layer::BridgeDown));
            break;
        // Both sets collide again, but the sorting order is left alone: a car coming off the deck
        // keeps order 60 until it enters the underpass or is shown again.
        case R::Level::Neutral:
            ignore(mgr.UpBridgeCols(), false);
            ignore(mgr.DownBridgeCols(), false);
            gameObject().SetLayer(engine::Layers::Default);
            break;
    }
}

void RacingCarsPlayerEntity_Russian::ClearTrails() {
    if (m_TrailR) m_TrailR->Clear();
    if (m_TrailL) m_TrailL->Clear();
}

void RacingCarsPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    StopAllRoutines();
    m_SpeedUp_IE = {};
    lightFade.Kill();
    if (m_Col) {
        RacingCarsGameMgr_Russian& mgr = RacingCarsGameMgr_Russian::Instance();
        // OnShow sets the level to neutral without touching collision pairs, so pairs still
        // ignored here would carry over into the car's next match.
        for (const auto* set : {&mgr.UpBridgeCols(), &mgr.DownBridgeCols()})
            for (const auto& c : *set)
                if (c) engine::Physics2D::IgnoreCollision(*m_Col, *c, false);
    }
    ClearTrails();
    // The manager's data must not go on pointing at a hidden car.
    if (data != nullptr) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
