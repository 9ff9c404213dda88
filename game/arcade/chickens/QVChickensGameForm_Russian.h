// The chicken round-up's form (10062): a joystick per seat under "BgImage/PlayerJoySticks", the score texts
// under "BgImage/PlayerScores" (only the match's seats show), the two clock texts under "BgImage/CountDown".
#pragma once

#include "game/core/frame/forms/QVSeatStickForm_Russian.h"

namespace QV::Main {

class QVChickensGameForm_Russian : public QVSeatStickForm_Russian {
    ENGINE_COMPONENT(QVChickensGameForm_Russian)
public:
    QVChickensGameForm_Russian() = default;
    QVChickensGameForm_Russian(const QVChickensGameForm_Russian& other) : QVSeatStickForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

protected:
    void OnInit(const std::any& userData) override;
    ZQGameMgrBase_Russian& Manager() const override;
    int Seats() const override;
};

}  // namespace QV::Main
