// The billiards glue object: starts the match and its forms on "StartGame", runs it on the countdown's end,
// restarts and shuts it down.
#pragma once

#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

class BilliardsGame_Russian : public ZQGameBase_Russian {
public:
    QVGameType GameType() const override { return QVGameType::BILLIARDS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#254C69"; }
    void Reset() override;
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;
};

}  // namespace QV::Main
