// The manager singleton of a mini-game: player mode, seat counts, two team scores, the started flag that runs
// the game's music, and the shared ending rules. A game's manager T derives ZQGameMgrInstance_Russian<T>.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "framework/core/QVEnums.h"
#include "framework/core/QVInstance.h"
#include "game/core/frame/GameRankRules.h"
#include "game/core/match/MatchResult.h"
#include "game/core/match/MatchScope.h"
#include "game/core/match/SeatInputs.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {

class ZQGameMgrBase_Russian {
public:
    virtual ~ZQGameMgrBase_Russian() {
        if (running == this) running = nullptr;
    }

    QVPlayerType GameMode() const { return gameMode; }
    void SetGameMode(QVPlayerType mode) { gameMode = mode; }
    int CurPlayerNum() const { return curPlayerNum; }
    void SetCurPlayerNum(int value) { curPlayerNum = value; }
    int HumanPlayerNum() const { return humanPlayerNum; }
    void SetHumanPlayerNum(int value) { humanPlayerNum = value; }

    int BlueScore() const { return blueScore; }
    // A change pushes "PLAYER1ADDSCROE" on 10002 with the difference (queued).
    void SetBlueScore(int value);
    int RedScore() const { return redScore; }
    void SetRedScore(int value);
    bool HaveStartGame() const { return haveStartGame; }
    // A change to true runs InGame, to false OverGame.
    void SetHaveStartGame(bool value);

    // Seats at or above the player mode are computer seats (what ranking counts); two against two has none.
    // Who drives a seat is the roster's: Roster().DrivenByComputer(seat).
    bool IsAI(int id) const { return GameRankRules::IsAI(id, static_cast<int>(gameMode)); }
    // The manager of the game started last (the one running while a game is open); null before any.
    static ZQGameMgrBase_Russian* Running() { return running; }

    virtual void InGame();
    virtual void OverGame();
    // A new match: unstarted (the last one stopped if it was cut off), seats and scores reset.
    virtual void StartGame(QVPlayerType mode);
    // The finish button: ranks the remaining seats in a party with bots and declares a winner.
    virtual void PlayerFinGame();
    // Zero-based winning seat: the same ending as WinMatch with that one seat's result. Games override it to
    // act before the match ends, then call the base.
    virtual void WinGame(int id);
    // The ending of every match (a seat or a team, and the order when the game ranks one): each winner
    // recorded in a party, the end form opened with the result (which the party's result form hands on),
    // the match stopped.
    void WinMatch(const MatchResult& result);
    virtual void StopGame();
    virtual void ResetScore();
    virtual void ResetGame();
    // Whether a seat still plays; games that eliminate seats answer it (default: every seat).
    virtual bool SeatInPlay(int /*seat*/) const { return true; }

    // The match's seats, built by StartGame from the mode, the party and autoplay.
    const SeatRoster& Roster() const { return roster; }
    // One input per seat, cleared by StartGame.
    SeatInputs& Inputs() { return inputs; }
    // What the match started; ended by StartGame, StopGame, ResetGame and the glue's Shutdown.
    MatchScope& Scope() { return scope; }

    // Ranks the seats of a party mini-match by score; winID is the winner the game hands to WinGame.
    void ScoreRank(std::span<const int> playerScores, int winID);
    const std::optional<int>& BgmSerialId() const { return bgmid; }

protected:
    RankContext Context();
    // Again's analytics: the game with its player mode, and the player mode.
    void SendRestartAnalytics();
    // Builds the roster for a game of seats seats (StartGame builds it for CurPlayerNum).
    void BuildRoster(int seats, std::array<int, 4> twoVsTwoTeams = {0, 0, 1, 1});

    SeatRoster roster;
    SeatInputs inputs;
    MatchScope scope;

    QVPlayerType gameMode = QVPlayerType::ROBOT;
    int curPlayerNum = 4;
    int humanPlayerNum = 0;
    int blueScore = 0;
    int redScore = 0;
    bool haveStartGame = false;
    std::optional<int> bgmid;

private:
    static inline ZQGameMgrBase_Russian* running = nullptr;
};

// QVInstance runs InitData once, when the manager is first used; nothing runs it again.
template <class T>
class ZQGameMgrInstance_Russian : public QVInstance<T>, public ZQGameMgrBase_Russian {
protected:
    ZQGameMgrInstance_Russian() = default;
};

}  // namespace QV::Main
