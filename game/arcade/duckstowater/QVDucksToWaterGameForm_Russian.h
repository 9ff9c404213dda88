// The duck stampede's form (10038): a floating joystick per person, handed to its player when play starts,
// and the finish button once every person is in the water.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class QVDucksToWaterGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVDucksToWaterGameForm_Russian)
public:
    QVDucksToWaterGameForm_Russian() = default;
    QVDucksToWaterGameForm_Russian(const QVDucksToWaterGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override;
    void UpdateTextPlayerScore() override {}
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void PlayerFinGame() override;

    JoyStickFLW_Russian* Joystick(int seat) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::array<engine::Handle<JoyStickFLW_Russian>, 4> joyStricks;
    int count = 0;
};

}  // namespace QV::Main
