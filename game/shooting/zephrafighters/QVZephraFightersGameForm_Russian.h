// The air-fighter race's HUD (10067): a floating joystick per person's seat under
// "BgImage/PlayerJoySticks", a score panel per seat in play ("Center/Player{n}ScoreBg"), the clock at
// "Center/CountDown/Content/Txt" and the finish button that ends a race only the computer still flies.
#pragma once

#include "game/core/frame/forms/QVSeatStickForm_Russian.h"

namespace QV::Main {

class QVZephraFightersGameForm_Russian : public QVSeatStickForm_Russian {
    ENGINE_COMPONENT(QVZephraFightersGameForm_Russian)
public:
    QVZephraFightersGameForm_Russian() = default;
    QVZephraFightersGameForm_Russian(const QVZephraFightersGameForm_Russian& other) : QVSeatStickForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void CountDown(int seconds) { SetClock(seconds); }
    // A crashed fighter's stick goes off (and back to rest).
    void HideJoystick(int seat);

protected:
    void OnInit(const std::any& userData) override;
    ZQGameMgrBase_Russian& Manager() const override;
    int Seats() const override;
};

}  // namespace QV::Main
