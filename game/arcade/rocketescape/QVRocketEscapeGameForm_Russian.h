// Rocket escape's form (10060): it makes the rockets when the countdown ends, each person's with its button;
// the finish button once the people's rockets are gone.
#pragma once

#include "game/arcade/rocketescape/RocketEscapeGameMgr_Russian.h"
#include "game/core/frame/forms/QVSeatButtonForm_Russian.h"

namespace QV::Main {

class QVRocketEscapeGameForm_Russian : public QVSeatButtonForm_Russian {
    ENGINE_COMPONENT(QVRocketEscapeGameForm_Russian)
public:
    QVRocketEscapeGameForm_Russian() = default;
    QVRocketEscapeGameForm_Russian(const QVRocketEscapeGameForm_Russian& other) : QVSeatButtonForm_Russian(other) {}

protected:
    ZQGameMgrBase_Russian& Manager() const override { return RocketEscapeGameMgr_Russian::Instance(); }
    void ClearPlayers() override { RocketEscapeGameMgr_Russian::Instance().ClearPlayer(); }
    void ShowPlayer(int seat, AniButton_Russian* button) override {
        RocketEscapeGameMgr_Russian::Instance().ShowPlayer(seat, button);
    }
};

}  // namespace QV::Main
