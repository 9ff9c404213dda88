// Tic-tac-toe form: turn banners, clamped scores, pause state and the first side on the countdown's end.
#include "game/party/tictactoe/QVTictactoeGameForm_Russian.h"

#include <algorithm>
#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/tictactoe/TictactoeGameMgr_Russian.h"
#include "game/party/tictactoe/TictactoeGame_Russian.h"

namespace QV::Main {

// Used for both subscribing and unsubscribing, so the two calls pass the same owner and the same
// second argument. The lambda is a new object each time and cannot serve to match them.
appfw::EventHandler QVTictactoeGameForm_Russian::ChannelHandler() {
    return appfw::EventHandler(this, 0,
                               [this](const void* s, appfw::GameEventArgs& e) { OnInitGameState(s, e); });
}

void QVTictactoeGameForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    m_TextPlayer1Score = FindChild<engine::Text>(transform(), "Center/BlueScoreBg/TxtPlayer1Score");
    m_TextPlayer2Score = FindChild<engine::Text>(transform(), "Center/RedScoreBg/TxtPlayer2Score");
    m_ImgPlayer1turn = FindChildObject(transform(), "Bottom/ImgPlayer1Turn");
    m_ImgPlayer2turn = FindChildObject(transform(), "Top/ImgPlayer2Turn");
    m_ImgDraw = {engine::Handle<engine::GameObject>(FindChildObject(transform(), "Bottom/ImgDraw")),
                 engine::Handle<engine::GameObject>(FindChildObject(transform(), "Top/ImgDraw"))};
    // The resting places are read once, before any slide has moved the banners. Reading them later
    // could catch a banner halfway and shift its home a little each turn.
    if (m_ImgPlayer1turn) m_Player1TurnPos = m_ImgPlayer1turn->transform().Position();
    if (m_ImgPlayer2turn) m_Player2TurnPos = m_ImgPlayer2turn->transform().Position();
    m_BtnPause = FindChild<engine::Button>(transform(), "Center/BtnPause");
}

void QVTictactoeGameForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing, so user data of another type
    // simply leaves m_Game as it was, which is null after a close.
    if (const auto* game = std::any_cast<TictactoeGame_Russian*>(&userData)) m_Game = *game;
    // The callback captures this form, so OnClose has to take it back.
    if (m_Game != nullptr) m_Game->SetResetCallback([this] { InitOnReStart(); });
    if (m_TextPlayer1Score) m_TextPlayer1Score->SetText("0");
    if (m_TextPlayer2Score) m_TextPlayer2Score->SetText("0");
    HideBanners();
    SetPauseEnabled(true);
    QVNotification::AddNotification(Constant::Notification::EID_PRO_GAME, ChannelHandler());
}

// Undoes OnOpen: messages stop first, then the reset callback is cleared while the game pointer is
// still at hand. Dropping the pointer earlier would leave the game holding a callback into a
// closed form.
void QVTictactoeGameForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_GAME, ChannelHandler());
    if (m_Game != nullptr) m_Game->SetResetCallback({});
    m_Game = nullptr;
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

// Stops the tweens as well as hiding the objects. drawTween is a delayed ChangePlayerState, so if
// it survived, a turn banner would reappear after everything had been hidden.
void QVTictactoeGameForm_Russian::HideBanners() {
    bannerTween.Kill();
    QVZintraExtension::TrySetActive(m_ImgPlayer1turn.Get(), false);
    QVZintraExtension::TrySetActive(m_ImgPlayer2turn.Get(), false);
    drawTween.Kill();
    for (auto& draw : m_ImgDraw) QVZintraExtension::TrySetActive(draw.Get(), false);
}

// The two draw signs are always switched together, so the bottom one answers for both.
bool QVTictactoeGameForm_Russian::DrawShown() const {
    const engine::GameObject* draw = m_ImgDraw[0].Get();
    return draw != nullptr && draw->ActiveSelf();
}

void QVTictactoeGameForm_Russian::SetPauseEnabled(bool enabled) {
    if (m_BtnPause) m_BtnPause->SetInteractable(enabled);
}

// Dispatches the game channel's messages by name; events of another argument type and unknown
// names are ignored.
void QVTictactoeGameForm_Russian::OnInitGameState(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    const std::string& message = args->EventType;
    using N = Constant::Notification;
    if (message == N::CHANGEPLAYERSTATE) {
        ChangePlayerState();
    } else if (message == N::UPDATESCORE) {
        UpdateTextPlayerScore();
    } else if (message == N::DISABLEPAUSE) {
        SetPauseEnabled(false);
        // Disabling pause also clears the banners and any waiting draw delay. ENABLEPAUSE does not
        // bring them back; the next CHANGEPLAYERSTATE does.
        HideBanners();
    } else if (message == TictactoeGameMgr_Russian::kDrawMessage) {
        // Said on both sides while the board clears; then the side to play is shown again.
        HideBanners();
        for (auto& draw : m_ImgDraw) QVZintraExtension::TrySetActive(draw.Get(), true);
        // Waits 0.3 s beyond the manager's clearing delay, so the turn banner returns only after
        // that delay has passed. ChangePlayerState then hides the draw signs through HideBanners.
        // The wait uses game time and is tied to this form's object.
        drawTween = TictactoeGameMgr_Russian::Instance().Scope().After(
            TictactoeGameMgr_Russian::kDrawClearDelay + 0.3f, [this] { ChangePlayerState(); }, MatchTime::Game,
            &gameObject());
    } else if (message == N::ENABLEPAUSE) {
        SetPauseEnabled(true);
    } else if (message == N::INITGAMESTATE) {
        // The starting side is drawn before the game is marked as running.
        TictactoeGameMgr_Russian::Instance().RandomStartPlayer();
        SetPauseEnabled(true);
        GameRuningTimeData_Russian::Instance().IsGameRunning = true;
    } else if (message == N::CLOS_PRO) {
        Close(true);
    }
}

// Shows the banner of the side to play, asking the manager rather than the message. HideBanners
// comes first, which ends a slide still under way before a new one starts.
void QVTictactoeGameForm_Russian::ChangePlayerState() {
    const bool red = TictactoeGameMgr_Russian::Instance().CurrentIsRed();
    HideBanners();
    engine::GameObject* banner = red ? m_ImgPlayer2turn.Get() : m_ImgPlayer1turn.Get();
    if (banner == nullptr) return;
    const engine::Vector3 home = red ? m_Player2TurnPos : m_Player1TurnPos;
    banner->SetActive(true);
    // Blue starts kBannerSlide to the right of its home and red the same distance to the left, so
    // they slide in from opposite sides. Only x is animated; y and z are already at home.
    banner->transform().SetPosition({home.x + (red ? -kBannerSlide : kBannerSlide), home.y, home.z});
    bannerTween = TictactoeGameMgr_Russian::Instance().Scope().Keep(
        engine::Tweens::DoMoveX(&banner->transform(), home.x, kBannerTime));
}

// Clamps only the text, not the manager's score: a score of -1 shows as 0, and one above
// kMaxShownScore shows as that maximum.
void QVTictactoeGameForm_Russian::UpdateTextPlayerScore() {
    const TictactoeGameMgr_Russian& mgr = TictactoeGameMgr_Russian::Instance();
    if (m_TextPlayer1Score)
        m_TextPlayer1Score->SetText(std::to_string(std::clamp(mgr.BlueScore, 0, kMaxShownScore)));
    if (m_TextPlayer2Score)
        m_TextPlayer2Score->SetText(std::to_string(std::clamp(mgr.RedScore, 0, kMaxShownScore)));
}

// Runs from the game's reset callback. The zeros are written directly instead of through
// UpdateTextPlayerScore, because the manager is reset only at the end and could still hold the old
// scores here.
void QVTictactoeGameForm_Russian::InitOnReStart() {
    if (m_TextPlayer1Score) m_TextPlayer1Score->SetText("0");
    if (m_TextPlayer2Score) m_TextPlayer2Score->SetText("0");
    HideBanners();
    TictactoeGameMgr_Russian::Instance().ResetGame();
}

}  // namespace QV::Main
