// The tank battle's HUD (10019): a floating joystick per person's seat, a hit-point bar hanging below each
// tank, and the finish button once the people's tanks are gone (one or two people).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVGameTankForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVGameTankForm_Russian)
public:
    QVGameTankForm_Russian() = default;
    QVGameTankForm_Russian(const QVGameTankForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override { UpdateTanksHP(); }
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    void InitPlayer();
    void UpdateTanksHP();
    // Hangs the seat's bar below its tank's world position.
    void OnTanksHUDUpdate(int seat, engine::Vector3 world);

    engine::Slider* Bar(int seat) const;
    JoyStickFLW_Russian* Stick(int seat) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::vector<engine::Handle<engine::Slider>> hpbar_players;
    std::vector<engine::Handle<JoyStickFLW_Russian>> jst_players;
    engine::Vector2 dftHUDPos{-100.0f, -100.0f};
};

}  // namespace QV::Main
