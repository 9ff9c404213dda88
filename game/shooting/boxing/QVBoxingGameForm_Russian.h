// The boxing ring's HUD (10053): a floating joystick per person's seat (let go to punch), and the finish
// button once the people's boxers are out (one or two people).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVBoxingGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVBoxingGameForm_Russian)
public:
    QVBoxingGameForm_Russian() = default;
    QVBoxingGameForm_Russian(const QVBoxingGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override {}
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    void InitPlayer();
    JoyStickFLW_Russian* Stick(int seat) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::vector<engine::Handle<JoyStickFLW_Russian>> joysticks;
};

}  // namespace QV::Main
