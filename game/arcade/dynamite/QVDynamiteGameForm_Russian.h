// Hot-potato dynamite's form (10061): a floating joystick per seat, bound when play starts, and the finish
// button once every person is out.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVDynamiteGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVDynamiteGameForm_Russian)
public:
    QVDynamiteGameForm_Russian() = default;
    QVDynamiteGameForm_Russian(const QVDynamiteGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override {}
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void PlayerFinGame() override;

    JoyStickFLW_Russian* Joystick(int seat) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::array<engine::Handle<JoyStickFLW_Russian>, 4> joysticks;
};

}  // namespace QV::Main
