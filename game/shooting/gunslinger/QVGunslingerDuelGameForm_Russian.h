// The gunslinger duel's HUD (10027): a button and a score per seat, the clock, and the gunslingers placed
// when the countdown ends.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

// Shows the duel's buttons, scores and clock, and passes the match's messages and updates on to
// the manager. The seat lookups return null for a seat without a widget, so callers test the
// result.
class QVGunslingerDuelGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVGunslingerDuelGameForm_Russian)
public:
    QVGunslingerDuelGameForm_Russian() = default;
    // Copies only the base part; the widget lists of the copy start empty until its own OnInit
    // fills them.
    QVGunslingerDuelGameForm_Russian(const QVGunslingerDuelGameForm_Russian& other)
        : ZQBaseQVGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override {}
    // Does nothing because the scores are redrawn in MessageListener.
    void UpdateTextPlayerScore() override {}
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void PlayerFinGame() override;
    void ShowPlayers();

    AniButton_Russian* Button(int seat) const;
    engine::Text* ScoreText(int seat) const;
    engine::Image* ScoreImage(int seat) const;
    engine::Text* TimerText() const { return txt_timer.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::vector<engine::Handle<AniButton_Russian>> aniBtns;
    std::vector<engine::Handle<engine::Image>> img_playerScores;
    // Has as many entries as aniBtns, with null entries where a button has no score text.
    std::vector<engine::Handle<engine::Text>> txt_playerScores;
    engine::Handle<engine::Text> txt_timer;
};

}  // namespace QV::Main
