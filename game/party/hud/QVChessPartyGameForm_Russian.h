// The race-mode party HUD (90011): a panel per seat with avatar, name, roll button, dice and step counter,
// the dimming background, the mini-game banner, the rank panels after a mini-match, the first-time guide
// and the pause overlay. It reacts to the party's messages on channel 10003 and calls the party manager;
// computer seats' presses are timed here.
//
// Clocks: every wait of the match runs on scaled game time, so the pause (time scale 0) holds it —
// waits bound to the form are engine timers and tweens on scaled time that end with the form; waits that
// the manager's restart must end run on the party's own timers (ChessPartyGameMgr_Russian::Timers). Only
// the pause overlay's own fades run on unscaled time.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appfw/event/EventHandler.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/party/hud/PartyPlayerRank_Russian.h"
#include "game/party/party/PartyTimers.h"
#include "game/party/party/PartyTypes.h"

namespace QV::Main {

class AniButton_Russian;
class ChessPartyGameMgr_Russian;

class QVChessPartyGameForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVChessPartyGameForm_Russian)
public:
    // Waits, in seconds of scaled game time.
    static constexpr float MiniGameOverDelay = 0.5f;
    static constexpr float BGFadeTime = 0.2f;
    static constexpr float BGAlpha = 0.45f;
    static constexpr float DiceLoop = 1.0f;
    static constexpr int DiceFrameEvery = 5;
    static constexpr float OpeningBotMin = 1.0f;
    static constexpr float OpeningBotMax = 2.0f;
    static constexpr float SetOrderDelay = 0.8f;
    static constexpr float PopTime = 0.3f;
    static constexpr float StepPopTime = 0.2f;
    // The length of the seat panel's turn-start clip.
    static constexpr float RoundStartClip = 0.5f;
    static constexpr float TurnBotMin = 2.0f;
    static constexpr float TurnBotMax = 3.0f;
    static constexpr float BonusShowTime = 0.8f;
    static constexpr float HandOverWait = 1.0f;
    static constexpr float HandOverWaitBonus = 1.8f;
    static constexpr float CounterSlideTime = 0.2f;
    static constexpr float CounterSlide = 100.0f;
    static constexpr float WalkDelay = 0.6f;
    static constexpr float BannerTime = 2.5f;
    static constexpr float RankStep = 0.4f;
    static constexpr float RankShowTime = 4.0f;
    static constexpr float RankFadeTime = 0.3f;
    static constexpr float PauseFadeTime = 0.2f;
    // The roll button rises this far above the avatar at the turn start (canvas pixels).
    static constexpr float RollButtonLift = 130.0f;
    static constexpr float BotAvatarY = -74.0f;

    static constexpr const char* playerstrs[4] = {"LUDO.player1", "LUDO.player2", "LUDO.player3",
                                                  "LUDO.player4"};
    static constexpr const char* botstrs[4] = {"LUDO.bot1", "LUDO.bot2", "LUDO.bot3", "LUDO.bot4"};

    struct ChessPartyPlayerUI {
        int ID = 0;
        engine::Handle<engine::GameObject> PlayerUI;
        engine::Handle<AniButton_Russian> Btn_Roll;
        engine::Handle<engine::Image> Image_Dice;
        engine::Handle<engine::GameObject> Btn_Big;
        engine::Handle<engine::GameObject> Image_Player;
        engine::Handle<engine::Image> PlayerHat;
        engine::Handle<engine::Text> LeftStepTxt;
        engine::Handle<engine::Text> PlayerNameTxt;
        engine::Handle<engine::Text> AddStepTxt;
        engine::Tween TxtTwn;
        engine::Tween AddTxtAnim;
        engine::Tween Anim_RoundStart;
        engine::Handle<engine::GameObject> TxtPtc;
        engine::Tween PtcTwn;
    };

    QVChessPartyGameForm_Russian() = default;
    QVChessPartyGameForm_Russian(const QVChessPartyGameForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    // Seat panels (index = seat) and what tests and the prize-cup form read of the form.
    const std::vector<ChessPartyPlayerUI>& PlayerUIs() const { return playerUIs; }
    int LeftStep() const { return m_LeftStep; }
    bool BGOn() const;
    bool DiceRolling(int seat) const;
    bool BannerShown() const;
    bool PauseShown() const;
    bool GuideShown() const;
    PartyPlayerRank_Russian* RankPanel(int seat) const;

    // The roll button's press (also what a computer seat's timer calls).
    void RollFinish(int seat);
    // The background dims (true) or clears in 0.2 s, then cbk runs; when it already is in that state cbk
    // runs at once, so a hand-over waiting on it never stalls.
    void SetBGAct(bool b, std::function<void()> cbk = {});
    void OnGamePause();
    void OnBtnContinueClick();
    void OnBtnHomeClick();
    void OnBtnAgain();
    virtual void OnBtnOKClick();

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    virtual void SetActGuide();
    virtual void SetPlayerUIDri(int id, bool isbot);
    virtual void SetAllPlayerUIOff();
    virtual void OnMiniMatchOver();
    virtual void MessageListener(const PartyMessage& message);

    // The reopening after a mini-match ("ChessPartyMiniGameOver" as a text).
    static bool IsMiniGameOverArg(const std::any& userData);
    void ResetUI();
    void ActPlayerUI(ChessPartyPlayerUI& ui, int id, bool b);
    void RollDice(int seat);
    void Roll4PlayerDice();
    void StartPlayerRound(int seat);
    void SetLeftTxt(int seat);
    void ShowMiniMatch();
    void PopCounter(ChessPartyPlayerUI& ui, float from, float time);
    void PlayParticle(ChessPartyPlayerUI& ui);
    void StopRollingSound();
    void ClosePause(std::function<void()> then);
    ChessPartyPlayerUI* UI(int seat);
    static ChessPartyGameMgr_Russian& Mgr();

    // A wait bound to the form, on scaled game time.
    engine::Timer After(float delay, std::function<void()> fn);
    // A wait on the party's timers (game time), ended by the manager's restart and leave.
    PartyTimers::Id PartyAfter(float delay, std::function<void()> fn);

    std::vector<ChessPartyPlayerUI> playerUIs;
    std::vector<std::shared_ptr<engine::Sprite>> RollAnimSprites;
    int m_LeftStep = 0;
    std::array<engine::Timer, 4> RollDiceTimers{};
    engine::Handle<engine::Button> m_OKBtn;
    engine::Handle<engine::Button> m_PauseBtn;
    engine::Handle<engine::GameObject> m_MiniMatch;
    engine::Handle<engine::Image> m_GameImg;
    engine::Handle<engine::Image> m_BG;
    engine::Handle<engine::Text> m_GameTxt;
    engine::Handle<engine::CanvasGroup> m_PlayerRankHolder;
    std::array<engine::Handle<PartyPlayerRank_Russian>, 4> m_PlayersRank{};
    std::array<engine::Vector3, 4> m_BtnStartPoses{};
    engine::Handle<engine::Button> m_BtnContinue;
    engine::Handle<engine::Button> m_BtnHome;
    engine::Handle<engine::Button> m_BtnAgin;
    engine::Handle<engine::CanvasGroup> pauseCanvas;
    engine::Handle<engine::GameObject> m_Guide;
    std::optional<int> rollingsound;

    engine::Tween bgTwn_;
    engine::Tween bannerTwn_;
    engine::Sequence rankSeq_;
    engine::Tween rankFade_;
    engine::Sequence pauseSeq_;
    // The seat whose turn roll is in; a second press in the same turn rolls nothing.
    int rolledSeat_ = -1;
    bool pausing_ = false;

private:
    appfw::EventHandler ChannelHandler();
};

}  // namespace QV::Main
