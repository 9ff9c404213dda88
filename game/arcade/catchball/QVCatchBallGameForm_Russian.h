// Ball-dodge goals' form (10063): a reverse button per seat under "BgImage/PlayerBtns" and a score (or
// lives) text per seat under "BgImage/PlayerScores", both in seat order.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class QVCatchBallGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVCatchBallGameForm_Russian)
public:
    QVCatchBallGameForm_Russian() = default;
    QVCatchBallGameForm_Russian(const QVCatchBallGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override;
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    // The people's buttons shown, each pressing its seat's input.
    void InitPlayerCtrBtn();

    AniButton_Russian* Button(int seat) const;
    engine::Text* ScoreText(int seat) const;

protected:
    void OnInit(const std::any& userData) override;

private:
    std::vector<engine::Handle<AniButton_Russian>> aniBtns;
    std::vector<engine::Handle<engine::Text>> scoreTxtArr;
};

}  // namespace QV::Main
