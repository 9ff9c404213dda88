// Hit-point bars that follow bodies on screen.
#include "game/core/pieces/FollowHPBars.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {

// Keeps one slider per seat on top of a moving body. Bind fills a seat's slot; Reset, Follow and
// ShowHP then reach the slider through Bar and the moving rect through Hud. Both yield null for a
// seat that is out of range or has no slider, so such seats are skipped without an error. Follow
// changes only the position, while ShowHP changes only the slider's value and active flag.
engine::Vector2 FollowHPBars::CanvasPoint(const engine::Camera& camera, engine::Vector3 world,
                                          float screenHeight) {
    if (screenHeight <= 0.0f) return {0.0f, 0.0f};
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    // Both axes use the height's factor: at 1080 pixels k is 2/3, so pixel (960, 540) becomes
    // (640, 360).
    const float k = 720.0f / screenHeight;
    return {screen.x * k, screen.y * k};
}

void FollowHPBars::Bind(int seat, engine::Slider* bar, Follower follower) {
    if (seat < 0 || seat >= kSeats) return;
    slots_[static_cast<size_t>(seat)] = Slot{engine::Handle<engine::Slider>(bar), follower};
}

void FollowHPBars::BindAll(const std::vector<engine::Handle<engine::Slider>>& bars, Follower follower) {
    // Runs over the seats rather than the list, so a short list rebinds the remaining seats to
    // null and an earlier bar there is dropped.
    for (int seat = 0; seat < kSeats; ++seat)
        Bind(seat, seat < static_cast<int>(bars.size()) ? bars[static_cast<size_t>(seat)].Get() : nullptr,
             follower);
}

engine::Slider* FollowHPBars::Bar(int seat) const {
    return seat >= 0 && seat < kSeats ? slots_[static_cast<size_t>(seat)].bar.Get() : nullptr;
}

engine::RectTransform* FollowHPBars::Hud(int seat) const {
    engine::Slider* bar = Bar(seat);
    if (bar == nullptr) return nullptr;
    engine::Transform* t = &bar->transform();
    if (slots_[static_cast<size_t>(seat)].follower == Follower::Parent) t = t->Parent();
    return t != nullptr ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
}

void FollowHPBars::Reset(const SeatRoster& roster) {
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::Slider* bar = Bar(seat);
        if (bar == nullptr) continue;
        // A seat outside a two- or three-seat party has no body and no HUD.
        const bool seated = roster.Present(seat);
        if (engine::RectTransform* hud = Hud(seat)) {
            hud->SetAnchoredPosition(rest_);
            QVZintraExtension::TrySetActive(&hud->gameObject(), seated);
        }
        bar->SetValue(bar->MaxValue());
        // ShowHP switches off the slider's own object, not its HUD, so showing the HUD alone would
        // leave an emptied bar hidden in the next match.
        QVZintraExtension::TrySetActive(&bar->gameObject(), seated);
    }
}

void FollowHPBars::Follow(int seat, engine::Vector3 world) {
    engine::RectTransform* hud = Hud(seat);
    const engine::Camera* camera = engine::Camera::Main();
    if (hud == nullptr || camera == nullptr) return;
    const engine::Vector2 at = CanvasPoint(*camera, world, static_cast<float>(engine::Screen::Height()));
    hud->SetAnchoredPosition({at.x + offset_.x, at.y + offset_.y});
}

bool FollowHPBars::ShowHP(int seat, int hp, int maxHp) {
    engine::Slider* bar = Bar(seat);
    if (bar == nullptr) return false;
    if (maxHp <= 0) {
        QVDebug::Error("FollowHPBars: seat " + std::to_string(seat) + " has no hit points to show (max " +
                       std::to_string(maxHp) + ")");
        return false;
    }
    const float share = std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f);
    // Interpolates between the slider's own limits: 30 of 120 hit points on a range of 10 to 20
    // gives 12.5.
    bar->SetValue(bar->MinValue() + share * (bar->MaxValue() - bar->MinValue()));
    // With hp at 0 or below, each call returns true, not just the first, so the result is a state
    // and not a one-time event.
    if (hp > 0) return false;
    QVZintraExtension::TrySetActive(&bar->gameObject(), false);
    return true;
}

}  // namespace QV::Main
