// The manager base: scores with their pushes, the started flag, start, stop, restart and the ending rules.
#include "game/core/frame/ZQGameMgrInstance_Russian.h"

#include "game/core/pieces/ExplosionEffects.h"

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVNotification.h"
#include "framework/platform/AnalyticsBase.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/MatchEnd.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

// Runs a match around one flag, haveStartGame. StartGame leaves it false with seats, inputs and
// scores reset; raising it starts the music through InGame, and lowering it stops the music
// through OverGame, with IsGameRunning in the shared state following both. PlayerFinGame goes
// through WinGame to WinMatch, which does nothing unless the flag is up and lowers it at the end,
// so a started match is won once.
void ZQGameMgrBase_Russian::SetBlueScore(int value) {
    if (value != blueScore) {
        // Pushed before the field changes, so the payload is the difference: going from 3 to 5
        // sends 2, from 5 to 3 sends -2. ResetScore writes the fields directly and so pushes
        // nothing.
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME,
                             Constant::Notification::PLAYER1ADDSCROE, value - blueScore);
    }
    blueScore = value;
}

void ZQGameMgrBase_Russian::SetRedScore(int value) {
    if (value != redScore) {
        QVNotification::Push(this, Constant::Notification::EID_PRO_GAME,
                             Constant::Notification::PLAYER2ADDSCROE, value - redScore);
    }
    redScore = value;
}

void ZQGameMgrBase_Russian::SetHaveStartGame(bool value) {
    if (value == haveStartGame) return;
    // Set before the hook runs, so an InGame or OverGame override that reads HaveStartGame sees
    // the new value.
    haveStartGame = value;
    if (value) {
        InGame();
    } else {
        OverGame();
    }
}

void ZQGameMgrBase_Russian::InGame() {
    auto& state = GameRuningTimeData_Russian::Instance();
    if (state.CurrentGameInfo != nullptr) bgmid = PlayFrameSound(state.CurrentGameInfo->BGMID);
    state.IsGameRunning = true;
}

void ZQGameMgrBase_Russian::OverGame() {
    StopFrameSound(bgmid);
    GameRuningTimeData_Russian::Instance().IsGameRunning = false;
}

void ZQGameMgrBase_Russian::StartGame(QVPlayerType mode) {
    // The manager outlives its matches and the framework: a match cut off without its stop (the framework's
    // end, a restart) must not leave the new one already started, which would skip its InGame.
    SetHaveStartGame(false);
    // With the flag already down the call above does nothing, so a sound still held in bgmid has
    // to be stopped here.
    StopFrameSound(bgmid);
    running = this;
    gameMode = mode;
    GameRuningTimeData_Russian::Instance().ClearPlayerRank();
    humanPlayerNum = static_cast<int>(mode);
    // Four seats outside a party, the party's own count inside one; settled before BuildRoster,
    // which takes it.
    curPlayerNum = 4;
    const PartyStateView party = PartyStateQuery::Get();
    if (party.InParty()) curPlayerNum = party.PlayerNum;
    scope.End();
    inputs.Clear();
    BuildRoster(curPlayerNum);
    ResetScore();
}

void ZQGameMgrBase_Russian::BuildRoster(int seats, std::array<int, 4> twoVsTwoTeams) {
    roster = SeatRoster::ForMatch(gameMode, seats, twoVsTwoTeams);
}

void ZQGameMgrBase_Russian::ResetScore() {
    blueScore = 0;
    redScore = 0;
}

void ZQGameMgrBase_Russian::StopGame() {
    // Only the entity clean-up and the flag depend on being in a game; the scope and the sound are
    // ended on every call.
    if (GameRuningTimeData_Russian::Instance().IsInGame()) {
        if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
            entities->HideAllLoadingEntities();
            ReleaseLoadingExplosions();
            // Inside a party the board's pawns and maps stay for its next turn.
            EntityExtension::HideAllLoadedEntitiesNew(*entities);
        }
        SetHaveStartGame(false);
    }
    scope.End();
    StopFrameSound(bgmid);
}

void ZQGameMgrBase_Russian::ResetGame() {
    StopGame();
    // A virtual call, so a game's own StartGame runs on a restart too. In this base the match
    // comes back unstarted, and the flag must be raised again.
    StartGame(gameMode);
    StopFrameSound(bgmid);
    SendRestartAnalytics();
}

void ZQGameMgrBase_Russian::SendRestartAnalytics() {
    if (AnalyticsBase* analytics = GameEntry::Analytics()) {
        const auto& state = GameRuningTimeData_Russian::Instance();
        const int mode = static_cast<int>(state.CurrentPlayerType);
        AnalyticsExtension::SendGameEvent(*analytics,
                                          Constant::Statistics::PlayerNumInGame(state.CurrentGame(), mode));
        AnalyticsExtension::SendGameEvent(*analytics, Constant::Statistics::PlayerNum(mode));
    }
}

// Built anew for each ruling, so it carries the party state and mode of that moment. The seat
// callback holds this and calls the virtual SeatInPlay, so a game's own eliminations reach the
// shared rules.
RankContext ZQGameMgrBase_Russian::Context() {
    const PartyStateView party = PartyStateQuery::Get();
    return RankContext{GameRuningTimeData_Russian::Instance().PlayerRank,
                       party.InParty(),
                       party.PlayWithBot,
                       static_cast<int>(gameMode),
                       curPlayerNum,
                       [this](int seat) { return SeatInPlay(seat); }};
}

void ZQGameMgrBase_Russian::WinGame(int id) {
    WinMatch(MatchResult::OfSeat(id));
}

void ZQGameMgrBase_Russian::WinMatch(const MatchResult& result) {
    if (!haveStartGame) return;
    RankContext ctx = Context();
    // Winners are recorded before the form opens, because MatchEnd::Open fills an empty order from
    // the party's ranking.
    for (int seat : result.winnerSeats) GameRankRules::RecordWinner(ctx, seat);
    MatchEnd::Open(result);
    SetHaveStartGame(false);
}

void ZQGameMgrBase_Russian::PlayerFinGame() {
    if (!haveStartGame) return;
    const QVGameInfo* row = GameRuningTimeData_Russian::Instance().CurrentGameInfo;
    RankContext ctx = Context();
    // Without a game row MorePlayer counts as false. An empty winner leaves the match running.
    const std::optional<int> winner =
        GameRankRules::PlayerFinGameWinner(ctx, row != nullptr && row->MorePlayer);
    if (winner) WinGame(*winner);
}

void ZQGameMgrBase_Russian::ScoreRank(std::span<const int> playerScores, int winID) {
    RankContext ctx = Context();
    GameRankRules::ScoreRank(ctx, playerScores, winID);
}

}  // namespace QV::Main
