// Registers the UI's prefab names: the "rect" transform kind and the canvas, graphic, mask and event
// components.
#pragma once

namespace engine {

// Safe to call more than once.
void RegisterUiPrefabTypes();

}  // namespace engine
