// The non-stop runner's form (10040): a jump button per human seat, the pause button and the finish
// button; each frame it eases the camera and the water after the fastest runner.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class QVNonStopGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVNonStopGameForm_Russian)
public:
    QVNonStopGameForm_Russian() = default;
    QVNonStopGameForm_Russian(const QVNonStopGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override {}
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void BindPlayerCtrlBtn();

    AniButton_Russian* Button(int seat) const;
    float TarSpeed() const { return tarSpeed; }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FixedUpdate() override;

private:
    int playerCount = 0;
    engine::Handle<AniButton_Russian> pauseBtn;
    std::array<engine::Handle<AniButton_Russian>, 4> btns{};
    engine::Vector3 cameraPos{0.0f, 0.0f, -14.0f};
    float tarSpeed = 0.0f;
};

}  // namespace QV::Main
