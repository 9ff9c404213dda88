// Tic-tac-toe match flow over the rules: shows, taps, side changes, draws, lines, the computer and the end.
#include "game/core/match/SeatRoster.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/party/tictactoe/TictacBoardEntity_Russian.h"
#include "game/party/tictactoe/TictacPieceEntity_Russian.h"
#include "game/core/match/StateHash.h"

namespace QV::Main {

namespace {

// Runs a match from seats, skins and music through alternating moves to a win or a cleared draw.
// Taps enter by CheckClickPos and computer moves by PutPiece, and both end in ClickTargetPiece,
// which updates the rules, the cell data and the view together. A move then leads to the winning
// line and CheckGameOver, or to SetCurrentIsRed, which may schedule the computer's reply.
// StartGame must come before ShowBoard, which relies on the seats and skins it sets. Timed steps
// live in the match scope, so ending it drops what is pending.
constexpr int kGameType = static_cast<int>(QVGameType::TICTACTOE);
constexpr int kDefaultBoardType = 120001;
constexpr int kSoundXDown = 37;
constexpr int kSoundODown = 38;
constexpr int kSoundWin = 381;
constexpr int kMusic = 10003;

void PushGame(std::string_view key) {
    QVNotification::Push(&TictactoeGameMgr_Russian::Instance(), Constant::Notification::EID_PRO_GAME, key);
}

// Null both for missing data and for a cell that isn't shown, so callers need a single check.
TictacPieceEntity_Russian* View(const TictacPieceEntityData_Russian* data) {
    return data != nullptr ? data->Entity() : nullptr;
}

}  // namespace

void TictactoeGameMgr_Russian::InitData() {
    BlueScore = 0;
    RedScore = 0;
    pieceCount = 0;
}

bool TictactoeGameMgr_Russian::ComputerPlays(bool red) const {
    return roster.DrivenByComputer(red ? 1 : 0);
}

void TictactoeGameMgr_Russian::PauseMatch() {
    scope.Pause();
}

void TictactoeGameMgr_Russian::ContinueMatch() {
    scope.Resume();
}

void TictactoeGameMgr_Russian::StartGame(QVPlayerType mode) {
    // Steps left from the previous match go first; a late callback would otherwise act on the new
    // scores and board.
    scope.End();
    Winner.reset();
    GameMode = mode;
    roster = SeatRoster::ForMatch(mode, 2);
    rng.SetSeed(engine::Random::NextUInt());
    InitData();
    // The old track must stop before its id is overwritten, as the id is what it is stopped by.
    StopFrameSound(bgmSoundID);
    bgmSoundID = PlayFrameSound(kMusic);
    ShopManager_Russian& shop = ShopManager_Russian::Instance();
    for (int seat = 0; seat < 2; ++seat) {
        m_Pieces[seat] = shop.GetAssetPath(kGameType, seat, static_cast<int>(ItemType::Piece));
    }
}

void TictactoeGameMgr_Russian::ShowBoard() {
    difficultNum = TictactoeRules::DifficultNumFor(
        static_cast<int>(GameRuningTimeData_Russian::Instance().CurrentAILevel()));
    rules.Clear();
    appfw::EntityComponent* entities = GameEntryBase::Entity();
    MapMgr_Russian& maps = MapMgr_Russian::Instance();
    // With no map selectable, or none returned, the board falls back to kDefaultBoardType.
    const QVMapsInfo* map = maps.GameCanSelectMap(kGameType) ? maps.GetNowMap(kGameType) : nullptr;
    board =
        std::make_unique<TictacBoardEntityData_Russian>(map != nullptr ? map->EntityID : kDefaultBoardType);
    if (entities != nullptr) EntityExtension::ShowBoardEntity(*entities, board.get());
    canInteraction = true;
    UnselectedPieces.clear();
    SelectedPieces.clear();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto data = std::make_unique<TictacPieceEntityData_Russian>();
            const engine::Vector2 at = TictactoeRules::CellCentre({row, column});
            createTempV3 = {at.x, at.y, 0.0f};
            data->SetPosition(createTempV3);
            // Row and column are kept as floats in a vector: the middle cell is (1, 1), the last
            // (2, 2).
            data->PosIndex = {static_cast<float>(row), static_cast<float>(column)};
            pieces[row][column] = std::move(data);
            if (entities != nullptr) EntityExtension::ShowPieceEntity(*entities, pieces[row][column].get());
        }
    }
    if (VsComputer()) UnselectedPieces = PiecesList();
}

std::vector<TictacPieceEntityData_Russian*> TictactoeGameMgr_Russian::PiecesList() const {
    std::vector<TictacPieceEntityData_Russian*> list;
    for (const auto& row : pieces)
        for (const auto& p : row) list.push_back(p.get());
    return list;
}

void TictactoeGameMgr_Russian::RandomStartPlayer() {
    SetCurrentIsRed(rng.Range(0, 2) == 0);
}

void TictactoeGameMgr_Russian::SetCurrentIsRed(bool red) {
    currentIsRed = red;
    // Blocks taps until the 0.35 s colour change completes. The computer's move doesn't look at
    // this flag; its 0.5 s delay outlasts the change.
    isChangingPlayer = true;
    PushGame(Constant::Notification::CHANGEPLAYERSTATE);
    const engine::Color target = red ? engine::Color(250 / 255.0f, 145 / 255.0f, 137 / 255.0f)
                                     : engine::Color(125 / 255.0f, 198 / 255.0f, 250 / 255.0f);
    engine::Tween change;
    if (engine::Camera* camera = GameEntryBase::MainCamera()) {
        change = engine::Tweens::To(
            camera, [camera] { return camera->BackgroundColor(); },
            [camera](engine::Color c) { camera->SetBackgroundColor(c); }, target, kSideChangeTime);
    } else {
        // With no camera to tint, an empty call of the same length stands in, so OnComplete below
        // still lifts the tap block.
        change = engine::Tweens::DelayedCall(kSideChangeTime, [] {});
    }
    change.OnComplete([this] { isChangingPlayer = false; });
    scope.Keep(std::move(change));
    // After the ninth mark pieceCount is still 9 here, so no move is scheduled onto the full
    // board; ResetAllPieceData schedules it once the cells are cleared.
    if (ComputerPlays(red) && pieceCount <= 8 && canInteraction) ScheduleComputerMove([this] { PutPiece(); });
}

void TictactoeGameMgr_Russian::ScheduleComputerMove(std::function<void()> move) {
    // Real time, as the colour change runs beside it; the match's, so pause holds it and a reset kills it.
    computerMove.Kill();
    computerMove = scope.After(kComputerDelay, std::move(move), MatchTime::Real);
}

void TictactoeGameMgr_Russian::CheckClickPos(engine::Vector2 boardPoint) {
    // Keeps people from moving for a computer seat. The computer's own moves skip this method and
    // call ClickTargetPiece directly.
    if (ComputerPlays(currentIsRed)) return;
    if (!canInteraction || isChangingPlayer || scope.Paused()) return;
    const std::optional<TictacCell> cell = TictactoeRules::CellAt(boardPoint);
    if (!cell) return;
    ClickTargetPiece(cell->row, cell->column);
}

void TictactoeGameMgr_Russian::ClickTargetPiece(int row, int column) {
    if (row < 0 || row > 2 || column < 0 || column > 2) return;
    TictacPieceEntityData_Russian* piece = pieces[row][column].get();
    if (piece == nullptr || piece->IsSelected) return;
    // With an entity component present, a cell whose view isn't shown yet refuses the mark;
    // without one the match runs on data alone.
    if (GameEntryBase::Entity() != nullptr && View(piece) == nullptr) return;
    const bool red = currentIsRed;
    // The rules have the last word before anything changes, so a refused mark leaves the cell's
    // flags, the count and the view untouched.
    if (!rules.Place({row, column}, red ? TictacMark::Red : TictacMark::Blue)) return;
    piece->IsSelected = true;
    piece->IsRed = red;
    if (TictacPieceEntity_Russian* view = View(piece)) view->ShowMark(red);
    PlayFrameSound(red ? kSoundXDown : kSoundODown);
    if (VsComputer()) {
        std::erase(UnselectedPieces, piece);
        SelectedPieces.push_back(piece);
    }
    ++pieceCount;
    // Checked before the draw test, and it returns: a ninth mark that completes a line is a win,
    // not a draw, and the side does not change.
    if (const std::optional<TictacLine> line = rules.CheckFinishLine({row, column})) {
        (line->red ? RedScore : BlueScore) += 1;
        // Closes the board to taps and to PutPiece while the line plays; ShowBoard opens it again.
        canInteraction = false;
        PlayFrameSound(kSoundWin);
        PushGame(Constant::Notification::UPDATESCORE);
        DrawLine(*line);
        return;
    }
    // Must run before pieceCount drops to 0 below. The other way round, a computer seat would get
    // its move after 0.5 s, while the full board clears only after 1 s.
    SetCurrentIsRed(!red);
    if (pieceCount == 9) {
        pieceCount = 0;
        PushGame(kDrawMessage);
        scope.After(kDrawClearDelay, [this] { ResetAllPieceData(); });
    }
}

void TictactoeGameMgr_Russian::DrawLine(const TictacLine& line) {
    // The scores are read when the line ends, not when the callback is made.
    auto done = [this] { CheckGameOver(BlueScore, RedScore); };
    if (TictacBoardEntity_Russian* view = board ? board->Entity() : nullptr) {
        view->SetLineState(line.position, line.rotation, line.length, done);
        return;
    }
    // No board shown (rules run without a scene): the same 0.9 s before the end.
    PushGame(Constant::Notification::DISABLEPAUSE);
    scope.After(TictacBoardEntity_Russian::kLineTime, done);
}

void TictactoeGameMgr_Russian::PutPiece() {
    // Tested when the delay has run out, as the board may have closed since the move was
    // scheduled.
    if (!canInteraction) return;
    std::optional<TictacComputerMove> move = rules.ChooseComputerMove(rng, difficultNum);
    if (!move) return;
    QVDebug::Log(std::string(move->reason));
    ClickTargetPiece(move->cell.row, move->cell.column);
}

void TictactoeGameMgr_Russian::ResetAllPieceData() {
    canInteraction = false;
    // The block lasts as long as the shrink of the marks, 0.5 s, so taps reopen when the cells are
    // empty.
    scope.After(kClearBlockTime, [this] { canInteraction = true; });
    rules.Clear();
    for (TictacPieceEntityData_Russian* piece : PiecesList()) {
        if (piece == nullptr) continue;
        piece->IsSelected = false;
        piece->IsRed = false;
        if (TictacPieceEntity_Russian* view = View(piece)) view->ClearMark(kClearBlockTime);
    }
    // The ninth mark passed the turn without scheduling a move, so a computer seat needs one here
    // or the new round would stall. If blue opened and placed the ninth mark, a red computer opens
    // the next round.
    if ((ComputerPlays(false) || ComputerPlays(true)) && BlueScore == 0 && RedScore == 0) {
        if (VsComputer()) {
            UnselectedPieces = PiecesList();
            SelectedPieces.clear();
        }
        if (ComputerPlays(currentIsRed)) {
            // The computer's move ends the tap block itself, whichever of the two runs first.
            ScheduleComputerMove([this] {
                canInteraction = true;
                PutPiece();
            });
        }
    }
}

void TictactoeGameMgr_Russian::CheckGameOver(int blue, int red) {
    auto& state = GameRuningTimeData_Russian::Instance();
    if (state.IsGameRunning) {
        // One line ends the match, so any score above 0 decides it: blue 1, red 0 gives Player1.
        // With both at 0 no form opens, yet the game still stops running below.
        const std::optional<PlayerId> winner = blue > 0  ? std::optional(PlayerId::Player1)
                                               : red > 0 ? std::optional(PlayerId::Player2)
                                                         : std::nullopt;
        if (winner) {
            Winner = winner;
            QVDebug::Log("Tictactoe: winner " + std::string(*winner == PlayerId::Player1 ? "blue" : "red"));
            if (appfw::UIComponent* ui = GameEntryBase::UI()) {
                UIExtension::OpenUIForm(*ui, UIFormId::GameEndForm, *winner);
            }
        }
    }
    // A second call then finds the game stopped and opens no second end form.
    state.IsGameRunning = false;
}

void TictactoeGameMgr_Russian::ResetGame() {
    scope.End();
    rules.Clear();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        // The shown entities hold raw pointers to the board and cell data, which ShowBoard
        // replaces, so they are hidden while the old data still exists.
        EntityExtension::HideAllLoadedEntitiesNew(*entities);
    }
    const QVPlayerType mode = GameMode;
    StartGame(mode);
    ShowBoard();
    if (VsComputer()) ResetAIGame();
}

void TictactoeGameMgr_Russian::ResetAIGame() {
    SelectedPieces.clear();
}

// Ends the steps, marks, views and music but leaves the scores and Winner readable until the next
// StartGame.
void TictactoeGameMgr_Russian::GameOver() {
    scope.End();
    rules.Clear();
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        EntityExtension::HideAllLoadedEntitiesNew(*entities);
    }
    StopFrameSound(bgmSoundID);
}

std::uint64_t TictactoeGameMgr_Russian::HashState() const {
    StateHash h;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) h.Add(rules.At({r, c}));
    // The random stream is part of the state: two equal boards whose next draws differ could go on
    // differently. No winner is hashed as -1.
    h.Add(rng).Add(currentIsRed).Add(BlueScore).Add(RedScore).Add(pieceCount).Add(canInteraction);
    return h.Add(Winner ? static_cast<int>(*Winner) : -1).Value();
}

}  // namespace QV::Main
