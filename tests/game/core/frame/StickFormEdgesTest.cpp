// The stick games' forms end their seats' input frames only after a fixed step has read them: a press and
// release written in frames that ran no step (a fast display) are still there for the next step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "framework/core/UIFormId.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/arcade/rotatehammer/RotateHammerGameMgr_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/racing/racingcars/RacingCarsGameMgr_Russian.h"
#include "game/shooting/boxing/BoxingGameMgr_Russian.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"

namespace QV::Main::testing {
namespace {

// Runs one check over a table of games: enter the game, skip the countdown, then write a press and
// a release while time stands still. Both edges must outlast the frames without a fixed step and
// be gone after the first frame in which time runs again. The managers are singletons of different
// types, so each row reaches its own through a function that returns the common base.
struct StickGame {
    const char* name;
    QVGameType type;
    UIFormId form;
    ZQGameMgrBase_Russian& (*manager)();
};

// Gives every manager type the same function signature, so the table can hold plain pointers.
// Instance() runs when the pointer is called, not while the table is initialised.
template <class Mgr>
ZQGameMgrBase_Russian& ManagerOf() {
    return Mgr::Instance();
}

const StickGame kGames[] = {
    {"bumper boats", QVGameType::BUMPERSHIP, UIFormId::QVBumperShipForm, &ManagerOf<BumperShipGameMgr_Russian>},
    {"racing cars", QVGameType::RACINGCARS, UIFormId::RacingCars, &ManagerOf<RacingCarsGameMgr_Russian>},
    {"hammer cars", QVGameType::ROTATEHAMMER, UIFormId::RotateHammer, &ManagerOf<RotateHammerGameMgr_Russian>},
    {"boxing ring", QVGameType::BOXING, UIFormId::Boxing, &ManagerOf<BoxingGameMgr_Russian>},
    {"tank battle", QVGameType::TANK, UIFormId::GameTank, &ManagerOf<TankGameMgr_Russian>},
};

TEST(StickFormEdges, AnEdgeOfAFrameWithoutAStepWaitsForTheNextStep) {
    for (const StickGame& game : kGames) {
        SCOPED_TRACE(game.name);
        GameFrameFixture f(17);
        const int formId = static_cast<int>(game.form);
        ASSERT_TRUE(f.EnterGame(game.type, QVPlayerType::PLAYERFOUR));
        ASSERT_TRUE(f.StepUntil([&] { return f.IsOpen(formId); }, 30));
        ASSERT_TRUE(f.SkipCountdown());
        ZQGameMgrBase_Russian& mgr = game.manager();
        ASSERT_TRUE(f.StepUntil([&] { return mgr.HaveStartGame(); }, 30));
        f.Step(5);

        // With a time scale of zero frames still run, but game time does not advance and no fixed
        // step comes due.
        engine::Time::SetTimeScale(0.0f);
        mgr.Inputs().Press(1);
        // Both edges now wait in one input frame; clearing them at the end of every frame would
        // lose the whole tap.
        mgr.Inputs().Release(1);
        f.Step(3);
        EXPECT_TRUE(mgr.Inputs().Of(1).pressed) << "no step has read the press yet";
        EXPECT_TRUE(mgr.Inputs().Of(1).released);
        // Restored before the next row too, which would otherwise start with time standing still.
        engine::Time::SetTimeScale(1.0f);
        f.Step();
        EXPECT_FALSE(mgr.Inputs().Of(1).pressed) << "the step read it; the frame cleared it";
        EXPECT_FALSE(mgr.Inputs().Of(1).released);
    }
}

}  // namespace
}  // namespace QV::Main::testing
