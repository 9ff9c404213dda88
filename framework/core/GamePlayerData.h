// Saves every registered saved object and the setting store when the application is paused.
#pragma once

#include "engine/scene/Component.h"

namespace QV {

class GamePlayerData : public engine::Behaviour {
    ENGINE_COMPONENT(GamePlayerData)
public:
    // On pausing only, not on resuming.
    void OnApplicationPause(bool paused) override;
    // Every saved object in registration order, then the preference store and the setting store.
    static void SavePlayerData();
};

}  // namespace QV
