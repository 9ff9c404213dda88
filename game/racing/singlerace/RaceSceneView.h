// Draws a track picture's lanes from the path table of its map, so the picture always matches the paths the
// cars drive: on the track prefab, it fills the line renderers "Lanes/Kerb{k}", "Lanes/Road{k}" and
// "Lanes/Line{k}" with the loop that starts at lane k's start row.
#pragma once

#include "engine/scene/Component.h"

namespace QV::Main {

class RaceSceneView : public engine::Behaviour {
    ENGINE_COMPONENT(RaceSceneView)
public:
    void Awake() override;
    int map = 0;
};

// The prefab component "RaceSceneView" with its property "map".
void RegisterRaceSceneView();

}  // namespace QV::Main
