// Traffic jam's HUD (10024): a floating joystick per person's seat, each seat's hit points as its score, and
// the finish button once the people's cars are out (one or two people).
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVTrafficJamGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVTrafficJamGameForm_Russian)
public:
    QVTrafficJamGameForm_Russian() = default;
    QVTrafficJamGameForm_Russian(const QVTrafficJamGameForm_Russian& other)
        : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    JoyStickFLW_Russian* Joystick(int seat) const;
    engine::Text* ScoreText(int seat) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void SwitchSticks();

    std::array<engine::Handle<JoyStickFLW_Russian>, 4> m_Joysticks;
    std::array<engine::Handle<engine::Text>, 4> m_PlayerScoreTxts;
};

}  // namespace QV::Main
