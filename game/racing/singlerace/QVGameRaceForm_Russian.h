// The single-lane race's form (10014): the four lap counters and the four hold buttons; it ranks the cars as
// they come home and opens the end form once every car has finished.
#pragma once

#include <array>
#include <vector>

#include "appfw/event/EventHandler.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class RaceGame_Russian;

class QVGameRaceForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVGameRaceForm_Russian)
public:
    QVGameRaceForm_Russian() = default;
    QVGameRaceForm_Russian(const QVGameRaceForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void SetTextActive();
    void ShowPlayerCtrl();
    void UpdateTextPlayerScore();
    void InitOnReStart();
    void CheckMorePlayersGameOver(int winnerPlayerId);
    void Close(bool ignoreFade) override;

    engine::Text* Counter(int seat) const;
    // The seat's hold button (shown for the people), or null.
    AniButton_Russian* Button(int seat) const;
    int EndFormRequests() const { return endFormRequests; }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    appfw::EventHandler ChannelHandler();
    void OnGameMessage(const void* sender, appfw::GameEventArgs& e);

    // Each hold button's heat gauge and the late clock's seconds.
    void ShowHeat();
    void ShowLateClock();

    std::vector<engine::Handle<engine::Text>> m_TextPlayers;
    std::array<engine::Handle<engine::Image>, 4> heatFills_;
    engine::Handle<engine::GameObject> lateClock_;
    engine::Handle<engine::Text> lateTimer_;
    engine::Handle<engine::GameObject> m_PlayerCtrls;
    std::array<engine::Handle<AniButton_Russian>, 4> ctrlBtns_;
    RaceGame_Russian* game = nullptr;
    bool subscribed = false;
    int endFormRequests = 0;
};

}  // namespace QV::Main
