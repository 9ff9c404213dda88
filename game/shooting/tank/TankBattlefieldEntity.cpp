// The tank arena and its edge walls.
#include "game/shooting/tank/TankBattlefieldEntity.h"

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/core/QVMath.h"
#include "game/shooting/tank/TankGameMgr_Russian.h"

namespace QV::Main {

// Passes each physics tick to the tank manager and sets the edge walls around the view. A wall
// places itself once, on Start, taking its side from the sign of its own position.
void TankBattlefieldEntity::FixedUpdate() {
    TankGameMgr_Russian::Instance().EndStep();
}

void EdgeCtrl_Russian::Place() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const engine::Vector3 own = transform().Position();
    engine::Vector2 screen;
    engine::Vector3 out;
    if (isHorizontal) {
        // A wall at x = -9 goes to the middle of the left edge, then one unit further left.
        // Exactly 0 counts as right.
        const bool left = own.x < 0.0f;
        screen = {left ? 0.0f : w, h * 0.5f};
        out = transform().Right() * (left ? -1.0f : 1.0f);
    } else {
        const bool bottom = own.y < 0.0f;
        screen = {w * 0.5f, bottom ? 0.0f : h};
        out = transform().Up() * (bottom ? -1.0f : 1.0f);
    }
    const engine::Vector3 edge = QVMath::GetWorldPos(screen);
    transform().SetPosition({edge.x + out.x, edge.y + out.y, 0.0f});
}

}  // namespace QV::Main
