// The built-in progress form of the resource update: a description line over a progress bar.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace QV::Main {

class UpdateResourceForm_Russian : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(UpdateResourceForm_Russian)
public:
    static constexpr std::string_view kDescriptionPath = "Panel/DescriptionText";
    static constexpr std::string_view kSliderPath = "Panel/ProgressSlider";
    static constexpr int kSortingOrder = 31500;

    void Awake() override;
    void SetProgress(float progress, std::string_view description);

    float Progress() const;
    std::string Description() const;

    engine::Handle<engine::Text> m_DescriptionText;
    engine::Handle<engine::Slider> m_ProgressSlider;
};

}  // namespace QV::Main
