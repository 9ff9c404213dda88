// The prize wheel (10047): eight sectors, one free spin a day and more after rewarded advertisements; the
// result is drawn when the spin starts, the wheel speeds up, turns and slows down onto it.
#pragma once

#include <any>
#include <array>

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class WheelSurfForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(WheelSurfForm_Russian)
public:
    enum class RollState { None = 0, SpeedUp = 1, SpeedDown = 2 };
    static constexpr const char* FreeWheelTimeKey = "FreeWheelTime";

    WheelSurfForm_Russian() = default;
    WheelSurfForm_Russian(const WheelSurfForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void OnStartBtnClicked();
    void OnBackBtnClicked();
    // True when a spin already finished on today's date.
    bool RvSpinWheel() const;
    void StartTurnWheel();
    int GetRandomID() const;
    void UpdateCoin();

    engine::Button* m_BtnBack = nullptr;
    engine::Button* m_BtnStart = nullptr;
    engine::GameObject* img_free = nullptr;
    engine::GameObject* img_rv = nullptr;
    engine::Text* m_CoinsCount = nullptr;
    engine::Transform* rotateWhell = nullptr;
    std::array<engine::Text*, 8> awardCount{};
    std::array<engine::Image*, 8> awardIcon{};
    // The date (yyyymmdd) of the last finished spin; -1 when none is stored.
    int rvSpinWheelDay = -1;
    RollState curState = RollState::None;
    int rollID = 0;
    float allTime = 0.0f;
    float endAngle = 0.0f;
    float MaxSpeed = 1000.0f;
    float accelerateTime = 1.0f;
    float speedUpTime = 3.0f;
    float factor = 0.0f;
    float tempAngle = 0.0f;
    float k = 2.0f;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void LoadingWheelSurfData();
    void ShowFaces();
    void OnFinishRotate();
    engine::Sequence fade_;
};

}  // namespace QV::Main
