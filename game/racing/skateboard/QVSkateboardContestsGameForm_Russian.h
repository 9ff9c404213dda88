// The skateboard race's HUD (10057): one push button per seat under "BgImage/PlayerBtns", bound to the
// human seats' skaters when the race starts, and the late clock's text.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class QVSkateboardContestsGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVSkateboardContestsGameForm_Russian)
public:
    QVSkateboardContestsGameForm_Russian() = default;
    QVSkateboardContestsGameForm_Russian(const QVSkateboardContestsGameForm_Russian& other)
        : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override {}
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void PlayerFinGame() override;

    const std::vector<engine::Handle<AniButton_Russian>>& Buttons() const { return aniBtns; }
    AniButton_Russian* Button(int seat) const;
    engine::Text* LateTimer() const { return txt_lateTimer.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::vector<engine::Handle<AniButton_Russian>> aniBtns;
    engine::Handle<engine::GameObject> lateClock;
    engine::Handle<engine::Text> txt_lateTimer;
};

}  // namespace QV::Main
