// Breaking platforms' form (10039): a floating joystick per person, the pause button (off once the winner is
// known) and the finish button once every person has fallen.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVBrokenPlatformsGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVBrokenPlatformsGameForm_Russian)
public:
    QVBrokenPlatformsGameForm_Russian() = default;
    QVBrokenPlatformsGameForm_Russian(const QVBrokenPlatformsGameForm_Russian& other)
        : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override;
    void UpdateTextPlayerScore() override {}
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void PlayerFinGame() override;

    JoyStickFLW_Russian* Joystick(int seat) const;
    engine::Button* PauseButton() const { return btn_pause.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::array<engine::Handle<JoyStickFLW_Russian>, 4> joyStricks;
    int count = 0;
    engine::Handle<engine::Button> btn_pause;
};

}  // namespace QV::Main
