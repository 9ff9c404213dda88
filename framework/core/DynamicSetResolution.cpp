// Memory class and forced resolution.
#include "framework/core/DynamicSetResolution.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DeviceInfo.h"
#include "engine/render/Screen.h"

namespace QV {

// Picks a design size from the device's memory, fits it to the screen's aspect and forces it as
// the resolution when it is narrower than the screen. SetDesignContentScale refreshes the memory
// class first, since the fit starts from the design size found there. The fitted size is kept in
// ScaleWidth and ScaleHeight, which a resume reuses.
std::string_view RAMRunLevelName(RAMRunLevel level) {
    switch (level) {
        case RAMRunLevel::Default:
            return "Default";
        case RAMRunLevel::RAM5M:
            return "RAM5M";
        case RAMRunLevel::RAM1G:
            return "RAM1G";
        case RAMRunLevel::RAM2G:
            return "RAM2G";
        case RAMRunLevel::RAM3G:
            return "RAM3G";
    }
    return "Default";
}

void DynamicSetResolution::CheckRAMRunLevel() {
    CheckRAMRunLevel(engine::DeviceInfo::SystemMemoryMB());
}

// The upper bounds are inclusive: 1024 gives RAM5M and 1025 gives RAM1G.
void DynamicSetResolution::CheckRAMRunLevel(int memoryMB) {
    if (memoryMB <= 1024) {
        RAMLevel = RAMRunLevel::RAM5M;
    } else if (memoryMB <= 2048) {
        RAMLevel = RAMRunLevel::RAM1G;
    } else if (memoryMB <= 3072) {
        RAMLevel = RAMRunLevel::RAM2G;
    } else if (memoryMB <= 4096) {
        RAMLevel = RAMRunLevel::RAM3G;
    }
    // The level doubles as the index, so DesignList needs an entry for each enumerator, in the
    // same order.
    const engine::Vector2 design = DesignList[static_cast<std::size_t>(RAMLevel)];
    DesignWidth = static_cast<int>(design.x);
    DesignHeight = static_cast<int>(design.y);
    engine::Log::Info(">>> RAM Level " + std::to_string(memoryMB) + " / " +
                      std::string(RAMRunLevelName(RAMLevel)));
    engine::Log::Info(">>> DesignWidth " + std::to_string(DesignWidth) + " DesignHeight " +
                      std::to_string(DesignHeight));
}

void DynamicSetResolution::SetDesignContentScale() {
    // Lets OnApplicationPause repeat the work; until this is set, a resume changes nothing.
    mDoDesignContentScale = true;
    CheckRAMRunLevel();
    const int screenWidth = engine::Screen::Width();
    const int screenHeight = engine::Screen::Height();
    // Zero means that no size has been fixed yet.
    if (ScaleWidth == 0) {
        if (ScaleHeight != 0) return;
        float w = static_cast<float>(DesignWidth);
        float h = static_cast<float>(DesignHeight);
        const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
        // Only one side is enlarged, so the design area still fits. A 1280x720 design on a
        // 2160x1080 screen (aspect 2) becomes 1440x720.
        if (h > 0.0f && w / h < aspect) {
            w = std::floor(aspect * h);
        } else if (h > 0.0f && w / h > aspect) {
            h = std::floor(w / aspect);
        }
        if (w / static_cast<float>(screenWidth) < 1.0f) {
            // An even width, fixed once here so that later calls and resumes force the same size.
            ScaleWidth = static_cast<int>(w);
            ScaleWidth -= ScaleWidth % 2;
            ScaleHeight = static_cast<int>(h);
        }
    }
    // Reached with zeros when the fitted width was not below the screen's, or when the design size
    // is zero; the resolution is then left alone.
    if (ScaleWidth <= 0 || ScaleHeight <= 0) return;
    if (screenWidth == ScaleWidth && screenHeight == ScaleHeight) return;  // still forced
    engine::Log::Info("强制降低分辨率 目标分辨率为：" + std::to_string(ScaleWidth) + " " +
                      std::to_string(ScaleHeight) + "  当前分辨率：" + std::to_string(screenWidth) + " " +
                      std::to_string(screenHeight));
    engine::Screen::SetResolution(ScaleWidth, ScaleHeight);
}

void DynamicSetResolution::OnApplicationPause(bool paused) {
    if (!paused && mDoDesignContentScale) SetDesignContentScale();
}

}  // namespace QV
