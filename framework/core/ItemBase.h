// A poolable item that wraps one transform.
#pragma once

#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"

namespace QV {

class ItemBase : public appfw::IReference {
public:
    ItemBase() = default;
    explicit ItemBase(engine::Transform* transform) : m_Transform(transform) {}

    // Null once the transform's object is gone.
    engine::Transform* Transform() const { return m_Transform.Get(); }
    engine::Transform* transform() const { return m_Transform.Get(); }
    void SetTransform(engine::Transform* transform) { m_Transform = transform; }
    // The pool's reset hook; nothing to reset in the base.
    void Clear() override {}

protected:
    engine::Handle<engine::Transform> m_Transform;
};

}  // namespace QV
