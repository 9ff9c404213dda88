// The party's timers follow scaled game time on the frame and stand still while the game is paused.
#include "game/party/party/PartyClock_Russian.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/game/party/party/PartyTestSupport.h"
#include "tests/support/Headless.h"

namespace partytest {
namespace {

TEST(PartyClockTest, PartyTimersRunOnGameTimeAndStopWhilePaused) {
    testsupport::Headless h;
    ChessPartyGameMgr_Russian& mgr = ChessPartyGameMgr_Russian::Instance();
    mgr.ResetState();
    engine::GameObject::Create("PartyClock")->AddComponent<PartyClock_Russian>();
    bool fired = false;
    mgr.Timers().After(0.5f, [&] { fired = true; });
    h.Frames(10);
    engine::Time::SetTimeScale(0.0f);
    h.Frames(60);
    EXPECT_FALSE(fired);
    engine::Time::SetTimeScale(1.0f);
    h.Frames(25);
    EXPECT_TRUE(fired);
    mgr.ResetState();
}

}  // namespace
}  // namespace partytest
