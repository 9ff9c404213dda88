// Duck stampede rules.
#include "game/arcade/duckstowater/DucksToWaterRules.h"

namespace QV::Main {

// Turns the count of past events into the next spawn, drawing from the given stream in a fixed
// order that replays depend on for equal results.
DucksToWaterRules::SpawnEvent DucksToWaterRules::Spawn(int ducksNum, engine::RandomStream& random) {
    SpawnEvent event;
    if (ducksNum < kYipaiOutDucksNum) {
        event.lanes[0] = random.Range(0, 7);
        event.count = 1;
        // The short circuit skips this draw up to ducksNum 10, so early singles use one draw
        // fewer.
        event.big = ducksNum > kBigOutDucksNum && random.Range(1, 11) < 5;
        event.nextDelay = kSingleGap;
        return event;
    }
    event.nextDelay = random.Range(kWaveGapMin, kWaveGapMax);
    const bool wide = ducksNum > kYipaiMoreOutDucksNum;
    const bool low = random.Value() < 0.5f;
    // Up to ducksNum 35 a wave fills lanes 0-2 or 4-6, leaving lane 3 open; beyond that, 0-4 or
    // 2-6, which just fits the five slots.
    const int first = low ? 0 : (wide ? 2 : 4);
    const int end = low ? (wide ? 5 : 3) : 7;
    for (int lane = first; lane < end; ++lane) event.lanes[static_cast<size_t>(event.count++)] = lane;
    return event;
}

}  // namespace QV::Main
