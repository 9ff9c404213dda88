// Base of a one-button game form: a button per seat under "BgImage/PlayerBtns" (index = seat), all hidden
// on open and on Again; when the countdown ends the match's bodies are made, each person's seat with its
// button shown and its presses and releases written into the manager's seat inputs, each computer seat
// without one; the finish button asks the manager for its winner.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class ZQGameMgrBase_Russian;

class QVSeatButtonForm_Russian : public ZQBaseQVGameForm_Russian {
public:
    QVSeatButtonForm_Russian() = default;
    QVSeatButtonForm_Russian(const QVSeatButtonForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    AniButton_Russian* Button(int seat) const;
    // Every button hidden and unbound.
    void InitLogic() override;
    void CloseLogic() override {}
    void UpdateTextPlayerScore() override {}
    void PlayerFinGame() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    // The match's bodies: the game's list cleared, then each seat of the roster shown, from seat 0.
    void InitPlayers();

protected:
    // The manager of the game (its roster, inputs and finish button).
    virtual ZQGameMgrBase_Russian& Manager() const = 0;
    virtual void ClearPlayers() = 0;
    // The seat's body; the button is none for a computer seat.
    virtual void ShowPlayer(int seat, AniButton_Russian* button) = 0;

    void OnInit(const std::any& userData) override;

private:
    std::array<engine::Handle<AniButton_Russian>, 4> aniBtns;
};

}  // namespace QV::Main
