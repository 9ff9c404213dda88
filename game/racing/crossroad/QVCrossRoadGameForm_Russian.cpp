// The cross-road's form.
#include "game/racing/crossroad/QVCrossRoadGameForm_Russian.h"

#include <string>

#include "engine/core/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/racing/crossroad/CrossRoadGameMgr_Russian.h"

namespace QV::Main {

// Ties the form's events to the shared manager. Opening stores the seats' buttons and lays out the
// world, each physics step runs FixedStep, and the INITGAMESTATE message sets the match going.
// Until that message arrives the steps already run, but no presses turn into hops. Closing empties
// the button handles.
void QVCrossRoadGameForm_Russian::OnOpen(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnOpen(userData);
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    for (int i = 0; i < 4; ++i) {
        auto* button =
            FindChild<AniButton_Russian>(transform(), "BgImage/PlayerBtns/BtnPlayer" + std::to_string(i + 1));
        if (button != nullptr) QVZintraExtension::TrySetActive(&button->gameObject(), false);
        // Button names count from 1 and seats from 0, so seat 0 gets BtnPlayer1.
        mgr.playerCtrbtns[static_cast<size_t>(i)] = button;
    }
    // Comes after the loop because it shows the runners, whose buttons must be in place by then.
    mgr.StartGame();
}

void QVCrossRoadGameForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnClose(isShutdown, userData);
    for (auto& button : CrossRoadGameMgr_Russian::Instance().playerCtrbtns) button = {};
}

void QVCrossRoadGameForm_Russian::FixedUpdate() {
    CrossRoadGameMgr_Russian::Instance().FixedStep(engine::Time::FixedDeltaTime());
}

void QVCrossRoadGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    CrossRoadGameMgr_Russian::Instance().PlayerFinGame();
}

void QVCrossRoadGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr || args->EventType != Constant::Notification::INITGAMESTATE) return;
    CrossRoadGameMgr_Russian& mgr = CrossRoadGameMgr_Russian::Instance();
    // This flag starts the scroll; the next call lets hops and deaths count.
    mgr.isGolong = true;
    mgr.SetHaveStartGame(true);
}

}  // namespace QV::Main
