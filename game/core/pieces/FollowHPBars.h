// Hit-point bars that ride with the seats' bodies on screen: one slider per seat, whose HUD (the slider's
// parent, or the slider itself) is placed on the canvas at the body's screen point.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"

namespace engine {
class Camera;
}

namespace QV::Main {

class SeatRoster;

class FollowHPBars {
public:
    static constexpr int kSeats = 4;
    // Which rect follows the body: the slider's parent (a HUD holding the bar) or the slider itself.
    enum class Follower { Parent, Bar };

    // The canvas point (720 units high) of a world point seen by `camera` on a screen `screenHeight` pixels
    // high.
    static engine::Vector2 CanvasPoint(const engine::Camera& camera, engine::Vector3 world,
                                       float screenHeight);

    void Bind(int seat, engine::Slider* bar, Follower follower = Follower::Parent);
    // Seat i takes bars[i] (the list the four-seat form base collects).
    void BindAll(const std::vector<engine::Handle<engine::Slider>>& bars,
                 Follower follower = Follower::Parent);
    // A fixed shift of every HUD from its body's point (a bar drawn under the body).
    void SetOffset(engine::Vector2 offset) { offset_ = offset; }
    void SetRestPosition(engine::Vector2 rest) { rest_ = rest; }

    // Every HUD back at its rest position and full; shown only for the seats in the match.
    void Reset(const SeatRoster& roster);
    // Places the seat's HUD on its body's world point through the main camera.
    void Follow(int seat, engine::Vector3 world);
    // The bar shows hp / maxHp; at 0 it hides. True when the bar is now hidden.
    bool ShowHP(int seat, int hp, int maxHp);

    engine::Slider* Bar(int seat) const;
    engine::RectTransform* Hud(int seat) const;

private:
    struct Slot {
        engine::Handle<engine::Slider> bar;
        Follower follower = Follower::Parent;
    };
    std::array<Slot, kSeats> slots_{};
    engine::Vector2 offset_{0.0f, 0.0f};
    engine::Vector2 rest_{-100.0f, -100.0f};
};

}  // namespace QV::Main
