// The party pawn entity: colour, hat, extra parts, and the moves and card effects its rules show.
#include "game/party/party/ChessPlayerEntity_Russian.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyCamera.h"
#include "game/party/party/PartyPawn.h"

namespace QV::Main {

namespace {

// Shows one seat's pawn on the party board and hands the operations called on it to that seat's
// PartyPawn rules. OnShow ties the entity to its pawn data through pointers in both directions,
// and Detach undoes that on hide or destroy. The operations find their rules through Model() and
// do nothing when there is no match. The Show methods change only the scene, taking board-local
// targets that World() shifts to world positions. Moves share one tween handle and turns another,
// so a new move can stop the last one, while LateUpdate keeps the draw order in step with the
// pawn's height on the board.
constexpr const char* kJump = "jump";
constexpr const char* kReborn = "reborn";
constexpr const char* kShieldStandby = "Standby";
constexpr const char* kShieldBroken = "Broken";
constexpr const char* kStealLoop = "Loop";
// How far the upright figure leans toward the side it faces, in degrees.
constexpr float kLean = 8.0f;
// Draw order: rows of the board a pawn may stand on (lower on the board draws in front), then the seat.
constexpr float kRowsPerUnit = 12.0f;
// Four seats of kSeatSpan fill a row exactly (4 * 12 = 48), so rows don't overlap as long as a
// sprite's own order stays within 0 to 11.
constexpr int kRowSpan = 48;
constexpr int kSeatSpan = 12;
constexpr int kOrderBase = 100;

ChessPartyGameMgr_Russian& Mgr() {
    return ChessPartyGameMgr_Russian::Instance();
}

}  // namespace

// Looks up the optional parts and saves their resting values, which later effects overwrite and
// then restore from here.
void ChessPlayerEntity_Russian::OnInit(const std::any& userData) {
    FatBoyEntity_Russian::OnInit(userData);
    auto child = [this](const char* name) -> engine::GameObject* {
        engine::Transform* t = transform().Find(name);
        if (t == nullptr)
            QVDebug::LogError(std::string("ChessPlayerEntity_Russian: no child \"") + name + "\"");
        return t != nullptr ? &t->gameObject() : nullptr;
    };
    engine::GameObject* shield = child("Shield");
    engine::GameObject* hand = child("StealHand");
    m_Shield = shield != nullptr ? shield->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // The break effect enlarges the shield, so OnShow and ShowShield need this scale to put it
    // back.
    if (shield != nullptr) m_ShieldScale = shield->transform().LocalScale();
    m_StealHand = hand != nullptr ? hand->GetComponent<engine::SkeletonAnimation>() : nullptr;
    m_Turtle = child("Turtle");
    m_WinHalo = child("WinCircle");
    m_Body = transform().Find("anim");
    if (m_Body) m_BodyScale = m_Body->LocalScale().x;
    m_Renderers.clear();
    // LateUpdate overwrites the sorting orders, so the starting ones are kept here and added to a
    // fresh base each time.
    for (engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        m_Renderers.emplace_back(r, r->SortingOrder());
}

// Clears what an earlier showing may have left behind before the pawn appears. Without pawn data
// it stops early, and the null m_Data then turns the operations and LateUpdate into no-ops.
void ChessPlayerEntity_Russian::OnShow(const std::any& userData) {
    FatBoyEntity_Russian::OnShow(userData);
    m_Data = dynamic_cast<ChessPlayerEntityData_Russian*>(GetEntityData());
    KillMoves();
    if (m_Data == nullptr) {
        QVDebug::LogError("ChessPlayerEntity_Russian: shown without pawn data");
        return;
    }
    m_Data->Entity = this;
    const int seat = m_Data->PlayerID;
    // The mirroring is reset first because SetBodyAngle keeps the current one when the angle
    // points nearly straight up or down.
    if (m_Body) m_Body->SetLocalScale({m_BodyScale, m_Body->LocalScale().y, m_Body->LocalScale().z});
    SetBodyAngle(Mgr().CurMode == ChassGameMode::PrizeCup ? kCupShowAngle : kRaceShowAngle);
    if (m_Body) m_Body->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    ChangeSelfTeamColor(seat);
    ChangeHat(seat);
    if (m_WinHalo) {
        engine::Tweens::Kill(&m_WinHalo->transform());
        QVZintraExtension::TrySetActive(m_WinHalo.Get(), false);
    }
    // A hide still pending from an earlier break would otherwise switch off a shield raised in
    // this showing.
    m_ShieldOff.Kill();
    if (engine::GameObject* shield = ShieldObject()) {
        engine::Tweens::Kill(&shield->transform());
        shield->transform().SetLocalScale(m_ShieldScale);
    }
    QVZintraExtension::TrySetActive(ShieldObject(), false);
    QVZintraExtension::TrySetActive(m_Turtle.Get(), false);
    QVZintraExtension::TrySetActive(StealHandObject(), false);
    // Sets the draw order at once instead of waiting for the next regular pass.
    LateUpdate();
}

void ChessPlayerEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    KillMoves();
    m_ShieldOff.Kill();
    Detach();
    FatBoyEntity_Russian::OnHide(isShutdown, userData);
}

void ChessPlayerEntity_Russian::OnDestroy() {
    Detach();
    FatBoyEntity_Russian::OnDestroy();
}

// The data's back pointer is cleared only if it still names this entity, so another entity shown
// with the same data keeps its link. A second call, as from OnDestroy after OnHide, changes
// nothing.
void ChessPlayerEntity_Russian::Detach() {
    if (m_Data != nullptr && m_Data->Entity == this) m_Data->Entity = nullptr;
    m_Data = nullptr;
}

void ChessPlayerEntity_Russian::KillMoves() {
    m_MoveTween.Kill();
    m_TurnTween.Kill();
}

// The seat number alone is not enough: the rules must hold the very data object this entity shows,
// otherwise null is returned.
PartyPawn* ChessPlayerEntity_Russian::Model() const {
    if (m_Data == nullptr) return nullptr;
    PartyPawn* pawn = Mgr().GetPawn(m_Data->PlayerID);
    return pawn != nullptr && &pawn->Data == m_Data ? pawn : nullptr;
}

// Gives -1 when no matching rules are found.
int ChessPlayerEntity_Russian::LastMapPointIdx() const {
    const PartyPawn* pawn = Model();
    return pawn != nullptr ? pawn->lastMapPointidx : -1;
}

// With the board at its default (100, 100, 0), the local point (2, 3, 0) becomes (102, 103, 0).
engine::Vector3 ChessPlayerEntity_Russian::World(engine::Vector3 boardLocal) const {
    return Mgr().ChessPartyGamePos + boardLocal;
}

// A seat without a hat row, or a row that gives an empty asset name, hides the hat sprite.
void ChessPlayerEntity_Russian::ChangeHat(int seat) {
    engine::SpriteRenderer* hat = Hat();
    if (hat == nullptr) return;
    // The hat array has four entries and unchecked indexing, so a seat outside 0 to 3 counts as
    // bareheaded.
    tmpinfo = seat >= 0 && seat < 4 ? Mgr().m_PlayerHatsPath[static_cast<std::size_t>(seat)] : nullptr;
    const std::string name = tmpinfo != nullptr ? ShopManager_Russian::GetShopAssetPath(tmpinfo, seat) : "";
    if (name.empty()) {
        QVZintraExtension::TrySetActive(&hat->gameObject(), false);
        return;
    }
    QVZintraExtension::TrySetActive(&hat->gameObject(), true);
    UIUtils::ReplaceSpriteAtlasInModules(hat, "Common_Hats", name, false);
}

// ---- the operations, run by the seat's rules

void ChessPlayerEntity_Russian::MovePos(int steps) {
    // The rules are looked up on each call and never cached, so a call after OnHide has no effect.
    if (PartyPawn* p = Model()) p->MovePos(steps);
}
void ChessPlayerEntity_Russian::MovePosFwd() {
    if (PartyPawn* p = Model()) p->MovePosFwd();
}
void ChessPlayerEntity_Russian::MoveOver() {
    if (PartyPawn* p = Model()) p->MoveOver();
}
void ChessPlayerEntity_Russian::FlyTo(engine::Vector3 position, int index) {
    if (PartyPawn* p = Model()) p->FlyTo(position, index);
}
void ChessPlayerEntity_Russian::Win() {
    if (PartyPawn* p = Model()) p->Win();
}
void ChessPlayerEntity_Russian::AddStar(float amount, const char* message) {
    if (PartyPawn* p = Model()) p->AddStar(amount, message);
}
void ChessPlayerEntity_Russian::BoomBack(int squares) {
    if (PartyPawn* p = Model()) p->BoomBack(squares);
}
void ChessPlayerEntity_Russian::TrapBack(float amount, int squares) {
    if (PartyPawn* p = Model()) p->TrapBack(amount, squares);
}
void ChessPlayerEntity_Russian::StealByOther() {
    if (PartyPawn* p = Model()) p->StealByOther();
}
void ChessPlayerEntity_Russian::ActShield(bool on) {
    if (PartyPawn* p = Model()) p->ActShield(on);
}
void ChessPlayerEntity_Russian::ActTurtle(bool on) {
    if (PartyPawn* p = Model()) p->ActTurtle(on);
}
void ChessPlayerEntity_Russian::HookedByOther(int index, std::function<void()> callback) {
    // The callback passes to the rules; with no matching rules it is dropped without being run.
    if (PartyPawn* p = Model()) p->HookedByOther(index, std::move(callback));
}
void ChessPlayerEntity_Russian::ActHalo(bool on) {
    if (PartyPawn* p = Model()) p->ActHalo(on);
}

// ---- what the rules show

void ChessPlayerEntity_Russian::SetBodyAngle(float degrees) {
    m_BodyAngle = degrees;
    if (!m_Body) return;
    // The asset's front is its local -x: the angle turns it toward (-cos, -sin). The figure stands upright
    // on the board, so it leans toward that side instead of lying on it.
    const float rad = degrees * engine::Mathf::Deg2Rad;
    // At 0 degrees side is -1 and the x scale turns negative; at 180 degrees it is 1 and the scale
    // is positive.
    const float side = -std::cos(rad);
    // Within about 11.5 degrees of straight up or down the last mirroring stays, so the figure
    // doesn't flip back and forth on vertical moves.
    if (std::fabs(side) > 0.2f)
        m_Body->SetLocalScale(
            {side < 0 ? -m_BodyScale : m_BodyScale, m_Body->LocalScale().y, m_Body->LocalScale().z});
}

// Mirrors the figure at once and eases only the lean; zero or negative seconds set the lean at
// once too.
void ChessPlayerEntity_Russian::FaceToward(engine::Vector3 target, float seconds) {
    const engine::Vector3 d = World(target) - transform().Position();
    // A target closer than 0.0001 units gives no usable direction, so the present facing and any
    // running turn are kept.
    if (d.x * d.x + d.y * d.y < 1e-8f) return;
    const engine::Quaternion facing = PartyCamera::GetRotaDir(d, kBodyFacingOffset);
    SetBodyAngle(facing.EulerAngles().z);
    if (!m_Body) return;
    const float side = -std::cos(m_BodyAngle * engine::Mathf::Deg2Rad);
    // An angle of 180 degrees (side 1) leans by -8, 0 degrees (side -1) by 8, and 90 degrees stays
    // upright.
    const float lean = std::fabs(side) > 0.2f ? (side > 0 ? -kLean : kLean) : 0.0f;
    m_TurnTween.Kill();
    if (seconds <= 0.0f) {
        m_Body->SetLocalEulerAngles({0.0f, 0.0f, lean});
        return;
    }
    // The lean takes half the given time, so in ShowStep it is complete midway through the step.
    m_TurnTween = engine::Tweens::DoLocalRotate(m_Body.Get(), {0.0f, 0.0f, lean}, seconds * 0.5f)
                      .SetEase(engine::Ease::Linear)
                      .SetLink(&gameObject());
}

void ChessPlayerEntity_Russian::ShowWalkStart() {
    if (engine::Animation* body = BodyAnimation()) body->Play(Constant::AnimName::Run);
    HandRun();
}

// The even pace keeps a walk over several squares from slowing down at each one.
void ChessPlayerEntity_Russian::ShowStep(engine::Vector3 target, float seconds) {
    m_MoveTween.Kill();
    FaceToward(target, seconds);
    m_MoveTween = engine::Tweens::DoMove(&transform(), World(target), seconds)
                      .SetEase(engine::Ease::Linear)
                      .SetLink(&gameObject());
}

void ChessPlayerEntity_Russian::ShowIdle() {
    AnimStop();
    // A turn still running would tilt the body again after the reset below.
    m_TurnTween.Kill();
    if (m_Body) m_Body->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void ChessPlayerEntity_Russian::ShowJump(engine::Vector3 target, float seconds) {
    KillMoves();
    if (engine::Animation* body = BodyAnimation()) body->Restart(kJump);
    HandJump();
    FaceToward(target, 0.0f);
    m_MoveTween = engine::Tweens::DoMove(&transform(), World(target), seconds).SetLink(&gameObject());
}

void ChessPlayerEntity_Russian::ShowKnocked() {
    KillMoves();
    AnimDead();
}

// The tweens stop before the position is set, since a running move would drag the pawn off its new
// spot.
void ChessPlayerEntity_Russian::ShowPlaced(engine::Vector3 target) {
    KillMoves();
    transform().SetPosition(World(target));
    if (m_Body) m_Body->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (engine::Animation* body = BodyAnimation()) body->Restart(kReborn);
}

void ChessPlayerEntity_Russian::ShowHooked(engine::Vector3 target, float seconds) {
    KillMoves();
    FaceToward(target, 0.0f);
    // Without a duration the pawn is placed directly and no tween is made.
    if (seconds <= 0.0f) {
        transform().SetPosition(World(target));
        return;
    }
    m_MoveTween = engine::Tweens::DoMove(&transform(), World(target), seconds).SetLink(&gameObject());
}

void ChessPlayerEntity_Russian::ShowShield(bool on) {
    engine::GameObject* shield = ShieldObject();
    if (shield == nullptr) return;
    // Undoes a break in progress, so its delayed hide can't switch off a shield that is raised
    // again meanwhile.
    m_ShieldOff.Kill();
    engine::Tweens::Kill(&shield->transform());
    shield->transform().SetLocalScale(m_ShieldScale);
    if (on) {
        QVZintraExtension::TrySetActive(shield, true);
        m_Shield->State().SetAnimation(0, kShieldStandby, true);
        return;
    }
    // A shield that is already hidden doesn't play its break. One still breaking is active, so a
    // second call starts the break over.
    if (!shield->ActiveSelf()) return;
    m_Shield->State().SetAnimation(0, kShieldBroken, false);
    // It bursts outward while it breaks.
    engine::Tweens::DoScale(&shield->transform(), m_ShieldScale.x * 1.3f, kShieldBreakTime).SetLink(shield);
    // The object has to stay active while the break plays; only afterwards is it hidden and
    // returned to its resting scale.
    m_ShieldOff = engine::Tweens::DelayedCall(kShieldBreakTime, [this] {
                      if (engine::GameObject* s = ShieldObject()) {
                          QVZintraExtension::TrySetActive(s, false);
                          s->transform().SetLocalScale(m_ShieldScale);
                      }
                  }).SetLink(&gameObject());
}

void ChessPlayerEntity_Russian::ShowTurtle(bool on) {
    QVZintraExtension::TrySetActive(m_Turtle.Get(), on);
}

bool ChessPlayerEntity_Russian::HaloOn() const {
    return m_WinHalo && m_WinHalo->ActiveSelf();
}

void ChessPlayerEntity_Russian::ShowHalo(bool on) {
    // Asking for the current state again is ignored, so a lit halo keeps its pulse and spin
    // without a restart.
    if (!m_WinHalo || m_WinHalo->ActiveSelf() == on) return;
    QVZintraExtension::TrySetActive(m_WinHalo.Get(), on);
    if (!on) return;
    engine::Transform& halo = m_WinHalo->transform();
    // The pulse swings between the scale set here and kHaloPulseScale, so the start value must be
    // in place before the tween.
    halo.SetLocalScale({kHaloScale, kHaloScale, 1.0f});
    halo.SetLocalRotation(engine::Quaternion::Identity());
    engine::Tweens::DoScale(&halo, kHaloPulseScale, kHaloPulseTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(m_WinHalo.Get());
    // Each one-second loop continues from the angle the last one reached, giving a steady spin
    // with no jump back.
    engine::Tweens::DoLocalRotate(&halo, {0.0f, 0.0f, kHaloSpinPerSecond}, 1.0f,
                                  engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetLink(m_WinHalo.Get());
}

void ChessPlayerEntity_Russian::ShowSteal() {
    engine::GameObject* hand = StealHandObject();
    if (hand == nullptr) return;
    // Stops a drop that is still running, so two tweens don't move the hand at once.
    engine::Tweens::Kill(&hand->transform());
    QVZintraExtension::TrySetActive(hand, true);
    m_StealHand->State().SetAnimation(0, kStealLoop, false);
    hand->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    // Two yoyo loops take the hand from height 1 down to 0 and back up, so it is hidden after
    // twice kStealDropTime.
    engine::Tweens::DoLocalMoveY(&hand->transform(), 0.0f, kStealDropTime)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(hand)
        .OnComplete([this] { QVZintraExtension::TrySetActive(StealHandObject(), false); });
}

void ChessPlayerEntity_Russian::LateUpdate() {
    if (m_Data == nullptr) return;
    const float y = transform().Position().y - Mgr().ChessPartyGamePos.y;
    // At y = 5 the row is (8 - 5) * 12 = 36, and seat 2 gets base 100 + 36 * 48 + 2 * 12 = 1852.
    // At y = 4.9 the row rounds to 37, so even seat 0 draws in front with 1876. The clamp holds
    // heights off the board to rows 0 and 200.
    const int row = std::clamp(static_cast<int>(std::lround((8.0f - y) * kRowsPerUnit)), 0, 200);
    const int base = kOrderBase + row * kRowSpan + std::clamp(m_Data->PlayerID, 0, 3) * kSeatSpan;
    for (auto& [renderer, order] : m_Renderers) {
        // A renderer that no longer exists is skipped.
        if (engine::SpriteRenderer* r = renderer.Get()) r->SetSortingOrder(base + order);
    }
}

}  // namespace QV::Main
