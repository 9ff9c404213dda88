// The bumper pool and its spikes.
#include "game/arcade/bumpership/BumperShipSceneEntity_Russian.h"

#include "engine/tween/TransformTweens.h"
#include "game/arcade/bumpership/BumperShipGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Looks up the ten spike transforms once, then on each show resets them and starts a routine that
// sends a random group out and back until the match is over. The drawn ids stay in tmpSpikeids
// with their count in tmpSpikeCount, which both halves of a cycle read through CycleSpikes. Hiding
// stops the routine and its tweens and unlinks the entity data. The fixed step only calls the
// manager's EndStep.
void BumperShipSceneEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    for (int i = 0; i < BumperShipRules::spikesCount; ++i)
        m_Spikes[static_cast<size_t>(i)] =
            FindChildTransform(transform(), BumperShipRules::kSpikePaths[static_cast<size_t>(i)]);
}

// Gives null for an id out of range as well as for a spike that was not found, so callers need one
// check.
engine::Transform* BumperShipSceneEntity_Russian::Spike(int id) const {
    return id >= 0 && id < BumperShipRules::spikesCount ? m_Spikes[static_cast<size_t>(id)].Get() : nullptr;
}

void BumperShipSceneEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<BumperShipSceneEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->Entity = this;
    for (int i = 0; i < BumperShipRules::spikesCount; ++i) {
        // A tween left from an earlier show would pull the spike away from the position set below.
        m_SpikeTwns[static_cast<size_t>(i)].Kill();
        if (engine::Transform* spike = Spike(i)) {
            engine::Vector3 p = spike->LocalPosition();
            p.y = BumperShipRules::inY;
            spike->SetLocalPosition(p);
        }
    }
    // Both counters are cleared before the routine starts, because its first wait already depends
    // on spikeTimes.
    spikeTimes = 0;
    tmpSpikeCount = 0;
    BumperShipGameMgr_Russian::Instance().Scope().Start(*this, SpikesOut());
}

void BumperShipSceneEntity_Russian::FixedUpdate() {
    BumperShipGameMgr_Russian::Instance().EndStep();
}

engine::Routine BumperShipSceneEntity_Russian::SpikesOut() {
    BumperShipGameMgr_Russian& mgr = BumperShipGameMgr_Russian::Instance();
    // The spikes cycle through the countdown and the match; the cycle that sees the match over is the last.
    bool started = false;
    for (;;) {
        // Cycles 0 to 3 wait 0.6 s and send out three spikes; from cycle 4 on it is 0.3 s and
        // five.
        co_await engine::WaitSeconds(BumperShipRules::SpikeWait(spikeTimes));
        tmpSpikeCount =
            BumperShipRules::PickSpikes(mgr.Random(), BumperShipRules::SpikeOutNum(spikeTimes), tmpSpikeids);
        ShowOutSpikes(CycleSpikes(), true);
        co_await engine::WaitSeconds(BumperShipRules::spikeinWait);
        ShowOutSpikes(CycleSpikes(), false);
        ++spikeTimes;
        // `started` remembers that the match was once seen running, so the countdown, when
        // HaveStartGame is also false, does not end the loop. The check comes after the group is
        // sent back, so the last cycle leaves no spike out.
        started = started || mgr.HaveStartGame();
        if (started && !mgr.HaveStartGame()) break;
    }
}

void BumperShipSceneEntity_Russian::ShowOutSpikes(std::span<const int> ids, bool isout) {
    for (const int id : ids) ShowOutSpikes(id, isout);
}

void BumperShipSceneEntity_Russian::ShowOutSpikes(int id, bool isout) {
    engine::Transform* spike = Spike(id);
    if (spike == nullptr) return;
    engine::Tween& twn = m_SpikeTwns[static_cast<size_t>(id)];
    // A spike has one tween at a time; two would fight over the same height.
    twn.Kill();
    twn = engine::Tweens::DoLocalMoveY(spike, isout ? BumperShipRules::outY : BumperShipRules::inY,
                                       BumperShipRules::kSpikeMoveSeconds);
    twn.SetLink(&gameObject());
}

void BumperShipSceneEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The routine has to stop as well, or it would start new tweens on a hidden pool.
    StopAllRoutines();
    for (engine::Tween& twn : m_SpikeTwns) twn.Kill();
    if (data != nullptr) data->Entity = nullptr;
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
