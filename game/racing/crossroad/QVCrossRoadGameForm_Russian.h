// The cross-road's form (10034): a hop button per seat under "BgImage/PlayerBtns", shown as each human
// runner appears, and the finish button; it steps the camera on the physics step.
#pragma once

#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"

namespace QV::Main {

class QVCrossRoadGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVCrossRoadGameForm_Russian)
public:
    QVCrossRoadGameForm_Russian() = default;
    QVCrossRoadGameForm_Russian(const QVCrossRoadGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override {}
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override {}
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void FixedUpdate() override;
};

}  // namespace QV::Main
