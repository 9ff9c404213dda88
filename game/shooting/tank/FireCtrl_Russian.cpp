// The tank's cannon.
#include "game/shooting/tank/FireCtrl_Russian.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/SoundType.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"

namespace QV::Main {

// Turns the clip's "Fire" event into a shell: the fire point, or the turret itself when there is
// no such child, gives place and heading, and the tank manager shows the shell with the seat and
// colour that the tank wrote here when it was dressed.
void FireCtrl_Russian::Awake() {
    firePoint = transform().Find("FirePoint");
    if (!firePoint) firePoint = &transform();
}

void FireCtrl_Russian::OnAnimationEvent(std::string_view function, const engine::AnimationEvent& /*event*/) {
    if (function == "Fire") Fire();
}

void FireCtrl_Russian::Fire() {
    // An id still at -1 means no tank has been dressed yet, so the event is ignored.
    if (!GameRuningTimeData_Russian::Instance().IsInGame() || id < 0) return;
    engine::Transform* from = firePoint ? firePoint.Get() : &transform();
    const float heading = from->EulerAngles().z;
    const engine::Vector3 at = from->Position();
    const engine::Vector2 ahead = TankRules::Up(heading) * TankRules::kShellAhead;
    PlayFrameSound(SoundType::Game_Tank_Fire);
    ++fired;
    TankGameMgr_Russian::Instance().ShowShell({at.x + ahead.x, at.y + ahead.y, 0.0f}, heading, id, color);
}

}  // namespace QV::Main
