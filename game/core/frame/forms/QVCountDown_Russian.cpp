// Countdown form: the clip, its sound and the unscaled delayed call that starts play.
#include "game/core/frame/forms/QVCountDown_Russian.h"

#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameAssets.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/TimeStampManager.h"

namespace QV::Main {

// Holds the game back while a countdown clip plays, then starts play. Opening restarts the clip
// and its sound and arms a delayed call as long as the clip. When the call fires, OnCDOver records
// the start time, announces the new game state, sets the in-game flags and closes the form.
void QVCountDown_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    m_Anim = gameObject().GetComponent<engine::Animation>();
    m_TimerHolder = FindChildObject(transform(), "TimerHolder");
    m_Bg = FindChild<engine::Image>(transform(), "BgImage");
    if (!m_Anim) QVDebug::LogError("QVCountDown_Russian: the form has no countdown animation");
    // With no clip the length is 0, so the delayed call is still armed and play can start without
    // the picture.
    countDownTime = m_Anim ? m_Anim->ClipLength() : 0.0f;
}

void QVCountDown_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    if (m_Bg) QVZintraExtension::TrySetActive(&m_Bg->gameObject(), false);
    QVZintraExtension::TrySetActive(m_TimerHolder.Get(), false);
    GameAssets::WarmForCountdown();
    CountDownAnim();
}

void QVCountDown_Russian::CountDownAnim() {
    if (m_Anim) {
        m_Anim->Stop();
        m_Anim->Play();
    }
    PlayFrameSound(SoundType::Custom_Countdown);
    // CountDownAnim may run again while an earlier call is pending; without the kill, OnCDOver
    // would run twice.
    countdownAni.Kill();
    countdownAni = engine::Tweens::DelayedCall(
        countDownTime, [this] { OnCDOver(); }, true);
}

void QVCountDown_Russian::OnCDOver() {
    auto& state = GameRuningTimeData_Russian::Instance();
    // QVEndForm_Russian::CheckCompleteStatistics builds the same key from game and player type to
    // measure play time, so the two must stay in step.
    timeEventStr = Constant::TimeStamp::StartGameTimeStamp(state.CurrentGame(),
                                                           static_cast<int>(state.CurrentPlayerType));
    QVDebug::Log(timeEventStr, QVDebug::Amber);
    TimeStampManager::Instance().AddTimeStamp(timeEventStr);
    QVNotification::Push(this, Constant::Notification::EID_PRO_GAME, Constant::Notification::INITGAMESTATE);
    state.SetIsInGame(true);
    state.SetCanPlayPauseAds(true);
    Close(true);
}

void QVCountDown_Russian::OnClose(bool isShutdown, const std::any& userData) {
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    // The pending call captures this; closing early must stop it from starting play.
    countdownAni.Kill();
}

}  // namespace QV::Main
