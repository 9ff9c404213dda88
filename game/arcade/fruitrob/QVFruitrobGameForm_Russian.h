// The fruit grab's form (10064): a joystick per seat under "BgImage/PlayerJoySticks", the four score texts,
// the two clock texts; the people's sticks go to the manager each frame.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVFruitrobGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVFruitrobGameForm_Russian)
public:
    QVFruitrobGameForm_Russian() = default;
    QVFruitrobGameForm_Russian(const QVFruitrobGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void SetCountDown(int num);

    JoyStickFLW_Russian* Joystick(int seat) const;
    engine::Text* ScoreText(int seat) const;
    engine::Text* ClockText(int i) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::array<engine::Handle<JoyStickFLW_Russian>, 4> m_Joysticks;
    std::array<engine::Handle<engine::Text>, 4> m_PlayerScoreTxts;
    std::array<engine::Handle<engine::Text>, 2> m_CountDown;
};

}  // namespace QV::Main
