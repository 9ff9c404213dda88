// Hot-potato dynamite's manager: the characters and the arena, the bomb handed out a second after the start
// and after each blast, passes on contact, the blast that takes the holder, and the last survivor's win.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/arcade/dynamite/DynamiteEntityData_Russian.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/match/Elimination.h"
#include "game/core/match/SpawnPool.h"

namespace QV::Main {

class DynamiteBombEntity_Russian;

class DynamiteGameMgr_Russian : public ZQGameMgrInstance_Russian<DynamiteGameMgr_Russian> {
public:
    void StartGame(QVPlayerType mode) override;
    void InGame() override;
    void StopGame() override;
    bool SeatInPlay(int seat) const override { return elimination.InPlay(seat); }

    void DispenseBomb();
    // The holder touched another character: the bomb changes hands (neither may be out).
    void SetBombChange(DynamitePlayerEntity_Russian& holder, DynamitePlayerEntity_Russian& touched);
    // The fuse ran out: the holder is out, then the next bomb or the winner.
    void SetBombBoom();
    void AddPlayer(DynamitePlayerEntityData_Russian* data);
    // Computer steering: toward the chaser's target (a new one when it is out), or away from the holder.
    engine::Vector2 GetRandomPlayer(DynamitePlayerEntity_Russian& chaser, int targetSeat);
    engine::Vector2 GetBombPlayer(const DynamitePlayerEntity_Russian& self) const;
    // A living seat other than self for a computer holder to chase; -1 when there is none.
    int DrawTarget(int self);

    DynamitePlayerEntity_Russian* Player(int seat) const;
    DynamitePlayerState StateOf(int seat) const;
    DynamiteBombEntity_Russian* Bomb() const;
    void SetBomb(DynamiteBombEntity_Russian* bomb);
    bool CanInteractive() const { return canInteractive; }
    bool BombPending() const { return createBombTween.IsActive(); }
    bool ShakeRunning() const { return shakeCameraTween.IsActive(); }
    bool FinishShown() const { return finishPushed; }
    const Elimination& Out() const { return elimination; }
    engine::RandomStream& Rng() { return rng; }
    std::uint64_t HashState() const;

private:
    friend class QVInstance<DynamiteGameMgr_Russian>;
    DynamiteGameMgr_Russian() = default;

    void CreatePlayerEntity(int seat);
    void CreateSceneEntity();
    void CreateBombEntity(engine::Transform* follow);
    void ClearMatch();
    void Forget();
    void Eliminate(int seat);
    std::array<DynamitePlayerState, 4> States() const;

    std::array<std::unique_ptr<DynamitePlayerEntityData_Russian>, 4> players;
    std::unique_ptr<DynamiteSceneEntityData_Russian> scene;
    // One per bomb of the match; a bomb's data outlives its blast until the match ends.
    std::vector<std::unique_ptr<DynamiteBombEntityData_Russian>> bombs;
    engine::Handle<engine::GameObject> bombObject;
    SpawnPool entities;
    Elimination elimination;
    engine::RandomStream rng;
    engine::Tween createBombTween;
    engine::Tween shakeCameraTween;
    bool canInteractive = false;
    bool finishPushed = false;
};

}  // namespace QV::Main
