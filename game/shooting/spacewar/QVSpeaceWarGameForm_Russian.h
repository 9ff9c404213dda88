// The space shooter's HUD (10065): four floating joysticks, an HP bar that follows each ship on the screen, a
// weapon panel per seat, the level number with its countdown and the level-won banner, the revive prompt when
// the last ship falls, and the offer panel of the two advertisement items; and the camera's glide.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/FollowHPBars.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"
#include "game/shooting/spacewar/SpeaceWarEntityData_Russian.h"

namespace QV::Main {

class QVSpeaceWarGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVSpeaceWarGameForm_Russian)
public:
    struct PlayerUI {
        engine::Handle<engine::Slider> HPbar;
        engine::Handle<engine::Transform> HPbarRT;
        engine::Handle<engine::GameObject> Healing;
        engine::Handle<engine::GameObject> Hited;
        engine::Handle<engine::GameObject> WPUIObj;
        std::array<engine::Handle<engine::GameObject>, 4> WeaponUI;
        std::array<engine::Handle<engine::Text>, 4> WeaponLvTxt;
    };

    QVSpeaceWarGameForm_Russian() = default;
    QVSpeaceWarGameForm_Russian(const QVSpeaceWarGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void UpdateTextPlayerScore() override {}
    void InitLogic() override;
    void CloseLogic() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    void BindPlayerHUD();
    void OnUpdatePlayerHUD(int seat, engine::Vector3 world);
    void OnPlayerMoving();
    void OnSingalPlayerMoving(engine::Vector3 position);
    void OnUpdateWeapon(int seat);
    void UpdateShipsHP(const PlayerHPData& record);
    void StartTimer(float seconds);
    void CountDown();
    void SetOnAdItems(int seat, int offer);
    void ShowLeftShips();
    void WatchAdGetitems();
    void NotGetitems();
    void CloseGetitemsUI();
    void SetOnReviveUI();
    void WatchAdRevive();
    void NotRevive();
    void CloseReviveUI();
    void Revive();

    JoyStickFLW_Russian* Joystick(int seat) const;
    const PlayerUI& HUD(int seat) const { return m_HUD_players[static_cast<size_t>(seat)]; }
    engine::Text* LevelText() const { return m_LvTxt.Get(); }
    engine::Text* CountDownText() const { return m_CountDownTxt.Get(); }
    engine::Text* RoundWinText() const { return m_RoundWinTxt.Get(); }
    bool ReviveShown() const;
    bool OfferShown() const;
    bool OfferPanelShown(bool revivePanel) const;
    engine::Text* ScoreText() const { return m_ScoreTxt.Get(); }
    engine::Text* BestScoreText() const { return m_BestScoreTxt.Get(); }
    engine::Text* OfferButtonText() const { return m_BtnitemGetTxt.Get(); }
    engine::GameObject* ShipIcon(int seat) const { return m_Ships[static_cast<size_t>(seat)].Get(); }
    int CountDownValue() const { return m_CurLvCountDown; }

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FixedUpdate() override;

private:
    void ShowSeatHUD(int seat, bool shown);
    // With no person at the table (autoplay), the open prompt or offer is answered after a second.
    void AutoAnswer(float realElapse);

    std::array<engine::Handle<JoyStickFLW_Russian>, 4> m_Joysticks;
    std::array<PlayerUI, 4> m_HUD_players;
    // The HP bars' HUDs riding with the ships.
    FollowHPBars hpBars;
    engine::Vector2 dftHUDPos{-100.0f, -100.0f};
    engine::Handle<engine::Text> m_LvTxt;
    engine::Handle<engine::Text> m_CountDownTxt;
    engine::Handle<engine::Text> m_RoundWinTxt;
    engine::Timer m_CountDownTimer;
    engine::Tween bannerOff;
    int m_CurLvCountDown = 0;
    engine::Handle<engine::CanvasGroup> m_ReviveUI;
    engine::Handle<engine::Text> m_ScoreTxt;
    engine::Handle<engine::Text> m_BestScoreTxt;
    engine::Handle<engine::CanvasGroup> m_ADGetitemsUI;
    engine::Handle<engine::Text> m_BtnitemGetTxt;
    engine::Handle<engine::GameObject> m_WPPanel;
    engine::Handle<engine::GameObject> m_REPanel;
    engine::Handle<engine::CanvasGroup> m_ShipHolder;
    std::array<engine::Handle<engine::GameObject>, 4> m_Ships;
    int tmpplayerid = 0;
    // Counts the offer panel's openings: a fade that ends after its panel was answered pauses nothing.
    std::uint32_t offerSession = 0;
    bool reviveOpen = false;
    bool reviveWaiting = false;
    float autoWait = 0.0f;
};

}  // namespace QV::Main
