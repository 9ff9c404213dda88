// Builders for widget tests: widgets on images inside a reference canvas, and screen pixels from the centre.
#pragma once

#include <string>

#include "tests/engine/ui/UiTestScene.h"

namespace widgettest {

// Screen pixel of a canvas point given from the canvas centre (1280x720 reference screen).
inline engine::Vector2 Px(float x, float y) {
    return {640.0f + x, 360.0f + y};
}

// A widget on a centred image of the given size.
template <class W>
W* MakeWidget(const std::string& name, engine::Transform* parent, engine::Vector2 position,
              engine::Vector2 size = {100, 100}) {
    engine::Image* image = uitest::MakeImage(name, parent, position, size);
    return image->gameObject().AddComponent<W>();
}

}  // namespace widgettest
