// The billiards glue object: starts the match and its forms on "StartGame", runs it on the countdown's end,
// restarts and shuts it down.
#pragma once

#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"

namespace QV::Main {

class BilliardsGame_Russian : public GameGlue_Russian<BilliardsGameMgr_Russian, UIFormId::Billiards> {
public:
    QVGameType GameType() const override { return QVGameType::BILLIARDS; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#254C69"; }

protected:
    std::optional<QVPlayerType> CheckMode(int mode) override;
};

}  // namespace QV::Main
