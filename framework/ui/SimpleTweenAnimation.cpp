// The open hook of the animation settings.
#include "framework/ui/SimpleTweenAnimation.h"

#include "framework/core/QVDebug.h"

namespace QV {

void SimpleTweenAnimation::Open(engine::Transform* /*target*/) {
    QVDebug::Log("Open In SimpleTweenAnimation");
}

}  // namespace QV
