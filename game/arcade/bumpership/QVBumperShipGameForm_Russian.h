// Bumper boats' HUD (10066): a floating joystick per person's seat, a hit-point bar riding with each boat,
// and the finish button once the people's boats are sunk (one or two people).
#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/FollowHPBars.h"

namespace QV::Main {

class QVBumperShipGameForm_Russian : public ZQ4DVOGameForm_Russian {
    ENGINE_COMPONENT(QVBumperShipGameForm_Russian)
public:
    QVBumperShipGameForm_Russian() = default;
    QVBumperShipGameForm_Russian(const QVBumperShipGameForm_Russian& other) : ZQ4DVOGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override { UpdatePlayersHP(); }
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    void BindJoyStickAndHP();
    void OnPlayersHPUpdatePos(int id, engine::Vector3 wordPos);
    void UpdatePlayersHP();
    engine::Slider* Bar(int seat) const { return hpbar_players.Bar(seat); }
    engine::RectTransform* Hud(int seat) const { return hpbar_players.Hud(seat); }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    FollowHPBars hpbar_players;
};

}  // namespace QV::Main
