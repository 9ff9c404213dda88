// A small two-seat test game that runs the frame end to end: each seat taps its half of the screen, and the
// first to five points wins. Computer seats tap at a pace set by the AI level. Not shipped.
#pragma once

#include <array>
#include <string_view>

#include "framework/core/QVEnums.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"

namespace QV::Main::testgame {

// The game type it registers under in tests (no shipped game's), and its form id.
inline constexpr QVGameType kTapDuelType = static_cast<QVGameType>(1901);
inline constexpr int kTapDuelFormId = 19001;
inline constexpr int kPointsToWin = 5;

// Rules and side effects: points, computer taps, the winner.
class TapDuelGameMgr_Russian : public ZQGameMgrInstance_Russian<TapDuelGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void StopGame() override;
    // One point for the seat while the game runs; five points win.
    void AddPoint(int seat);
    // Computer seats tap every few frames by AI level (easy 40, normal 25, hard 15), with a seeded jitter.
    void Tick();
    int Score(int seat) const { return seat == 0 ? blueScore : redScore; }
    static int FramesPerTap(QVAILevel level);
    int TicksPlayed() const { return ticks_; }

private:
    friend class QVInstance<TapDuelGameMgr_Russian>;
    TapDuelGameMgr_Russian() = default;

    std::array<int, 2> nextTap_{};
    int ticks_ = 0;
};

class TapDuelGame_Russian : public GameGlue_Russian<TapDuelGameMgr_Russian, kTapDuelFormId> {
public:
    QVGameType GameType() const override { return kTapDuelType; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#3C086E"; }
};

// The game's form: two score texts, two seat halves and the finish button.
class TapDuelGameForm_Russian : public ZQ2PlayerGameForm_Russian {
    ENGINE_COMPONENT(TapDuelGameForm_Russian)
public:
    TapDuelGameForm_Russian() = default;
    TapDuelGameForm_Russian(const TapDuelGameForm_Russian& other) : ZQ2PlayerGameForm_Russian(other) {}

    void UpdateTextPlayerScore() override;
    void InitLogic() override;
    void PlayerFinGame() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

// Its catalogue row, as the frame fixture adds it to the loaded game table: a party game of up to four seats.
inline constexpr const char* kTapDuelGameRow =
    "\t1901\tTap Duel (test)\t99\tTapDuel\tGameTitle.TapDuel\tTrue\tFalse\tFalse\tTrue\tGameIcon/icon_BumperShip\t"
    "False\tFalse\tFalse\t10001";

// Registers the glue object under kTapDuelType (a test-only registration) and the form logic.
void RegisterTapDuel();

}  // namespace QV::Main::testgame
