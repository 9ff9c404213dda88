// The single-lane race match: the cars on lanes dealt at random, the track, the hold buttons, the lap counts,
// the finishing order and the one end of the match when every car is home.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/QVEnums.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/MatchClock.h"
#include "game/racing/singlerace/RaceEntityData_Russian.h"

namespace QV::Main {

// The frame's manager gives the match its roster, seat inputs and scope; the race opens its end form itself
// and never raises the started flag (no game music), so the frame's stop and restart are its own.
class RaceGameMgr_Russian : public ZQGameMgrInstance_Russian<RaceGameMgr_Russian> {
public:
    static constexpr int kLaps = 5;
    static constexpr float kRest = 0.5f;
    // After the first car is home the others have this long to finish, so a car whose person stopped
    // holding cannot keep the race open.
    static constexpr float kLateFinishSeconds = 10.0f;

    // A new match: roster, inputs and scope fresh, the cars on their dealt lanes and the track.
    void StartGame(QVPlayerType gameMode) override;
    void InitTracks();
    int GetRandomTrack();
    void ShowRacePlayers();
    int GetEntityID(int playerID) const;
    void UpdateScoce();
    // After the countdown: the people's cars take their seats' buttons and the computer cars start.
    void BindPlayerCtrlBtn();
    // Again in place: what the match started ends, the cars go back to newly dealt lanes.
    void ResetGame() override;
    void StopAllCarSound();
    void GameOver();

    // The form's refresh: ranks the finished cars; once every car is home it ends the match, once.
    // Returns the winner seat when the match ended in this call.
    std::optional<int> RefreshFinishes();
    bool AllFinished() const;
    // Runs the late clock on game time; when it runs out the cars still out stop, are ranked by how far they
    // got, and the match ends: returns the winner seat then, once.
    std::optional<int> TickLateClock(float dt);
    const MatchClock& LateClock() const { return lateClock; }
    bool MatchOver() const { return matchOver; }
    int Winner() const { return winid; }
    engine::RandomStream& Rng() { return rng; }
    std::uint64_t HashState() const;

    int m_Min = 1;
    int m_Max = 5;
    std::vector<std::unique_ptr<RaceCarEntityData_Russian>> RaceCars;
    std::vector<int> tracks;
    int winid = -1;

private:
    friend class QVInstance<RaceGameMgr_Russian>;
    RaceGameMgr_Russian() = default;

    engine::RandomStream rng;
    bool matchOver = false;
    MatchClock lateClock;
    std::unique_ptr<RaceSceneEntityData_Russian> sceneData;
};

}  // namespace QV::Main
