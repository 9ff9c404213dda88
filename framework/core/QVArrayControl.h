// Editor-set list of transforms on a scene object.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace QV {

class QVArrayControl : public engine::Behaviour {
    ENGINE_COMPONENT(QVArrayControl)
public:
    QVArrayControl() = default;
    explicit QVArrayControl(const std::vector<engine::Transform*>& values) {
        for (engine::Transform* t : values) mValue.emplace_back(t);
    }
    std::vector<engine::Handle<engine::Transform>>& Value() { return mValue; }
    // Null once that transform's object is gone.
    engine::Transform* operator[](std::size_t index) const { return mValue[index].Get(); }
    std::size_t Count() const { return mValue.size(); }

    std::vector<engine::Handle<engine::Transform>> mValue;
};

}  // namespace QV
