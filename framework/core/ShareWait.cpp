// The wait tables; std::map keeps each object at one address for the life of the process.
#include "framework/core/ShareWait.h"

#include <map>

namespace QV {
namespace {

const engine::WaitForSeconds& Shared(std::map<float, engine::WaitForSeconds>& table, float seconds,
                                     bool realtime) {
    return table.try_emplace(seconds, seconds, realtime).first->second;
}

}  // namespace

const engine::WaitForPhase& ShareWait::EndOfFrame() {
    static const engine::WaitForPhase wait = engine::EndOfFrame();
    return wait;
}

const engine::WaitForPhase& ShareWait::FixedUpdate() {
    static const engine::WaitForPhase wait = engine::NextFixedStep();
    return wait;
}

const engine::WaitForSeconds& ShareWait::ForSeconds(float seconds) {
    static std::map<float, engine::WaitForSeconds> table;
    return Shared(table, seconds, false);
}

const engine::WaitForSeconds& ShareWait::ForRealtime(float seconds) {
    static std::map<float, engine::WaitForSeconds> table;
    return Shared(table, seconds, true);
}

}  // namespace QV
