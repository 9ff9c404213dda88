// Lowers the rendering resolution on devices with little memory.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace QV {

enum class RAMRunLevel { Default = 0, RAM5M = 1, RAM1G = 2, RAM2G = 3, RAM3G = 4 };
std::string_view RAMRunLevelName(RAMRunLevel level);

class DynamicSetResolution : public engine::Behaviour {
    ENGINE_COMPONENT(DynamicSetResolution)
public:
    // Memory class from the device's memory; above 4096 MB the level stays as it was.
    void CheckRAMRunLevel();
    void CheckRAMRunLevel(int memoryMB);
    // Forces the design resolution fitted to the screen's aspect (with an even width) when it is narrower
    // than the screen; the size is found once and kept.
    void SetDesignContentScale();
    // On resume, forces the kept size again when the screen no longer has it.
    void OnApplicationPause(bool paused) override;

    RAMRunLevel RAMLevel = RAMRunLevel::Default;
    // Design size per level, indexed by the level.
    std::array<engine::Vector2, 5> DesignList{};
    int DesignWidth = 0;
    int DesignHeight = 0;
    int ScaleWidth = 0;
    int ScaleHeight = 0;
    bool mDoDesignContentScale = false;
};

}  // namespace QV
