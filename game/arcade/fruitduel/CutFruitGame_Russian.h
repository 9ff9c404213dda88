// The fruit duel's glue object: its camera, the match start on "StartGame", play on the countdown's end.
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"
#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

class CutFruitGame_Russian : public ZQGameBase_Russian {
public:
    static constexpr engine::Vector3 kCamDftPos{0.0f, -0.56f, -9.0f};

    QVGameType GameType() const override { return QVGameType::FRUITDUEL; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#3C086E"; }
    void Initialize() override;
    void Reset() override;
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;
};

}  // namespace QV::Main
