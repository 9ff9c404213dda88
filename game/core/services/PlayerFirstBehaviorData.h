// One-shot first-time flags of this process: each reads true once, then false.
#pragma once

namespace QV::Main {

class PlayerFirstBehaviorData {
public:
    static PlayerFirstBehaviorData& Instance();
    // All flags true again (tests).
    static void ResetInstance();

    bool FirstInHome() { return Take(firstInHome); }
    bool FirstChooseGame() { return Take(firstChooseGame); }
    bool FirstQuitMidwayGame() { return Take(firstQuitMidwayGame); }
    bool FirstCompleteGame() { return Take(firstCompleteGame); }

private:
    static bool Take(bool& flag) {
        const bool value = flag;
        flag = false;
        return value;
    }

    bool firstInHome = true;
    bool firstChooseGame = true;
    bool firstQuitMidwayGame = true;
    bool firstCompleteGame = true;
};

}  // namespace QV::Main
