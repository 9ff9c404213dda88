// The live entities of one kind a match spawned (projectiles, movers): an entity hidden by anyone leaves the
// pool, and the match's end hides the rest. The framework's entity groups recycle the instances.
#pragma once

#include <functional>
#include <vector>

namespace QV::Main {

class SpawnPool {
public:
    // Shows one entity through show, which returns its entity id (0: nothing shown), and keeps it.
    int Spawn(const std::function<int()>& show);
    // Keeps an entity shown elsewhere.
    void Adopt(int entityId);
    // The entity went (its own hide): forgets it.
    void Return(int entityId);
    // The entities still shown or loading; hidden ones drop out here.
    const std::vector<int>& Live();
    int LiveCount() { return static_cast<int>(Live().size()); }
    // Hides every live entity (the match's end).
    void HideAll();

private:
    std::vector<int> live_;
};

}  // namespace QV::Main
