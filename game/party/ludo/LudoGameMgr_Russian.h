// The Ludo match: teams of the mode, the board and pieces, whose turn it is, the weighted dice, the moves,
// captures and extra rolls, the computer's choices and the end. The only place with side effects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/timer/Timer.h"
#include "framework/core/QVEnums.h"
#include "game/core/match/SeatRoster.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/party/ludo/LudoEntityData_Russian.h"
#include "game/party/ludo/LudoRules.h"

namespace QV::Main {

class LudoChassEntity_Russian;
class LudoChassMapEntity_Russian;

class LudoGameMgr_Russian : public ZQGameMgrInstance_Russian<LudoGameMgr_Russian> {
public:
    static constexpr int kSoundStar = 27;
    static constexpr int kSoundBackToBase = 73;
    static constexpr int kSoundTeamWin = 74;
    static constexpr int kSoundPieceHome = 75;
    static constexpr int kSoundTakeOff = 76;
    static constexpr int kSoundRoll = 77;
    static constexpr int kSoundWalk = 79;

    void InitData() override;

    // Life cycle.
    void StartGame(QVPlayerType mode) override;
    void OverGame() override;
    void StopGame() override;
    void ResetGame() override;

    // Board and moves.
    void SetCurMap(LudoChassMapEntity_Russian* map);
    void CreateChess(ChessTeam team, int count);
    void OnChessShow(LudoChassEntityData_Russian* piece);
    void OnChessSelect();
    std::optional<int> GetTaskOffDataByTeam(ChessTeam team) const {
        return LudoRules::GetTaskOffDataByTeam(team);
    }
    std::vector<int> GetChessPathByRoll(const LudoChassEntityData_Russian& piece, int roll) const;
    std::vector<engine::Vector3> GetChessBackToStartPath(const LudoChassEntityData_Russian& piece) const;
    std::vector<engine::Vector3> GetChessBackToBasePath(const LudoChassEntityData_Russian& piece) const;
    engine::Vector3 GetEmptyBasePosByTeam(ChessTeam team) const;
    void CheckChessOverlap(int index);
    void OnChessMoveOver(LudoChassEntityData_Russian* piece);
    void KillChess(LudoChassEntityData_Russian* piece);
    void OnChessFinsih(LudoChassEntityData_Russian* piece);
    const std::vector<LudoChassEntityData_Russian*>& GetLudoChassesByTeam(ChessTeam team);
    const ChessTeamData* GetChessTeamDataByTeam(ChessTeam team) const;
    bool IsTeamActive(ChessTeam team) const { return GetChessTeamDataByTeam(team) != nullptr; }
    // The square's world position raised by OffsetYPos; none for an index without a square.
    std::optional<engine::Vector3> SquarePosition(int index) const;

    // Turns.
    void StartRoll();
    int GetRollNum();
    void RollLudo(int roll);
    void PlayerMoveChess(int roll, LudoChassEntityData_Russian* piece);
    void AiMoveChess(int roll, const std::vector<LudoChassEntityData_Russian*>& pieces);
    void TurnOver(LudoChassEntityData_Russian* piece);
    void ChangeCurRollTeam();

    // The seat a team plays for (PlayerId − 1) and whether the computer plays it.
    static int SeatOf(ChessTeam team) { return static_cast<int>(LudoRules::Team(team).winner) - 1; }
    bool TeamDrivenByComputer(ChessTeam team) const { return Roster().DrivenByComputer(SeatOf(team)); }
    // The computer's level for a team's dice: none for a person's team.
    std::optional<QVAILevel> DiceLevelOf(ChessTeam team) const;
    // Whether the mode was refused (no teams: nobody plays).
    bool ModeRefused() const { return ChessTeamDatas.empty(); }
    std::optional<PlayerId> Winner() const { return winner; }
    bool TurnTimerPending() const;
    std::uint64_t HashState() const;
    // The dice draw from the match's own stream, seeded from the shared one at the start.
    engine::RandomStream& Random() { return rng; }

    float AiThinkTime = 0.3f;
    engine::Timer AiMoveTimer;
    ChessTeam PlayerSelectTeam = ChessTeam::Blue;
    ChessTeam CurRollTeam = ChessTeam::Blue;
    int TurnToDestinationStepNum = LudoRules::TurnToDestinationStepNum;
    int DestinationStepNum = LudoRules::DestinationStepNum;
    int CurChessNum = LudoRules::CurChessNum;
    int CurDiceNum = 0;
    int FinishStepNum = LudoRules::FinishStepNum;
    bool CanRoll = false;
    bool WaitForPlayerChess = false;
    float OffsetYPos = 0.1f;
    float BackToBaseTime = 0.4f;
    float ChessMoveTime = 0.2f;
    float LudoRollTime = 0.8f;
    float DiceRollScale = 1.6f;
    float ChangeRollTime = 0.6f;
    engine::Vector3 Chess2Size{LudoRules::kChess2Size, LudoRules::kChess2Size, LudoRules::kChess2Size};
    engine::Vector3 Chess9Size{LudoRules::kChess9Size, LudoRules::kChess9Size, LudoRules::kChess9Size};
    engine::Vector3 ChessNormalSize{1, 1, 1};
    bool CanRewardRoll = false;
    engine::Timer ChangeRollTimer;
    LudoChassMapEntity_Russian* LudoMap = nullptr;
    std::vector<ChessTeamData> ChessTeamDatas;
    std::vector<LudoChassEntityData_Russian*> LudoChesses;
    std::vector<LudoChassEntityData_Russian*> TeamChess_CanSelect;

private:
    friend class QVInstance<LudoGameMgr_Russian>;
    LudoGameMgr_Russian() = default;

    void CancelTurnTimers();
    void ShowBoard();
    bool IsStar(int index) const;

    std::unique_ptr<LudoChassMapEntityData_Russian> mapData;
    std::vector<std::unique_ptr<LudoChassEntityData_Russian>> pieceData;
    // Data of the previous match, kept until its entities are surely hidden.
    std::vector<std::unique_ptr<LudoChassEntityData_Russian>> retiredPieces;
    std::unique_ptr<LudoChassMapEntityData_Russian> retiredMap;
    std::vector<LudoChassEntityData_Russian*> teamList;
    std::optional<PlayerId> winner;
    engine::RandomStream rng;
};

}  // namespace QV::Main
