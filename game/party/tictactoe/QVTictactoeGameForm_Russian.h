// The tic-tac-toe game form (10023): the two score texts, the turn banners and the pause button.
#pragma once

#include <array>

#include "appfw/event/EventHandler.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class TictactoeGame_Russian;

class QVTictactoeGameForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVTictactoeGameForm_Russian)
public:
    static constexpr float kBannerSlide = 10.0f;
    static constexpr float kBannerTime = 0.3f;
    static constexpr int kMaxShownScore = 15;

    QVTictactoeGameForm_Russian() = default;
    QVTictactoeGameForm_Russian(const QVTictactoeGameForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void ChangePlayerState();
    void UpdateTextPlayerScore();
    // The glue object's reset action: texts back to "0", banners hidden, the match started anew.
    void InitOnReStart();

    engine::GameObject* Player1Turn() const { return m_ImgPlayer1turn.Get(); }
    engine::GameObject* Player2Turn() const { return m_ImgPlayer2turn.Get(); }
    // The draw banners, shown on both sides while a full board without a line clears.
    bool DrawShown() const;
    engine::Text* Player1Score() const { return m_TextPlayer1Score.Get(); }
    engine::Text* Player2Score() const { return m_TextPlayer2Score.Get(); }
    engine::Button* PauseButton() const { return m_BtnPause.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    appfw::EventHandler ChannelHandler();
    void OnInitGameState(const void* sender, appfw::GameEventArgs& e);
    void HideBanners();
    void SetPauseEnabled(bool enabled);

    TictactoeGame_Russian* m_Game = nullptr;
    engine::Handle<engine::GameObject> m_ImgPlayer1turn;
    engine::Handle<engine::GameObject> m_ImgPlayer2turn;
    std::array<engine::Handle<engine::GameObject>, 2> m_ImgDraw;
    engine::Tween drawTween;
    engine::Handle<engine::Text> m_TextPlayer1Score;
    engine::Handle<engine::Text> m_TextPlayer2Score;
    engine::Vector3 m_Player1TurnPos{};
    engine::Vector3 m_Player2TurnPos{};
    engine::Handle<engine::Button> m_BtnPause;
    engine::Tween bannerTween;
};

}  // namespace QV::Main
