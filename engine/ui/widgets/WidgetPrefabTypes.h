// Registers the widgets' prefab names (Button, Toggle, ToggleGroup, Slider, ScrollRect, InputField).
#pragma once

namespace engine {

// Safe to call more than once; the UI registration calls it.
void RegisterWidgetPrefabTypes();

}  // namespace engine
