// The cross-road runner.
#include "game/racing/crossroad/CrossRoadFatBoyEntity_Russian.h"

#include "appfw/entity/EntityComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Ease.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/SoundType.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/racing/crossroad/CrossRoadFastCarEntity_Russian.h"
#include "game/racing/crossroad/CrossRoadGameMgr_Russian.h"

namespace QV::Main {

namespace {

// Drives one seat's runner from its first showing to its death. A person's button and a computer
// seat's look ahead both end up as presses in the manager's inputs. RunForword starts a hop and
// the update moves it along, then compares the runner with the camera. A vehicle's trigger and the
// camera's lead both lead to Dead, which tells the manager once and hides the runner a second
// later.
constexpr float kHideAfterDeath = 1.0f;

int VehicleMask() {
    const int index = engine::Layers::NameToLayer("Table");
    // Turns the layer's index into its bit, so index 5 becomes 32. An unknown layer gives a mask
    // with no bits set instead of a shift by a negative number.
    return index >= 0 ? (1 << index) : 0;
}

}  // namespace

void CrossRoadFatBoyEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    data = dynamic_cast<CrossRoadFatBoyEntityData_Russian*>(GetEntityData());
    isMoving = false;
    isAlive = true;
    hopTime = 0.0f;
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    const int seat = data->playerID;
    isAI = mgr.Roster().DrivenByComputer(seat);
    hopSeconds = CrossRoadRules::HopSeconds(seat, isAI);
    detecSize = {CrossRoadRules::kSenseWidth, CrossRoadRules::SenseHeight(seat)};
    // The seat indexes an array of four buttons, so the range is checked first. Computer seats get
    // no button.
    if (!isAI && seat >= 0 && seat < 4) {
        if (AniButton_Russian* btn = mgr.playerCtrbtns[static_cast<size_t>(seat)].Get()) {
            button = btn;
            QVZintraExtension::TrySetActive(&btn->gameObject(), true);
            // The callbacks keep the seat number and fetch the manager when called, so they hold
            // no pointer to this runner.
            btn->OnPointDown = [seat] { CrossRoadGameMgr_Russian::Instance().Inputs().Press(seat); };
            btn->OnPointUp = [seat] { CrossRoadGameMgr_Russian::Instance().Inputs().Release(seat); };
        }
    }
    ChangeSelfTeamColor(seat);
    ChangeHat(seat);
}

void CrossRoadFatBoyEntity_Russian::Unbind() {
    if (AniButton_Russian* btn = button.Get()) {
        btn->OnPointDown = nullptr;
        btn->OnPointUp = nullptr;
        QVZintraExtension::TrySetActive(&btn->gameObject(), false);
    }
    // Emptying the handle makes a second call harmless; a runner that dies is unbound in Dead and
    // again in OnHide.
    button = {};
}

void CrossRoadFatBoyEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    Unbind();
    isMoving = false;
    // The link is cut while data is still known, so the data does not go on pointing to a hidden
    // runner.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

void CrossRoadFatBoyEntity_Russian::RunForword() {
    if (isMoving || !isAlive || data == nullptr) return;
    if (!CrossRoadGameMgr_Russian::Instance().HaveStartGame()) return;
    if (engine::Animation* body = BodyAnimation()) body->Play("run");
    HandRun();
    PlayFrameSound(SoundType::Game_HighWay_Jump);
    isMoving = true;
    // The start is noted once per hop, since StepHop measures the whole hop from it.
    hopFrom = transform().Position().x;
    hopTime = 0.0f;
}

void CrossRoadFatBoyEntity_Russian::StepHop(float dt) {
    if (!isMoving || data == nullptr) return;
    hopTime += dt;
    const float t = hopSeconds > 0.0f ? std::min(hopTime / hopSeconds, 1.0f) : 1.0f;
    engine::Vector3 p = transform().Position();
    // Computed from the start and not added up frame by frame, so rounding does not build up over
    // many hops. With a start of 4 and a step of -2 the hop ends at 2.
    p.x = hopFrom + data->oneStep * engine::Eases::Evaluate(engine::Eases::kDefault, t);
    transform().SetPosition(p);
    if (t >= 1.0f) Stop();
}

void CrossRoadFatBoyEntity_Russian::Stop() {
    isMoving = false;
    AnimStop();
}

void CrossRoadFatBoyEntity_Russian::Dead() {
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    // A vehicle and the camera can both catch the runner; isAlive lets only the first of them
    // through, so the manager hears of one death per showing.
    if (!isAlive || data == nullptr || !mgr.HaveStartGame()) return;
    QVDebug::Log("CrossRoad: runner of seat " + std::to_string(data->playerID) + " is out");
    AnimDead();
    PlayFrameSound(SoundType::Game_Scream);
    isMoving = false;
    isAlive = false;
    mgr.ShakeCamera();
    // The id is copied because data may be null or in use elsewhere when the delayed call runs.
    // The callback finds the entity by id and does not touch this object.
    const int id = data->Id();
    mgr.Scope().After(
        kHideAfterDeath,
        [id] {
            if (appfw::EntityComponent* entities = GameEntryBase::Entity())
                EntityExtensionBase::ForceHideEntity(*entities, id);
        },
        MatchTime::Real, &gameObject());
    // The button goes at once, not with the body a second later, so a dead runner's seat can press
    // no more.
    Unbind();
    mgr.PlayerDead(data->playerID);
}

void CrossRoadFatBoyEntity_Russian::AIUpdate() {
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    if (!mgr.HaveStartGame()) return;
    const engine::Vector3 p = transform().Position();
    // The sensing box moves to the next column before the checks below, so its position stays
    // current even during a hop.
    detecPos = {CrossRoadRules::NextColumnX(p.x), p.y};
    if (isMoving || !isAlive || data == nullptr) return;
    // A computer seat presses like a person when the column ahead is clear.
    if (engine::Physics2D::OverlapBox(detecPos, detecSize, 0.0f, VehicleMask()) == nullptr) {
        mgr.Inputs().Press(data->playerID);
        // Released in the same call, so the seat's input is not left held down and the next clear
        // look can press again.
        mgr.Inputs().Release(data->playerID);
    }
}

void CrossRoadFatBoyEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    FatBoyEntity_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr || !isAlive) return;
    // The hop comes first, so the camera checks below use this frame's position.
    StepHop(elapseSeconds);
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    const float x = transform().Position().x;
    if (mgr.isGolong && CrossRoadRules::NeedsCatchUp(x, mgr.CameraX())) mgr.CatchUp();
    // Tested after the catch-up, with the camera's position read anew, so a camera that has just
    // been moved is judged where it now stands.
    if (CrossRoadRules::LeftBehind(x, mgr.CameraX())) {
        Dead();
    }
}

void CrossRoadFatBoyEntity_Russian::OnTriggerEnter2D(engine::Collider2D& other) {
    // The vehicle component is looked for on the collider's direct parent, so a vehicle's collider
    // has to be an immediate child of the vehicle object. Other triggers are ignored.
    engine::Transform* parent = other.transform().Parent();
    if (parent == nullptr || parent->gameObject().GetComponent<CrossRoadFastCarEntity_Russian>() == nullptr) return;
    if (isAlive) Dead();
}

}  // namespace QV::Main
