// Where the start-up meets the game services: the table row classes, what the launch measured, and the
// service set-up once the preload has everything.
#pragma once

#include <optional>
#include <string>

namespace appfw {
class DataTableComponent;
}

namespace QV::Main {

// What the launch read for the run-time state.
struct LaunchState {
    bool IsFirstPlay = false;
    bool IsSecondDay = false;
    int playGameNumOneDay = 0;
    int showRewardAdsOneDay = 0;
    int showInsertAdsOneDay = 0;
    bool ActiveVibrate = true;
    // The stored "ABTestData" object's text, when there is one.
    std::optional<std::string> abTestData;
};

class GameServices {
public:
    // Binds the row class of every table the game reads.
    static void RegisterDataRows(appfw::DataTableComponent& tables);
    // Launch: hands the flags and counters to the run-time state and lets it measure the screen.
    static void ApplyLaunchState(const LaunchState& state);
    // Preload complete: the catalogue, the profile, the shop, the sign-in state and the maps, in that order.
    static void SetUpGameServices();
    // How often SetUpGameServices ran in this process (the preload runs it once).
    static int SetUpCount();
    static void ResetForTests();
};

}  // namespace QV::Main
