// The tic-tac-toe match: the board and its cells, the side to move, the scores, the computer's moves and
// the timed steps between them. Every delay is bound to the match: pause holds it, a reset or shutdown
// kills it.
#pragma once

#include <string_view>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/core/QVEnums.h"
#include "framework/core/QVInstance.h"
#include "game/core/match/MatchScope.h"
#include "game/core/match/SeatRoster.h"
#include "game/party/tictactoe/TictacEntityData_Russian.h"
#include "game/party/tictactoe/TictactoeRules.h"

namespace QV::Main {

class TictactoeGameMgr_Russian : public QVInstance<TictactoeGameMgr_Russian> {
public:
    static constexpr float kComputerDelay = 0.5f;
    static constexpr float kSideChangeTime = 0.35f;
    static constexpr float kDrawClearDelay = 1.0f;
    // Pushed on the game channel when the board fills without a line, before it clears for the next round.
    static constexpr std::string_view kDrawMessage = "TictactoeDraw";
    static constexpr float kClearBlockTime = 0.5f;

    void InitData() override;
    void StartGame(QVPlayerType mode);
    void ShowBoard();
    void RandomStartPlayer();
    // A tap at a point in board space (the board's click handler converts the pointer).
    void CheckClickPos(engine::Vector2 boardPoint);
    void ClickTargetPiece(int row, int column);
    void PutPiece();
    void ResetGame();
    void ResetAIGame();
    void GameOver();
    void CheckGameOver(int blue, int red);
    // Pause holds the match's pending steps; continue resumes them.
    void PauseMatch();
    void ContinueMatch();

    bool CurrentIsRed() const { return currentIsRed; }
    void SetCurrentIsRed(bool red);
    std::vector<TictacPieceEntityData_Russian*> PiecesList() const;
    bool VsComputer() const { return roster.ComputerSeat(1); }
    // Whether the computer plays red (against the computer), and blue too under autoplay.
    bool ComputerPlays(bool red) const;
    // The match's two seats (blue 0, red 1), built by StartGame.
    const SeatRoster& Roster() const { return roster; }
    const TictactoeRules& Rules() const { return rules; }
    bool ComputerMovePending() const { return computerMove.IsActive(); }
    bool Paused() const { return scope.Paused(); }
    // What the match started: ended by a new start, Again and the game's end.
    MatchScope& Scope() { return scope; }
    // The rule state (marks, side, scores, counts, winner) for the determinism check.
    std::uint64_t HashState() const;
    // Who starts and the computer's moves draw from the match's own stream, seeded from the shared one.
    engine::RandomStream& Random() { return rng; }

    std::vector<TictacPieceEntityData_Russian*> UnselectedPieces;
    std::vector<TictacPieceEntityData_Russian*> SelectedPieces;
    int difficultNum = 100;
    QVPlayerType GameMode = QVPlayerType::PLAYER;
    std::array<std::string, 2> m_Pieces;
    std::unique_ptr<TictacBoardEntityData_Russian> board;
    std::array<std::array<std::unique_ptr<TictacPieceEntityData_Russian>, 3>, 3> pieces;
    engine::Vector3 createTempV3{};
    int BlueScore = 0;
    int RedScore = 0;
    bool canInteraction = true;
    bool isChangingPlayer = false;
    int pieceCount = 0;
    bool currentIsRed = false;
    std::optional<int> bgmSoundID;
    // The side the end form was opened for in this match.
    std::optional<PlayerId> Winner;

private:
    SeatRoster roster;
    friend class QVInstance<TictactoeGameMgr_Russian>;
    TictactoeGameMgr_Russian() = default;

    void ScheduleComputerMove(std::function<void()> move);
    void ResetAllPieceData();
    void DrawLine(const TictacLine& line);

    TictactoeRules rules;
    engine::RandomStream rng;
    MatchScope scope;
    engine::Tween computerMove;
};

}  // namespace QV::Main
