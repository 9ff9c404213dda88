// The countdown form (10010): plays the countdown clip over the game after every start and restart, then
// stamps the start time, pushes "InitGameBeginState" and marks the game in progress.
#pragma once

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class QVCountDown_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVCountDown_Russian)
public:
    QVCountDown_Russian() = default;
    QVCountDown_Russian(const QVCountDown_Russian& other) : KRXUGuiForm_Russian(other) {}

    void CountDownAnim();
    void OnCDOver();
    float CountDownTime() const { return countDownTime; }
    const std::string& TimeEventStr() const { return timeEventStr; }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Handle<engine::Animation> m_Anim;
    engine::Handle<engine::Image> m_Bg;
    engine::Handle<engine::GameObject> m_TimerHolder;
    engine::Tween countdownAni;
    float countDownTime = 0.0f;
    std::string timeEventStr;
};

}  // namespace QV::Main
