// In-game form bases.
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/ZQGameMgrInstance_Russian.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/match/SeatRoster.h"

namespace QV::Main {

// Runs the life of the in-game forms: widgets are found by path at init, game logic is set up on
// open and torn down on close, and messages of the EID_PRO_GAME channel become calls to virtual
// hooks. OnInit comes first, because OnOpen already hides the finish button it looked up. The
// two-player form adds score pop-ups to that cycle, and the four-seat form adds joysticks, whose
// values it writes into the manager's inputs, and health bars. A widget that was not found is
// skipped where it would be used. BaseQVGameForm_Russian stands outside the cycle and only shows
// two scores.
void BaseQVGameForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    m_Text1 = FindChild<engine::Text>(transform(), "Center/BlueScoreBg/TxtPlayer1Score");
    m_Text2 = FindChild<engine::Text>(transform(), "Center/RedScoreBg/TxtPlayer2Score");
    SetScore(0, 0);
}

void BaseQVGameForm_Russian::SetScore(int score1, int score2) {
    if (m_Text1) m_Text1->SetText(std::to_string(score1));
    if (m_Text2) m_Text2->SetText(std::to_string(score2));
}

// Built anew both for joining and for leaving the channel. Two lambdas cannot be compared, so the
// owner and the 0 are the part both handlers share and should stay the same in both calls.
appfw::EventHandler ZQBaseQVGameForm_Russian::ChannelHandler() {
    return appfw::EventHandler(this, 0,
                               [this](const void* s, appfw::GameEventArgs& e) { MessageListener(s, e); });
}

void ZQBaseQVGameForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    // The lambda calls the virtual PlayerFinGame, so a press reaches the override of the concrete
    // game form.
    m_FinGameBtn = AddButtonListener("Center/BtnFinGame", [this] { PlayerFinGame(); });
    if (!m_FinGameBtn)
        QVDebug::LogError(std::string(gameObject().Name()) + ": no button at \"Center/BtnFinGame\"");
}

void ZQBaseQVGameForm_Russian::ShowFinButton(bool show) {
    if (m_FinGameBtn) QVZintraExtension::TrySetActive(&m_FinGameBtn->gameObject(), show);
}

void ZQBaseQVGameForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // Logic is set up before the channel is joined, so on opening no message reaches a form that
    // has not been initialised.
    InitLogic();
    ShowFinButton(false);
    QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, ChannelHandler());
}

void ZQBaseQVGameForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    CloseLogic();
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, ChannelHandler());
}

void ZQBaseQVGameForm_Russian::PlayerFinGame() {
    ShowFinButton(false);
}

// Starts the logic over while the form stays open and subscribed. Both hooks are virtual, so an
// InitLogic override must cope with running many times after a single OnInit.
void ZQBaseQVGameForm_Russian::ResetLogic() {
    CloseLogic();
    InitLogic();
}

void ZQBaseQVGameForm_Russian::MessageListener(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    const std::string& message = args->EventType;
    if (message == Constant::Notification::RESTART) {
        ResetLogic();
        ShowFinButton(false);
    } else if (message == Constant::Notification::CLOS_PRO) {
        Close(true);
    } else if (message == Constant::Notification::UPDATESCORE) {
        UpdateTextPlayerScore();
    } else if (message == Constant::Notification::PLAYERFINISHGAME) {
        // The button appears here, and opening, a restart or the press itself hides it again.
        ShowFinButton(true);
    }
}

void ZQ2PlayerGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    m_Text1 = FindChild<engine::Text>(transform(), "Center/BlueScoreBg/TxtPlayer1Score");
    m_Text2 = FindChild<engine::Text>(transform(), "Center/RedScoreBg/TxtPlayer2Score");
    m_add_Text1 = FindChild<engine::Text>(transform(), "Center/txt_p1Add", false);
    // The animation sits on the text's own object, so it is looked up only if the text was found.
    if (m_add_Text1) anim_add_Text1 = m_add_Text1->gameObject().GetComponent<engine::Animation>();
    m_add_Text2 = FindChild<engine::Text>(transform(), "Center/txt_p2Add", false);
    if (m_add_Text2) anim_add_Text2 = m_add_Text2->gameObject().GetComponent<engine::Animation>();
}

void ZQ2PlayerGameForm_Russian::InitLogic() {
    // Switches off the text component and leaves its object active, so the Animation on that
    // object can still be played.
    if (m_add_Text1) m_add_Text1->SetEnabled(false);
    if (m_add_Text2) m_add_Text2->SetEnabled(false);
}

// A change of 3 is shown as "+3" and one of -2 as "-2", since to_string writes only the minus
// sign. Zero leaves the text as it was and plays nothing.
void ZQ2PlayerGameForm_Russian::PopUp(engine::Text* text, engine::Animation* anim, int change) {
    if (text == nullptr || change == 0) return;
    text->SetText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    if (anim != nullptr) anim->Play();
}

void ZQ2PlayerGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    // The base goes first, so restart, close and finish messages are handled even though they may
    // leave through the payload check below.
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or not
    // exactly an int, so a sender must pass an int and not, say, a long.
    const int* change = std::any_cast<int>(&args->UserData);
    if (change == nullptr) return;
    if (args->EventType == Constant::Notification::PLAYER1ADDSCROE) {
        PopUp(m_add_Text1.Get(), anim_add_Text1.Get(), *change);
    } else if (args->EventType == Constant::Notification::PLAYER2ADDSCROE) {
        PopUp(m_add_Text2.Get(), anim_add_Text2.Get(), *change);
    }
}

void ZQ4DVOGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    m_Joysticks.clear();
    for (int i = 1; i <= 4; ++i) {
        // An entry is added even when the joystick is not found, which keeps the index equal to
        // the seat.
        m_Joysticks.emplace_back(
            FindChild<JoyStickFLW_Russian>(transform(), "PlayerJoySticks/JoyStickFLW" + std::to_string(i)));
    }
}

JoyStickFLW_Russian* ZQ4DVOGameForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < static_cast<int>(m_Joysticks.size())
               ? m_Joysticks[static_cast<size_t>(seat)].Get()
               : nullptr;
}

// The caller owns the list, and it is refilled from scratch. Entry 0 is the bar of "P1Hud", and a
// missing bar still takes its place.
void ZQ4DVOGameForm_Russian::InitHPBar(std::vector<engine::Handle<engine::Slider>>& hbs) {
    hbs.clear();
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        hbs.emplace_back(FindChild<engine::Slider>(transform(), "PlayerHUDs/P" + n + "Hud/hpbar_player" + n));
    }
}

// Goes by count, not by roster: with playerNum 2, seats 0 and 1 are turned on and seats 2 and 3
// off. Unlike SwitchSticks it does not show or hide the stick objects.
void ZQ4DVOGameForm_Russian::SetJoyStickActive(int playerNum) {
    for (int seat = 0; seat < 4; ++seat) {
        if (JoyStickFLW_Russian* joy = Joystick(seat)) joy->ActiveJoy(seat < playerNum);
    }
}

void ZQ4DVOGameForm_Russian::SwitchSticks(const SeatRoster& roster) {
    for (int seat = 0; seat < 4; ++seat) {
        if (JoyStickFLW_Russian* stick = Joystick(seat)) {
            const bool person = roster.DrivenByPerson(seat);
            QVZintraExtension::TrySetActive(&stick->gameObject(), person);
            stick->ActiveJoy(person);
        }
    }
}

void ZQ4DVOGameForm_Russian::WriteSticks(ZQGameMgrBase_Russian& mgr) const {
    for (int seat = 0; seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Joystick(seat);
        if (stick != nullptr && mgr.Roster().DrivenByPerson(seat))
            mgr.Inputs().SetStick(seat, stick->Value());
    }
}

void ZQ4DVOGameForm_Russian::SetHPBarsActive(std::vector<engine::Handle<engine::Slider>>& hbs, int playerNum,
                                             int /*humanNum*/) {
    for (int seat = 0; seat < 4 && seat < static_cast<int>(hbs.size()); ++seat) {
        engine::Slider* bar = hbs[static_cast<size_t>(seat)].Get();
        if (bar == nullptr) continue;
        // The parent is moved, not the bar, and this happens for seats beyond playerNum too. A
        // parent that is no RectTransform has no anchored position and stays where it is.
        if (engine::Transform* parent = bar->transform().Parent()) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(parent))
                rect->SetAnchoredPosition(dftHUDPos);
        }
        bar->SetValue(1.0f);
        QVZintraExtension::TrySetActive(&bar->gameObject(), seat < playerNum);
    }
}

}  // namespace QV::Main
