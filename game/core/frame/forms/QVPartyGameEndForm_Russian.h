// The party result form (90002) and the base of the end form (10011): the winner's animation, the coin reward
// drawn at opening and paid once on leaving, the rewarded advertisement that triples it, and the shop offer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class QVPartyGameEndForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVPartyGameEndForm_Russian)
public:
    QVPartyGameEndForm_Russian() = default;
    QVPartyGameEndForm_Russian(const QVPartyGameEndForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    static constexpr int kSeats = 4;
    // Between the centres of two winners shown side by side.
    static constexpr float kWinnerSpacing = 460.0f;

    virtual void BindBtn();
    virtual void DelayExit();
    virtual void OnBtnShopClick();
    virtual void ShowEnd();
    virtual void DelayShow();
    virtual void OnPanelDelayShow();
    virtual void ExitGame();

    // Shows the seat's winner animation; a seat outside 0..3 shows none and logs an error.
    bool ShowWinner(int seat);
    // Shows every winner: a team's members side by side, each named by seat colour or as the computer.
    void ShowWinners();
    // The banner's dictionary key for a winning seat.
    static const char* WinnerKey(int seat, bool computer);
    void SetCoinNum();
    void OnBtnExitClick();
    void OnBtnX3Click();
    // The rewarded advertisement's answer; ignored once the form has started leaving or closed.
    void OnRewardedAnswer(bool success, int openSerial);

    int CoinCount() const { return coinCount; }
    int WinID() const { return winID; }
    const std::vector<int>& WinIDs() const { return winIDs; }
    // Every winner the form was opened with (zero-based seats): one, or a team.
    const std::vector<int>& WinnerSeats() const { return winnerSeats; }
    bool Leaving() const { return leaving_; }
    engine::Text* ExitText() const { return m_ExitTxt.Get(); }
    engine::SkeletonGraphic* WinSpine(int seat) const;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnExitTimerUpdate(float elapsed);
    // Starts leaving once: pays (amount > 0 and online) and runs the action after the coin flight.
    void Leave(int amount, std::function<void()> action, bool checkOffline);
    void SetPanelsUsable(bool usable);
    static void ShowInterstitial(const char* placeId);

    engine::Handle<engine::Text> m_CoinNum;
    engine::Handle<engine::Button> m_BtnExit;
    engine::Handle<engine::Text> m_ExitTxt;
    engine::Handle<engine::Button> m_BtnX3;
    engine::Handle<engine::Button> m_BtnShop;
    engine::Sequence seq_BtnAnim;
    int coinCount = 0;
    engine::Handle<engine::GameObject> BgImage;
    engine::Handle<engine::GameObject> BtnBg;
    engine::Handle<engine::CanvasGroup> panleGroup;
    engine::Handle<engine::CanvasGroup> formGroup;
    std::vector<engine::Handle<engine::SkeletonGraphic>> winSpines;
    engine::Vector3 rewardGoldPos;
    engine::Vector3 adGoldPos;
    float delayTime = 3.0f;
    engine::Tween delayTwn;
    engine::Tween delayShowTwn;
    engine::Timer exitTimer;
    int closeTime = 7;
    int winID = -1;
    std::vector<int> winIDs;
    std::vector<int> winnerSeats;
    std::string exitTxt;
    int i = 0;

private:
    bool leaving_ = false;
    int openSerial_ = 0;
};

class QVEndForm_Russian : public QVPartyGameEndForm_Russian {
    ENGINE_COMPONENT(QVEndForm_Russian)
public:
    QVEndForm_Russian() = default;
    QVEndForm_Russian(const QVEndForm_Russian& other) : QVPartyGameEndForm_Russian(other) {}

    void BindBtn() override;
    void DelayExit() override {}
    void OnBtnShopClick() override;
    void DelayShow() override;
    void OnPanelDelayShow() override;
    void ExitGame() override;

    void CheckCompleteStatistics();
    void OnBtnAgainClick();
    void OnBtnNextClick();
    void PlayeAgainGame();
    void PlayeNextGame();

protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    engine::Handle<engine::Button> m_BtnAgain;
    engine::Handle<engine::Button> m_BtnNextGame;
};

}  // namespace QV::Main
