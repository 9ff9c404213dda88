// The single-lane race's glue object: camera, the match set-up on "StartGame", the start sound, restart
// through the form's reset action and shut-down.
#pragma once

#include "framework/core/QVEnums.h"
#include "game/core/frame/GameBase_Russian.h"

namespace QV::Main {

class RaceGame_Russian : public GameBase_Russian {
public:
    static constexpr std::string_view kBackgroundColor = "#797979";

    QVGameType GameType() const override { return QVGameType::SINGLERACE; }
    bool MultiTouchActive() const override { return true; }
    void Initialize() override;
    void Reset() override;
    void Shutdown() override;
    void OnEventHandle(const void* sender, appfw::GameEventArgs& gameEventArgs) override;
};

}  // namespace QV::Main
