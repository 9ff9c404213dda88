// The table's children, the cue's aim and strike, the aim line by ray cast and the rest check.
#include "game/party/billiards/BilliardsBilliardTableEntity_Russian.h"

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"
#include "game/party/billiards/BilliardsRules.h"

namespace QV::Main {

namespace {
// Turns a tap or a drag into the rotation of the cue pivot and into the manager's hitDir, which
// the manager passes to the white ball at the strike. Showing the table reads the ball places from
// the scene and hands them to the manager, which shows the balls. A strike plays the cue tween and
// starts a routine that polls the manager until the balls rest, then ends the turn and sets up the
// next one.
constexpr std::string_view kAtlas = "GameBilliards";
constexpr int kSoundCueHit = 161;

// Gives the rotation whose local y axis points at the target within the table plane; the cue and
// the aim ray both use that axis as their forward. From (0, 0) to (2, 0) the y axis turns onto +x,
// a z angle of -90 degrees. A target on top of the start has no direction and yields the identity.
engine::Quaternion UpTowards(engine::Vector3 from, engine::Vector3 target) {
    engine::Vector3 up = target - from;
    up.z = 0.0f;
    if (up.Magnitude() <= 1e-5f) return engine::Quaternion::Identity();
    // Forward along the world z axis, up towards the target.
    return engine::Quaternion::LookRotation(engine::Vector3::forward(), up);
}
}  // namespace

BilliardsBilliardTableEntity_Russian* BilliardsBilliardTableEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<BilliardsBilliardTableEntity_Russian>() : nullptr;
}

void BilliardsBilliardTableEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    // The pivot sits on the white ball and turns; cue is its child and slides along the pivot's y,
    // so pulling the stick back leaves the aim untouched.
    billiardCue = FindChild<engine::Transform>(transform(), "BilliardCue");
    cue = FindChild<engine::Transform>(transform(), "BilliardCue/cue");
    spr_b = FindChild<engine::SpriteRenderer>(transform(), "BilliardCue/cue/spr_b");
    spr_r = FindChild<engine::SpriteRenderer>(transform(), "BilliardCue/cue/spr_r");
    aimLine = FindChild<engine::LineRenderer>(transform(), "BilliardCue/line");
    spr_nextBall = FindChild<engine::SpriteRenderer>(transform(), "BilliardCue/spr_nextBall");
}

void BilliardsBilliardTableEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BilliardsBilliardTableEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    SetBilliardCueActive(false);
    std::vector<engine::Vector3> places;
    if (engine::Transform* locates = FindChild<engine::Transform>(transform(), "BallLocates")) {
        // The holder first, then its children in order: entry 1 is the white ball's place.
        places.push_back(locates->Position());
        for (size_t i = 0; i < locates->ChildCount(); ++i) places.push_back(locates->GetChild(i)->Position());
    }
    // Drops the holder: 4 entries leave 3 balls, white first. Without a holder or children the
    // list is empty, and SetAllBalls logs an error and shows no ball.
    std::vector<engine::Vector3> balls(places.size() > 1 ? places.begin() + 1 : places.end(), places.end());
    BilliardsGameMgr_Russian::Instance().SetAllBalls(balls);
    if (!balls.empty()) {
        SetBilliardCuePos(balls.front());
        // The argument is a world point, not a direction: the cue turns from the white ball's
        // place towards (1, 0, 0).
        SetHitBallDir({1.0f, 0.0f, 0.0f}, false);
    }
    if (aimLine) aimLine->SetPositions({{-2.0f, 0.0f, 0.0f}, {1.94f, 0.0f, 0.0f}});
    if (spr_nextBall) spr_nextBall->transform().SetPosition({0.81f, 0.0f, 0.0f});
    ChangeBallarm();
}

void BilliardsBilliardTableEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void BilliardsBilliardTableEntity_Russian::ChangeBallarm() {
    const auto& skins = BilliardsGameMgr_Russian::Instance().m_BallarmsPath;
    if (spr_b) UIUtils::ReplaceSpriteAtlasInModules(spr_b.Get(), kAtlas, skins[0], false);
    if (spr_r) UIUtils::ReplaceSpriteAtlasInModules(spr_r.Get(), kAtlas, skins[1], false);
}

void BilliardsBilliardTableEntity_Russian::SetBilliardCueActive(bool shown) {
    QVZintraExtension::TrySetActive(billiardCue ? &billiardCue->gameObject() : nullptr, shown);
    SetAimLine();
}

void BilliardsBilliardTableEntity_Russian::SetBilliardCuePos(engine::Vector3 position) {
    const int player = BilliardsGameMgr_Russian::Instance().playerId;
    QVZintraExtension::TrySetActive(spr_b ? &spr_b->gameObject() : nullptr, player == 1);
    QVZintraExtension::TrySetActive(spr_r ? &spr_r->gameObject() : nullptr, player == 2);
    if (cue) cue->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (billiardCue) billiardCue->SetPosition({position.x, position.y, billiardCue->Position().z});
    SetBilliardCueActive(true);
}

void BilliardsBilliardTableEntity_Russian::SetHitBallDir(engine::Vector3 target, bool tween) {
    twn_cueRot.Kill();
    engine::Transform* pivot = billiardCue.Get();
    if (pivot == nullptr) return;
    const engine::Vector3 from = pivot->Position();
    const engine::Quaternion wanted = UpTowards(from, target);
    if (tween) {
        twn_cueRot = BilliardsGameMgr_Russian::Instance().Scope().Keep(
            engine::Tweens::DoRotateQuaternion(pivot, wanted, BilliardsRules::kAimTurnTime)
                .SetEase(engine::Ease::OutCirc)
                .SetLink(&gameObject())
                .OnUpdate([this] { SetAimLine(); }));
    } else {
        pivot->SetRotation(wanted);
        SetAimLine();
    }
    // Set at once even while the tween still turns the cue, so a strike during the turn goes
    // towards the target and not along the angle shown.
    BilliardsGameMgr_Russian::Instance().hitDir = BilliardsRules::HitDirection(from, target);
}

// A relative aim: the turn is added to the rotation the cue has now, so a drag that cuts off a
// tap's tween carries on from the angle reached.
void BilliardsBilliardTableEntity_Russian::SetHitBallAccurDir(engine::Vector3 from, engine::Vector3 point) {
    engine::Transform* pivot = billiardCue.Get();
    if (pivot == nullptr) return;
    twn_cueRot.Kill();
    const engine::Vector3 at = pivot->Position();
    const float distance = engine::Vector2::Distance({at.x, at.y}, {point.x, point.y});
    cueAimSens = BilliardsRules::AimSensitivity(distance);
    const float turn = BilliardsRules::DragTurn({from.x, from.y}, {point.x, point.y}, {at.x, at.y});
    engine::Vector3 euler = pivot->LocalEulerAngles();
    auto positive = [](float a) { return a < 0.0f ? a + 360.0f : a; };
    // An angle of -30 first becomes 330; a turn of 10 then gives 320.
    pivot->SetLocalEulerAngles({positive(euler.x), positive(euler.y), positive(euler.z) - turn});
    engine::Vector3 up = pivot->Up();
    up.z = 0.0f;
    const float length = up.Magnitude();
    // Read back from the rotated pivot, so the shot follows the cue as drawn and replaces the
    // target direction that a cut-off tween had already stored.
    BilliardsGameMgr_Russian::Instance().hitDir = length > 1e-5f ? up / length : engine::Vector3{};
    SetAimLine();
}

// Casts from the pivot along its y axis, so callers move or turn the pivot first; otherwise the
// line would show the previous aim.
void BilliardsBilliardTableEntity_Russian::SetAimLine() {
    engine::Transform* pivot = billiardCue.Get();
    if (pivot == nullptr || !aimLine) return;
    const engine::Vector3 from = pivot->Position();
    const engine::Vector3 up = pivot->Up();
    const std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(
        {from.x, from.y}, {up.x, up.y}, BilliardsRules::kAimRayLength, engine::Physics2D::kAllLayers);
    // The first hit is the white ball under the pivot; fewer than two keeps the last shape.
    if (hits.size() < 2) return;
    const engine::RaycastHit2D& second = hits[1];
    // This tag is what tells a ball from a cushion here. A hit without a transform counts as no
    // ball and passes a zero centre.
    const bool ball = second.transform != nullptr &&
                      second.transform->gameObject().CompareTag(Constant::Tag::SenceDeathLaser);
    const engine::Vector3 centre =
        second.transform != nullptr ? second.transform->Position() : engine::Vector3{};
    aimLine->SetPositions(BilliardsRules::AimLine({from.x, from.y, 0.0f}, second.point, ball, centre));
    if (spr_nextBall) spr_nextBall->transform().SetPosition({second.point.x, second.point.y, 0.0f});
}

void BilliardsBilliardTableEntity_Russian::SetCuePos(float y) {
    if (cue) cue->SetLocalPosition({0.0f, y, 0.0f});
}

void BilliardsBilliardTableEntity_Russian::HitAnim() {
    MatchScope& scope = BilliardsGameMgr_Russian::Instance().Scope();
    if (!BilliardsGameMgr_Russian::Instance().HaveStartGame()) return;
    twn_cueHit.Kill();
    PlayFrameSound(kSoundCueHit);
    if (cue) {
        // SetCuePos leaves the stick at a negative y, so moving to 0 is the thrust. The cue then
        // hides until NextTurn places it again.
        twn_cueHit = scope.Keep(engine::Tweens::DoLocalMoveY(cue.Get(), 0.0f, BilliardsRules::kStrikeTime)
                                    .SetEase(engine::Ease::OutCubic)
                                    .SetLink(&gameObject())
                                    .OnComplete([this] { SetBilliardCueActive(false); }));
    }
    // An earlier check still running would end the turn a second time.
    ballStopRoutine.Stop();
    ballStopRoutine = scope.Start(*this, IECheckBallStop());
}

engine::Routine BilliardsBilliardTableEntity_Russian::IECheckBallStop() {
    BilliardsGameMgr_Russian& mgr = BilliardsGameMgr_Russian::Instance();
    if (!mgr.HaveStartGame()) co_await engine::NextFrame();
    // Right after the strike the balls may not yet count as moving, and CheckBallStop would report
    // rest at once; the delay covers that start.
    co_await engine::WaitSeconds(BilliardsRules::kRestCheckDelay);
    while (!mgr.CheckBallStop()) co_await engine::EndOfFrame();
    // TurnOver can end the match when no red ball is left, so the state is asked again before the
    // next turn is set up.
    mgr.TurnOver();
    if (mgr.HaveStartGame()) mgr.NextTurn();
}

}  // namespace QV::Main
