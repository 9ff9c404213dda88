// Ice-disk push-out's form (10059): a button per seat, shown for the people when the characters appear at the
// countdown's end; the finish button once the people have fallen.
#pragma once

#include "game/arcade/pushall/PushAllGameMgr_Russian.h"
#include "game/core/frame/forms/QVSeatButtonForm_Russian.h"

namespace QV::Main {

class QVPushAllGameForm_Russian : public QVSeatButtonForm_Russian {
    ENGINE_COMPONENT(QVPushAllGameForm_Russian)
public:
    QVPushAllGameForm_Russian() = default;
    QVPushAllGameForm_Russian(const QVPushAllGameForm_Russian& other) : QVSeatButtonForm_Russian(other) {}

protected:
    ZQGameMgrBase_Russian& Manager() const override { return PushAllGameMgr_Russian::Instance(); }
    void ClearPlayers() override { PushAllGameMgr_Russian::Instance().ClearPlayer(); }
    void ShowPlayer(int seat, AniButton_Russian* button) override {
        PushAllGameMgr_Russian::Instance().ShowPlayer(seat, button);
    }
};

}  // namespace QV::Main
