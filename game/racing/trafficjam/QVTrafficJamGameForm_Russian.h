// Traffic jam's HUD (10024): a floating joystick per person's seat, each seat's hit points as its score, and
// the finish button once the people's cars are out (one or two people).
#pragma once

#include "game/core/frame/forms/QVSeatStickForm_Russian.h"

namespace QV::Main {

class QVTrafficJamGameForm_Russian : public QVSeatStickForm_Russian {
    ENGINE_COMPONENT(QVTrafficJamGameForm_Russian)
public:
    QVTrafficJamGameForm_Russian() = default;
    QVTrafficJamGameForm_Russian(const QVTrafficJamGameForm_Russian& other)
        : QVSeatStickForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    ZQGameMgrBase_Russian& Manager() const override;
    int Seats() const override;
};

}  // namespace QV::Main
