// Registry-only modules: present so lookups by type succeed; the games keep their own pools and sockets.
#pragma once

#include "appfw/base/FrameworkComponent.h"

namespace appfw {

class ObjectPoolComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(ObjectPoolComponent)
};

class NetworkComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(NetworkComponent)
};

class FsmComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(FsmComponent)
};

}  // namespace appfw
