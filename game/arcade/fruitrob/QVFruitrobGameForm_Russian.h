// The fruit grab's form (10064): a joystick per seat under "BgImage/PlayerJoySticks", the four score texts
// under "BgImage/PlayerScores", the two clock texts under "CountDown".
#pragma once

#include "game/core/frame/forms/QVSeatStickForm_Russian.h"

namespace QV::Main {

class QVFruitrobGameForm_Russian : public QVSeatStickForm_Russian {
    ENGINE_COMPONENT(QVFruitrobGameForm_Russian)
public:
    QVFruitrobGameForm_Russian() = default;
    QVFruitrobGameForm_Russian(const QVFruitrobGameForm_Russian& other) : QVSeatStickForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void SetCountDown(int num) { SetClock(num); }

protected:
    void OnInit(const std::any& userData) override;
    ZQGameMgrBase_Russian& Manager() const override;
    int Seats() const override;
};

}  // namespace QV::Main
