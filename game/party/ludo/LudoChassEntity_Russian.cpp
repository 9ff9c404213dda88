// A piece's skin, highlight, hop-by-hop move, walk back to base and touch.
#include "game/party/ludo/LudoChassEntity_Russian.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"

namespace QV::Main {

// Shows one piece and turns a roll into its walk. OnShow ties the pooled object to its data record
// and reports it to the manager, and OnHide undoes the tie, so Entity() gives null for a record
// with no shown piece. A choice enters through OnPointerClick or directly as OnSelect, which
// starts MoveAnim. That routine advances the record hop by hop and hands the turn back through
// OnChessMoveOver. A capture runs BackToBase instead, which resets the record at once and lets the
// picture follow.
LudoChassEntity_Russian* LudoChassEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<LudoChassEntity_Russian>() : nullptr;
}

void LudoChassEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    canSelectIcon = FindChild<engine::ParticleSystem>(transform(), "canSelectIco");
}

// The record's EntityObject is set before OnChessShow, so the manager can reach the view of each
// piece it lists. The skin is picked by child order under "Skins": child k belongs to the team
// whose enum value is k.
void LudoChassEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    m_ChessData = dynamic_cast<LudoChassEntityData_Russian*>(GetEntityData());
    if (m_ChessData == nullptr) return;
    m_ChessData->EntityObject = &gameObject();
    isSaveBeforeSelect = false;
    if (engine::Transform* skins = transform().Find("Skins")) {
        const size_t team = static_cast<size_t>(m_ChessData->team);
        for (size_t k = 0; k < skins->ChildCount(); ++k) {
            engine::GameObject& skin = skins->GetChild(k)->gameObject();
            skin.SetActive(k == team);
            if (k == team) skinRenderer = skin.GetComponent<engine::SpriteRenderer>();
        }
    }
    if (!skinRenderer) QVDebug::Error("LudoChassEntity_Russian: no skin for its team under \"Skins\"");
    if (skinRenderer) skinRenderer->transform().SetLocalPosition({0, 0, 0});
    StopSelectIcon();
    m_ChessData->IsFinish = false;
    transform().SetLocalScale(LudoGameMgr_Russian::Instance().ChessNormalSize);
    LudoGameMgr_Russian::Instance().OnChessShow(m_ChessData);
}

// EndSelect comes first because it restores the sorting order, scale and skin position that a
// pooled object would otherwise carry into its next show.
void LudoChassEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The piece's walks and tweens are the match's and bound to it: hiding ends them.
    if (isSaveBeforeSelect) EndSelect();
    if (m_ChessData != nullptr) m_ChessData->EntityObject = {};
    m_ChessData = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void LudoChassEntity_Russian::StopSelectIcon() {
    if (!canSelectIcon) return;
    canSelectIcon->Stop(true, true);
    canSelectIcon->gameObject().SetActive(false);
}

// The early return protects the saved values. With a sorting order of 5 the first call saves 5 and
// sets 10005; a second pass would save 10005 and EndSelect would then leave the piece raised.
void LudoChassEntity_Russian::CanSelect() {
    if (isSaveBeforeSelect) return;
    isSaveBeforeSelect = true;
    if (skinRenderer) {
        beforeCanSelectOrder = skinRenderer->SortingOrder();
        skinRenderer->SetSortingOrder(beforeCanSelectOrder + kSelectOrderRaise);
    }
    if (canSelectIcon) {
        canSelectIcon->gameObject().SetActive(true);
        canSelectIcon->Play();
    }
    // The size is saved because a piece sharing a square may have been shrunk by
    // CheckChessOverlap; EndSelect gives that size back.
    ChessCurSize = transform().LocalScale();
    transform().SetLocalScale(LudoGameMgr_Russian::Instance().ChessNormalSize);
    // The bob moves the skin child and not the piece itself, so the position that overlap and base
    // checks read stays put. It loops until EndSelect kills it.
    if (!canSelectChessTweener.IsActive() && skinRenderer) {
        canSelectChessTweener = LudoGameMgr_Russian::Instance().Scope().Keep(
            engine::Tweens::DoLocalMove(&skinRenderer->transform(), {0, kBobHeight, 0}, kBobTime)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(&gameObject()));
    }
}

void LudoChassEntity_Russian::EndSelect() {
    if (!isSaveBeforeSelect) return;
    isSaveBeforeSelect = false;
    if (skinRenderer) skinRenderer->SetSortingOrder(beforeCanSelectOrder);
    transform().SetLocalScale(ChessCurSize);
    StopSelectIcon();
    canSelectChessTweener.Kill();
    if (skinRenderer) {
        engine::Tweens::Kill(&skinRenderer->transform());
        skinRenderer->transform().SetLocalPosition({0, 0, 0});
    }
}

// The highlights of all candidates end before the move starts, since EndSelect writes back the
// saved scale and would otherwise undo the size ChessMove sets.
void LudoChassEntity_Russian::OnSelect(int roll) {
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    mgr.OnChessSelect();
    if (m_ChessData == nullptr) return;
    if (roll == 6 && m_ChessData->StepNum == 0) {
        ChessTakeOff();
    } else {
        ChessMove(roll);
    }
}

// Taking off is a walk of one square, so StepNum goes from 0 to 1 in MoveAnim like any other hop.
void LudoChassEntity_Russian::ChessTakeOff() {
    if (m_ChessData == nullptr) return;
    const std::optional<int> takeOff =
        LudoGameMgr_Russian::Instance().GetTaskOffDataByTeam(m_ChessData->team);
    if (!takeOff) return;
    PlayFrameSound(LudoGameMgr_Russian::kSoundTakeOff);
    moving = LudoGameMgr_Russian::Instance().Scope().Start(*this, MoveAnim({*takeOff}));
}

void LudoChassEntity_Russian::ChessMove(int roll) {
    if (m_ChessData == nullptr) return;
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    transform().SetLocalScale(mgr.ChessNormalSize);
    moving = mgr.Scope().Start(*this, MoveAnim(mgr.GetChessPathByRoll(*m_ChessData, roll)));
}

engine::Routine LudoChassEntity_Russian::MoveAnim(std::vector<int> path) {
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    for (size_t k = 0; k < path.size(); ++k) {
        if (m_ChessData == nullptr) co_return;
        const std::optional<engine::Vector3> to = mgr.SquarePosition(path[k]);
        if (!to) {
            QVDebug::Error("Ludo: no square " + std::to_string(path[k]));
            break;
        }
        moveTween.Kill();
        moveTween =
            mgr.Scope().Keep(engine::Tweens::DoMove(&transform(), *to, mgr.ChessMoveTime).SetLink(&gameObject()));
        // The record moves at the start of the hop, before the wait. CheckChessOverlap(left)
        // therefore no longer counts this piece: of two pieces on square 12, one leaves and the
        // other is laid out as a single piece. From base, left is -1 and the call returns at once.
        const int left = m_ChessData->CurMapPosIndex;
        m_ChessData->StepNum += 1;
        m_ChessData->CurMapPosIndex = path[k];
        if (k == 0) mgr.CheckChessOverlap(left);
        co_await engine::WaitSeconds(mgr.ChessMoveTime);
        PlayFrameSound(LudoGameMgr_Russian::kSoundWalk);
    }
    // The piece may have been hidden during the last wait, which clears m_ChessData.
    if (m_ChessData == nullptr) co_return;
    LudoChassEntityData_Russian* data = m_ChessData;
    if (data->StepNum >= mgr.FinishStepNum) {
        data->StepNum = mgr.FinishStepNum;
        PlayFrameSound(LudoGameMgr_Russian::kSoundPieceHome);
        // IsFinish must be set before OnChessFinsih, which looks for unfinished mates.
        // OnChessMoveOver comes last because it uses up the extra roll that OnChessFinsih may
        // grant.
        data->IsFinish = true;
        mgr.OnChessFinsih(data);
    }
    mgr.OnChessMoveOver(data);
}

void LudoChassEntity_Russian::BackToBase() {
    if (m_ChessData == nullptr) return;
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    PlayFrameSound(LudoGameMgr_Russian::kSoundBackToBase);
    // The path is worked out from StepNum and CurMapPosIndex, so it has to be taken before both
    // are reset.
    std::vector<engine::Vector3> positions = mgr.GetChessBackToBasePath(*m_ChessData);
    m_ChessData->StepNum = 0;
    m_ChessData->CurMapPosIndex = -1;
    backToBase.Stop();
    backToBase = mgr.Scope().Start(*this, BackToBaseAnim(std::move(positions)));
}

// The positions are board heights without the lift, so it is taken off the start point and added
// back on each frame. An empty list leaves early, before the division by its size.
engine::Routine LudoChassEntity_Russian::BackToBaseAnim(std::vector<engine::Vector3> positions) {
    if (positions.empty()) co_return;
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    moveTween.Kill();
    // Each position takes an equal share of BackToBaseTime; the walk follows game time, so a share shorter
    // than a frame still keeps the whole walk at BackToBaseTime.
    const float each = mgr.BackToBaseTime / static_cast<float>(positions.size());
    const float lift = mgr.OffsetYPos;
    engine::Vector3 from = transform().Position();
    from.y -= lift;
    float elapsed = 0.0f;
    while (elapsed < mgr.BackToBaseTime) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        // With 5 positions in 1 second each share is 0.2. At 0.5 seconds at is 2.5, so k is 2 and
        // t is 0.5: halfway from positions[1] to positions[2]. At the end at is 5, k is held at 4
        // and t is 1.
        const float at = std::min(elapsed, mgr.BackToBaseTime) / each;
        const size_t k = std::min(static_cast<size_t>(at), positions.size() - 1);
        const engine::Vector3 a = k == 0 ? from : positions[k - 1];
        const engine::Vector3 b = positions[k];
        const float t = std::clamp(at - static_cast<float>(k), 0.0f, 1.0f);
        transform().SetPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + lift, a.z + (b.z - a.z) * t});
    }
    // Exactly on the slot, so the slot reads as taken.
    const engine::Vector3 slot = positions.back();
    transform().SetPosition({slot.x, slot.y + lift, slot.z});
}

void LudoChassEntity_Russian::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    // While a choice is awaited CurDiceNum still holds the roll. PlayerMoveChess ignores a piece
    // that is not among the candidates.
    if (mgr.WaitForPlayerChess) mgr.PlayerMoveChess(mgr.CurDiceNum, m_ChessData);
}

}  // namespace QV::Main
