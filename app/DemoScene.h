// The engine demo the executable runs until the game exists: sprites from the demo atlas moved by behaviours,
// tweens and a routine, a widget screen over them, and a scripted touch at frame 30 that spawns an object.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Application;
class LineRenderer;
}

namespace demo {

// Moves its object at a constant velocity, bouncing inside |x| <= limit.x and |y| <= limit.y, and spins it.
class DemoMover final : public engine::Behaviour {
    ENGINE_COMPONENT(DemoMover)
public:
    engine::Vector3 velocity;
    engine::Vector2 limit{5.5f, 3.0f};
    float spinDegreesPerSecond = 0.0f;
    void Update() override;
};

// Keeps a line renderer stretched between two objects.
class DemoTether final : public engine::Behaviour {
    ENGINE_COMPONENT(DemoTether)
public:
    std::string from, to;  // object paths
    void LateUpdate() override;
};

// Spawns a star with a burst of sparks where a touch begins (through the main camera onto z = 0); also
// scripts one touch at frame kScriptedFrame so headless runs spawn too.
class DemoSpawner final : public engine::Behaviour {
    ENGINE_COMPONENT(DemoSpawner)
public:
    static constexpr int kScriptedFrame = 30;
    static constexpr engine::Vector2 kScriptedPixel{640.0f, 330.0f};
    int spawned = 0;
    engine::Vector3 lastSpawn;
    void Update() override;
    void LateUpdate() override;
};

// Walks its object between two points: a routine that starts a move tween and waits for it, then pauses.
class DemoPatrol final : public engine::Behaviour {
    ENGINE_COMPONENT(DemoPatrol)
public:
    engine::Vector3 a, b;
    float legSeconds = 1.2f;
    int legs = 0;
    void Start() override;

private:
    engine::Routine Walk();
};

class DemoScene {
public:
    // Builds the scene in the current application; atlases are read from assetRoot.
    static void Build(engine::Application& app, const std::string& assetRoot);
    // Objects in the active scene, children included.
    static int ObjectCount(engine::Application& app);
    // Objects spawned by touches so far.
    static int SpawnedCount();
    // Legs walked by the patrol routine so far.
    static int PatrolLegs();
};

}  // namespace demo
