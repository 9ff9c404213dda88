// Modules register themselves when their object first wakes.
#include "appfw/base/FrameworkComponent.h"

#include "appfw/base/GameFramework.h"

namespace appfw {

void FrameworkComponent::Awake() { GameFramework::Register(this); }
void FrameworkComponent::OnDestroy() { GameFramework::Unregister(this); }

}  // namespace appfw
