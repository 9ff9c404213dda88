// Extreme dodge's form (10037): the four floating joysticks "BgImage/PlayerJoySticks/JoyStickFLW{1..4}",
// the human seats' switched on, and the finish button.
#pragma once

#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"

namespace QV::Main {

class QVEXTREMEDODGEGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVEXTREMEDODGEGameForm_Russian)
public:
    QVEXTREMEDODGEGameForm_Russian() = default;
    QVEXTREMEDODGEGameForm_Russian(const QVEXTREMEDODGEGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override;
    void UpdateTextPlayerScore() override {}
    void PlayerFinGame() override;

protected:
    void OnInit(const std::any& userData) override;
    void FixedUpdate() override;
};

}  // namespace QV::Main
