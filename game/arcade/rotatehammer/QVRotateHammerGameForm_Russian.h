// Spinning-hammer cars' HUD (10068): a floating joystick per person's seat and a hit-point bar that rides
// with each car, and the finish button once the people's cars are out (one or two people).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/FollowHPBars.h"

namespace QV::Main {

class QVRotateHammerGameForm_Russian : public ZQ4DVOGameForm_Russian {
    ENGINE_COMPONENT(QVRotateHammerGameForm_Russian)
public:
    QVRotateHammerGameForm_Russian() = default;
    QVRotateHammerGameForm_Russian(const QVRotateHammerGameForm_Russian& other)
        : ZQ4DVOGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override { UpdatePlayersHP(); }
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    void BindJoyStickAndHP();
    void OnPlayersHPUpdatePos(int id, engine::Vector3 wordPos);
    void UpdatePlayersHP();
    engine::Slider* Bar(int seat) const { return m_HPbars.Bar(seat); }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    FollowHPBars m_HPbars;
};

}  // namespace QV::Main
