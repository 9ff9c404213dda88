// One call that builds the framework with the project's assets and the game's start-up wiring, for the entry
// component's start-up, the form preview and the tests.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace QV::Main {

class GameBoot {
public:
    // Builds the framework root ("Builtin") over assetRoot, makes the toolkit's components placeable in
    // prefabs (with the style presets of "UI/Styles.json" when there is one), fills the registry slots, names
    // the physics layers, installs the game's queries for the framework, opens the UI groups of
    // "UI/UIGroups.json" with a UI camera and reads the form table "UIFormInfo". Returns the root, or null
    // (logged) when the framework cannot be built.
    static engine::GameObject* Boot(const std::string& assetRoot);
    // The game's answers to the framework's queries (the party phase), installed by Boot.
    static void InstallFrameworkQueries();
};

}  // namespace QV::Main
