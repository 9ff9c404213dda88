// Single-lane race form.
#include "game/racing/singlerace/QVGameRaceForm_Russian.h"

#include <algorithm>
#include <string>

#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/match/SeatButton.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/racing/singlerace/RaceCarEntity_Russian.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"
#include "game/racing/singlerace/RaceGame_Russian.h"

namespace QV::Main {

namespace {

// Runs the race's screen: it finds its widgets by path, then refreshes heat gauges and the late
// clock on each update, and lap counters when an UPDATESCORE message comes. RaceGameMgr_Russian
// holds the race state, and the form reads cars, roster, inputs and clock from it. A winner can
// come from the late clock or from a score refresh, and both lead to CheckMorePlayersGameOver.
// Opening subscribes to the game channel and closing unsubscribes, with one flag keeping the two
// in step.
void CollectButtons(engine::Transform& t, std::vector<AniButton_Russian*>& out) {
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        engine::Transform* c = t.GetChild(i);
        if (auto* b = c->gameObject().GetComponent<AniButton_Russian>()) out.push_back(b);
        CollectButtons(*c, out);
    }
}

}  // namespace

// Adding and removing both build their handler here, so the owner and the key 0 are the same in
// both calls.
appfw::EventHandler QVGameRaceForm_Russian::ChannelHandler() {
    return appfw::EventHandler(this, 0,
                               [this](const void* s, appfw::GameEventArgs& e) { OnGameMessage(s, e); });
}

void QVGameRaceForm_Russian::OnInit(const std::any& userData) {
    IsBangsHeight = false;
    KRXUGuiForm_Russian::OnInit(userData);
    m_TextPlayers.clear();
    for (int i = 1; i <= 4; ++i) {
        // Names count from 1 and the list from 0: "Player1Score" is seat 0. A missing text still
        // takes its place, so later seats don't shift.
        m_TextPlayers.emplace_back(
            FindChild<engine::Text>(transform(), "BgImage/Scores/Player" + std::to_string(i) + "Score/txt"));
    }
    m_PlayerCtrls = FindChildObject(transform(), "BgImage/PlayerBtns");
    ctrlBtns_ = {};
    if (engine::GameObject* ctrls = m_PlayerCtrls.Get()) {
        std::vector<AniButton_Russian*> found;
        // Buttons come out depth first, a parent before its children, so the order in the
        // hierarchy decides the seat. Reordering the objects under "PlayerBtns" would hand the
        // buttons to other seats.
        CollectButtons(ctrls->transform(), found);
        // Buttons past the fourth are dropped, and seats without one keep the empty handle set
        // above.
        for (size_t i = 0; i < found.size() && i < ctrlBtns_.size(); ++i) ctrlBtns_[i] = found[i];
    }
    for (size_t i = 0; i < heatFills_.size(); ++i) {
        // The gauges go by name, not by hierarchy order as the buttons do: "BtnPlayer1" is seat 0.
        heatFills_[i] = engine::Handle<engine::Image>(FindChild<engine::Image>(
            transform(), "BgImage/PlayerBtns/BtnPlayer" + std::to_string(i + 1) + "/Heat/Fill"));
    }
    lateClock_ = FindChildObject(transform(), "BgImage/LateClock");
    lateTimer_ = engine::Handle<engine::Text>(FindChild<engine::Text>(transform(), "BgImage/LateClock/txt_timer"));
}

void QVGameRaceForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KRXUGuiForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    RaceGameMgr_Russian& mgr = RaceGameMgr_Russian::Instance();
    // The cars have read this frame's presses and releases in their own update, before the forms'.
    mgr.Inputs().EndStep();
    // The manager gives a seat from 0 and the end form takes a player from 1, so seat 2 is passed
    // as 3.
    if (const std::optional<int> winner = mgr.TickLateClock(elapseSeconds)) CheckMorePlayersGameOver(*winner + 1);
    ShowHeat();
    ShowLateClock();
}

void QVGameRaceForm_Russian::ShowHeat() {
    const RaceGameMgr_Russian& mgr = RaceGameMgr_Russian::Instance();
    for (size_t seat = 0; seat < heatFills_.size(); ++seat) {
        engine::Image* fill = heatFills_[seat].Get();
        if (fill == nullptr) continue;
        // A short list, an empty slot or a car that isn't shown gives null here, and the gauge
        // then reads 0 rather than keeping its last value.
        const RaceCarEntity_Russian* car =
            seat < mgr.RaceCars.size() && mgr.RaceCars[seat] ? mgr.RaceCars[seat]->RaceCarEntity() : nullptr;
        const float heat = car != nullptr ? car->Drive().Heat() : 0.0f;
        fill->SetFillAmount(heat);
        // Yellow while cool, red as the spin-out nears.
        const float k = std::clamp((heat - 0.5f) * 2.0f, 0.0f, 1.0f);
        fill->SetColor(engine::Color(1.0f, 1.0f - 0.75f * k, 1.0f - 0.8f * k, 1.0f));
    }
}

void QVGameRaceForm_Russian::ShowLateClock() {
    const MatchClock& clock = RaceGameMgr_Russian::Instance().LateClock();
    // The clock object follows the running state, and its text is written just while it runs.
    QVZintraExtension::TrySetActive(lateClock_.Get(), clock.Running());
    if (engine::Text* text = lateTimer_.Get(); text != nullptr && clock.Running())
        text->SetText(std::to_string(clock.ShownSeconds()));
}

void QVGameRaceForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the form is opened with
    // something else; game then stays as it was, which is null after an OnClose.
    if (const auto* g = std::any_cast<RaceGame_Russian*>(&userData)) game = *g;
    // The callback holds this form's pointer, so OnClose must take it back before game is
    // forgotten.
    if (game != nullptr) game->SetResetCallback([this] { InitOnReStart(); });
    endFormRequests = 0;
    SetTextActive();
    ShowPlayerCtrl();
    UpdateTextPlayerScore();
    QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, ChannelHandler());
    subscribed = true;
}

void QVGameRaceForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    // Close and OnClose both remove the handler. Whichever gets there first lowers the flag, and
    // the other then skips the removal.
    if (subscribed)
        QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, ChannelHandler());
    subscribed = false;
    if (game != nullptr) game->SetResetCallback({});
    game = nullptr;
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

void QVGameRaceForm_Russian::Close(bool ignoreFade) {
    KRXUGuiForm_Russian::Close(ignoreFade);
    // Ending the game in the manager belongs to Close; OnClose alone doesn't do it.
    RaceGameMgr_Russian::Instance().GameOver();
    if (subscribed)
        QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, ChannelHandler());
    subscribed = false;
}

void QVGameRaceForm_Russian::OnGameMessage(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    using N = Constant::Notification;
    if (args->EventType == N::INITGAMESTATE) {
        // Buttons are bound to the cars on this message, not on opening, so holding one before it
        // doesn't drive through that binding.
        RaceGameMgr_Russian::Instance().BindPlayerCtrlBtn();
        GameRuningTimeData_Russian::Instance().IsGameRunning = true;
    } else if (args->EventType == N::UPDATESCORE) {
        UpdateTextPlayerScore();
    } else if (args->EventType == N::CLOS_PRO) {
        // Closing from the message skips the fade.
        Close(true);
    }
}

// Null for a seat out of range as well as for a text that wasn't found, so callers need one check.
engine::Text* QVGameRaceForm_Russian::Counter(int seat) const {
    return seat >= 0 && seat < static_cast<int>(m_TextPlayers.size())
               ? m_TextPlayers[static_cast<size_t>(seat)].Get()
               : nullptr;
}

void QVGameRaceForm_Russian::SetTextActive() {
    for (auto& t : m_TextPlayers) {
        if (engine::Text* text = t.Get()) {
            // The parent is switched on too, since a text under an inactive parent stays hidden
            // even when active itself.
            if (engine::Transform* parent = text->transform().Parent())
                QVZintraExtension::TrySetActive(&parent->gameObject(), true);
            QVZintraExtension::TrySetActive(&text->gameObject(), true);
        }
    }
}

AniButton_Russian* QVGameRaceForm_Russian::Button(int seat) const {
    return seat >= 0 && seat < static_cast<int>(ctrlBtns_.size()) ? ctrlBtns_[static_cast<size_t>(seat)].Get()
                                                                  : nullptr;
}

void QVGameRaceForm_Russian::ShowPlayerCtrl() {
    RaceGameMgr_Russian& mgr = RaceGameMgr_Russian::Instance();
    for (int seat = 0; seat < static_cast<int>(ctrlBtns_.size()); ++seat) {
        AniButton_Russian* b = Button(seat);
        if (b == nullptr) continue;
        // Seats not driven by a person have their button hidden and also unbound, so a binding
        // from an earlier opening can't feed the inputs of a seat that has since changed hands.
        const bool person = mgr.Roster().DrivenByPerson(seat);
        QVZintraExtension::TrySetActive(&b->gameObject(), person);
        if (person) {
            seatbutton::Bind(*b, mgr.Inputs(), seat);
        } else {
            seatbutton::Unbind(*b);
        }
    }
}

void QVGameRaceForm_Russian::UpdateTextPlayerScore() {
    RaceGameMgr_Russian& mgr = RaceGameMgr_Russian::Instance();
    // Stops at the shorter of the two lists, so fewer cars than counters leaves the remaining
    // texts alone.
    for (size_t i = 0; i < mgr.RaceCars.size() && i < m_TextPlayers.size(); ++i) {
        if (!mgr.RaceCars[i]) continue;
        if (engine::Text* t = m_TextPlayers[i].Get())
            t->SetText(std::to_string(mgr.RaceCars[i]->FinishTurns()));
    }
    // Ranking comes after the counters, so the last lap is on screen before the end form opens
    // over it.
    if (const std::optional<int> winner = mgr.RefreshFinishes()) CheckMorePlayersGameOver(*winner + 1);
}

// Takes the player number from 1, not the seat. The request is counted even when there is no UI
// component to open the form with, and the game stops running either way.
void QVGameRaceForm_Russian::CheckMorePlayersGameOver(int winnerPlayerId) {
    ++endFormRequests;
    if (appfw::UIComponent* ui = GameEntryBase::UI())
        UIExtension::OpenUIForm(*ui, UIFormId::GameEndForm, static_cast<PlayerId>(winnerPlayerId));
    GameRuningTimeData_Russian::Instance().IsGameRunning = false;
}

void QVGameRaceForm_Russian::InitOnReStart() {
    RaceGameMgr_Russian& mgr = RaceGameMgr_Russian::Instance();
    mgr.ResetGame();
    for (const auto& car : mgr.RaceCars) {
        if (car) car->finishTurns = 0;
    }
    for (auto& t : m_TextPlayers) {
        // Written directly rather than through UpdateTextPlayerScore, which would also rank the
        // cars.
        if (engine::Text* text = t.Get()) text->SetText("0");
    }
    endFormRequests = 0;
}

}  // namespace QV::Main
