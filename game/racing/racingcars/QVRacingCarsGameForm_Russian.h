// Racing cars' form (10069): a floating joystick per person's seat and a lap counter "n/3" in each racing
// seat's corner, the two far ones turned for the players across the device.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"

namespace QV::Main {

class QVRacingCarsGameForm_Russian : public ZQ4DVOGameForm_Russian {
    ENGINE_COMPONENT(QVRacingCarsGameForm_Russian)
public:
    QVRacingCarsGameForm_Russian() = default;
    QVRacingCarsGameForm_Russian(const QVRacingCarsGameForm_Russian& other) : ZQ4DVOGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    void BindJoyStick();
    engine::Text* Counter(int seat) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void SwitchSticks();
    void ResetCounters();

    std::array<engine::Handle<engine::Text>, 4> m_PlayerScoreTxts;
    engine::Handle<engine::Text> m_FinalCountDownTxt;
    // A counter's text, built without allocating.
    std::array<char, 8> buffer{};
};

}  // namespace QV::Main
