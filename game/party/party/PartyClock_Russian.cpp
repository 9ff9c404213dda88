// The party's frame clock.
#include "game/party/party/PartyClock_Russian.h"

#include "engine/core/Time.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

void PartyClock_Russian::Update() {
    ChessPartyGameMgr_Russian::Instance().Timers().Advance(engine::Time::DeltaTime());
}

}  // namespace QV::Main
