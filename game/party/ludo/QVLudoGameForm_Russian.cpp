// Ludo HUD: panels per team, the dice roll and its frames, the hint, computer rolls and piece taps.
#include "game/party/ludo/QVLudoGameForm_Russian.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/ludo/LudoChassEntity_Russian.h"
#include "game/party/ludo/LudoGameMgr_Russian.h"

namespace QV::Main {

namespace {
// Runs the Ludo HUD: it turns presses, board taps and turn messages into calls on the match
// manager and shows the dice. A StartRoll message lights the current team's panel; a press, or the
// computer through the same handler, starts the dice animation, and its timer draws the number and
// hands it to the manager. When the manager waits for a piece, a tap on the board picks one and
// passes it on with the stored roll. The turn, the permission to roll and the last number live in
// the manager, so the form reads them afresh each time.
constexpr std::string_view kStartRoll = "StartRoll";
}  // namespace

void QVLudoGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    // The face names have to be listed from one to six, because RollFinish uses the number minus
    // one as the index. A wrong count is only logged here; later code tests for six faces before
    // it indexes them.
    if (auto* dice = gameObject().GetComponent<LudoDiceSprites_Russian>()) {
        for (const std::string& name : dice->faces)
            RollSprites.push_back(engine::SpriteAtlasLibrary::Resolve(dice->atlas, name));
        for (const std::string& name : dice->rollFrames)
            RollAnimSprites.push_back(engine::SpriteAtlasLibrary::Resolve(dice->atlas, name));
    }
    if (RollSprites.size() != 6 || RollAnimSprites.empty())
        QVDebug::Error("QVLudoGameForm_Russian: the form asset needs six dice faces and roll frames");
    if (auto* touch = FindChild<engine::EventTrigger>(transform(), "TouchArea")) {
        touch->Add(engine::EventTriggerType::PointerClick,
                   [this](engine::PointerEventData& e) { OnBoardClick(e); });
    }
}

void QVLudoGameForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnClose(isShutdown, userData);
}

void QVLudoGameForm_Russian::InitLogic() {
    playerLudoUIs.clear();
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Bg/Player_" + std::to_string(i);
        engine::GameObject* panel = FindChildObject(transform(), path);
        if (panel == nullptr) continue;
        PlayerLudoUI ui;
        ui.chessTeam = static_cast<ChessTeam>(i);
        ui.LudoUI = panel;
        // Button and dice picture sit on the same object, so the dice itself is what the player
        // presses.
        ui.Btn_Roll = FindChild<engine::Button>(panel->transform(), "bg2/btn_DICE");
        ui.Image_RollResult = FindChild<engine::Image>(panel->transform(), "bg2/btn_DICE");
        ui.Image_hint = FindChild<engine::Image>(panel->transform(), "img_hint");
        playerLudoUIs.push_back(ui);
    }
    // Teams and press handlers are assigned before StartRoll, since the refresh on a StartRoll
    // message finds panels by their team.
    ResetPlayersLudoUI();
    LudoGameMgr_Russian::Instance().StartRoll();
}

// Without panels GetTeamUI returns null, which the roll callbacks check before they touch an
// image.
void QVLudoGameForm_Russian::CloseLogic() {
    // The roll's tween and timer are the match's: the one being left ends them.
    playerLudoUIs.clear();
}

void QVLudoGameForm_Russian::ResetPlayersLudoUI() {
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    for (size_t i = 0; i < playerLudoUIs.size(); ++i) {
        PlayerLudoUI& ui = playerLudoUIs[i];
        // Panel 0 goes to the selected team and the rest follow in enum order: with Red (2)
        // selected the panels are Red, Yellow, Blue, Green.
        ui.chessTeam =
            static_cast<ChessTeam>((static_cast<int>(i) + static_cast<int>(mgr.PlayerSelectTeam)) % 4);
        if (engine::Button* button = ui.Btn_Roll.Get()) {
            // The reset can run again on the same buttons; without the Clear each run would add
            // another handler and one press would call OnRollClick several times.
            button->onClick.Clear();
            const ChessTeam team = ui.chessTeam;
            button->onClick.Add([this, team] { OnRollClick(team); });
        }
        if (engine::Image* dice = ui.Image_RollResult.Get()) {
            dice->transform().SetLocalScale({1, 1, 1});
            // Index 5 is the six, shown until the first roll.
            if (RollSprites.size() == 6) dice->SetSprite(RollSprites[5]);
        }
        if (engine::Image* hint = ui.Image_hint.Get()) hint->gameObject().SetActive(false);
        if (engine::GameObject* panel = ui.LudoUI.Get()) {
            panel->SetActive(mgr.IsTeamActive(ui.chessTeam));
            // The far seats face their people across the screen; a computer's panel stays upright.
            const int seat = LudoGameMgr_Russian::SeatOf(ui.chessTeam);
            // Seats come from the team table, not from the panel position: seat 1 is Red and seat
            // 3 is Yellow.
            const bool far = seat == 1 || seat == 3;
            panel->transform().SetLocalEulerAngles({0, 0, far && !mgr.Roster().ComputerSeat(seat) ? 180.0f : 0.0f});
        }
    }
}

// The pointer refers into playerLudoUIs and dies when InitLogic or CloseLogic clears it, so
// callbacks look the panel up again instead of keeping it.
PlayerLudoUI* QVLudoGameForm_Russian::GetTeamUI(ChessTeam team) {
    for (PlayerLudoUI& ui : playerLudoUIs)
        if (ui.chessTeam == team) return &ui;
    return nullptr;
}

void QVLudoGameForm_Russian::OnRollClick(ChessTeam team) {
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    // Presses count only once the match has started: a roll in the countdown would end its move with no
    // next turn.
    if (!mgr.HaveStartGame() || team != mgr.CurRollTeam || !mgr.CanRoll) return;
    // Cleared before the animation starts, so a second press while the dice spins is ignored.
    mgr.CanRoll = false;
    RollDice(team);
}

void QVLudoGameForm_Russian::RollDice(ChessTeam team) {
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    if (PlayerLudoUI* ui = GetTeamUI(team)) {
        if (engine::Image* hint = ui->Image_hint.Get()) hint->gameObject().SetActive(false);
    }
    PlayFrameSound(LudoGameMgr_Russian::kSoundRoll);
    PlayerLudoUI* current = GetTeamUI(mgr.CurRollTeam);
    engine::Image* dice = current != nullptr ? current->Image_RollResult.Get() : nullptr;
    // An earlier tween has to end before the scale is set back to 1, or it would go on writing its
    // own values.
    DiceTweener.Kill();
    if (dice != nullptr) {
        dice->transform().SetLocalScale({1, 1, 1});
        // Two loops of half the roll time: with 0.8 s the dice grows to 1.6 in 0.4 s and shrinks
        // back in 0.4 s, ending together with the roll timer.
        DiceTweener = mgr.Scope().Keep(
            engine::Tweens::DoScale(&dice->transform(), mgr.DiceRollScale, mgr.LudoRollTime * 0.5f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(2, engine::LoopType::Yoyo));
    }
    // Holds the update count and the frame index. It is shared because the callback has to keep
    // them from one update to the next, after this method has returned.
    auto counter = std::make_shared<std::pair<int, size_t>>(0, 0);
    RollDiceTimer.Cancel();
    RollDiceTimer = mgr.Scope().Keep(engine::Timers::Register(
        mgr.LudoRollTime, [this, team] { RollFinish(team); },
        [this, counter](float) {
            auto& [c, f] = *counter;
            if (RollAnimSprites.empty()) return;
            // The frame index moves on at every update but the picture changes only on each
            // kFramesPerRollImage-th one, so the frames between are skipped.
            if (c % kFramesPerRollImage == 0) {
                PlayerLudoUI* ui = GetTeamUI(LudoGameMgr_Russian::Instance().CurRollTeam);
                if (engine::Image* image = ui != nullptr ? ui->Image_RollResult.Get() : nullptr)
                    image->SetSprite(RollAnimSprites[f]);
            }
            ++c;
            if (++f >= RollAnimSprites.size()) f = 0;
        },
        false, false, engine::TimerOwner(this)));
}

// The number is drawn only when the animation has ended; the spinning pictures say nothing about
// it. It is stored in the manager because a later tap on a piece reads it from there as the roll
// to move by.
void QVLudoGameForm_Russian::RollFinish(ChessTeam team) {
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    mgr.CurDiceNum = mgr.GetRollNum();
    if (PlayerLudoUI* ui = GetTeamUI(team)) {
        if (engine::Image* dice = ui->Image_RollResult.Get(); dice != nullptr && RollSprites.size() == 6)
            dice->SetSprite(RollSprites[static_cast<size_t>(mgr.CurDiceNum - 1)]);
    }
    QVDebug::Log("测试骰子 roll到" + std::to_string(mgr.CurDiceNum));
    mgr.RollLudo(mgr.CurDiceNum);
}

void QVLudoGameForm_Russian::RefreshDiceUI(bool reset) {
    if (!reset) return;
    if (PlayerLudoUI* ui = GetTeamUI(LudoGameMgr_Russian::Instance().CurRollTeam)) {
        if (engine::Image* dice = ui->Image_RollResult.Get()) dice->SetColor({1, 1, 1, 1});
    }
}

void QVLudoGameForm_Russian::RefreshPlayersLudoUI() {
    const ChessTeam current = LudoGameMgr_Russian::Instance().CurRollTeam;
    // One tween handle serves all panels, so the previous team's hint is stopped before another
    // starts.
    HintTwnner.Kill();
    for (PlayerLudoUI& ui : playerLudoUIs) {
        const bool on = ui.chessTeam == current;
        if (engine::Button* button = ui.Btn_Roll.Get()) button->SetInteractable(on);
        engine::Image* hint = ui.Image_hint.Get();
        if (hint == nullptr) continue;
        hint->gameObject().SetActive(on);
        if (!on) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&hint->transform())) {
            // A killed tween leaves the hint wherever it was; starting from kHintY keeps the
            // bounce between the same two heights.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, kHintY});
            HintTwnner = LudoGameMgr_Russian::Instance().Scope().Keep(
                engine::Tweens::DoAnchorPosY(rect, kHintY + kHintRise, kHintTime)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo));
        }
    }
}

void QVLudoGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& args) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, args);
    const QVEventArgs* e = QVEventArgs::From(args);
    if (e == nullptr) return;
    using N = Constant::Notification;
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    if (e->EventType == kStartRoll) {
        RefreshDiceUI(true);
        RefreshPlayersLudoUI();
        // The computer's roll passes the same checks as a press. It has to follow the refresh,
        // which shows the hint that RollDice then hides.
        if (mgr.TeamDrivenByComputer(mgr.CurRollTeam)) OnRollClick(mgr.CurRollTeam);
    } else if (e->EventType == N::PAUSEGAME) {
        // The dice tween, the roll timer and the hint are all kept in this scope, so a pause in
        // mid-roll holds them together.
        mgr.Scope().Pause();
    } else if (e->EventType == N::CONTINUEGAME) {
        mgr.Scope().Resume();
    }
}

void QVLudoGameForm_Russian::OnBoardClick(engine::PointerEventData& eventData) {
    QVDebug::Log("Ludo tap at " + std::to_string(eventData.position.x) + ", " +
                 std::to_string(eventData.position.y));
    LudoGameMgr_Russian& mgr = LudoGameMgr_Russian::Instance();
    // Taps count only while the manager is waiting for a piece to be chosen.
    if (!mgr.WaitForPlayerChess) return;
    // The pieces are world colliders under the main camera.
    engine::Camera* camera = GameEntryBase::MainCamera();
    if (camera == nullptr) return;
    const engine::Vector3 world = camera->ScreenToWorldOnZ0(eventData.position);
    const std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapPointAll({world.x, world.y});
    if (hits.empty()) return;
    // Pieces on one square overlap: a highlighted piece under the pointer wins over the first collider.
    LudoChassEntity_Russian* piece = nullptr;
    for (engine::Collider2D* hit : hits) {
        // The collider may sit on a child of the piece, so the search goes up through the parents.
        auto* candidate = hit->gameObject().GetComponentInParent<LudoChassEntity_Russian>();
        if (candidate != nullptr && candidate->IsHighlighted()) {
            piece = candidate;
            break;
        }
    }
    // With no highlighted piece under the pointer, the first hit's piece is passed on, so
    // PlayerMoveChess can also receive one that is not highlighted.
    if (piece == nullptr) piece = hits.front()->gameObject().GetComponentInParent<LudoChassEntity_Russian>();
    if (piece == nullptr) return;
    CurSelectChess = piece;
    OnChessClick(mgr.CurDiceNum);
}

void QVLudoGameForm_Russian::OnChessClick(int roll) {
    // The refresh reads CurRollTeam, so it runs before the move is handed to the manager.
    RefreshPlayersLudoUI();
    if (CurSelectChess != nullptr)
        LudoGameMgr_Russian::Instance().PlayerMoveChess(roll, CurSelectChess->ChessData());
}

}  // namespace QV::Main
