// The billiards HUD (10051): the touch area over the table, the power slider on the side of the player on
// turn, the turn banners and the computer's pull of the slider.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"

namespace QV::Main {

// Holds the billiards HUD's widget handles and its two tweens, and exposes read-only access to
// some of them. OnInit fills the handles; later calls test them, so a widget that was not found is
// skipped. The manager drives the form through MessageListener, and the slider handlers call back
// into the manager.
class QVBilliardsGameForm_Russian : public ZQ2PlayerGameForm_Russian {
    ENGINE_COMPONENT(QVBilliardsGameForm_Russian)
public:
    static constexpr float kBannerX = 420.0f;
    static constexpr float kBannerTime = 0.4f;
    static constexpr float kSliderX = 124.0f;

    QVBilliardsGameForm_Russian() = default;
    // Copies the base part only. The handles and tweens start empty, so a copy must run its own
    // OnInit and never points at the source's widgets.
    QVBilliardsGameForm_Russian(const QVBilliardsGameForm_Russian& other)
        : ZQ2PlayerGameForm_Russian(other) {}

    void InitLogic() override;
    void CloseLogic() override;
    void UpdateTextPlayerScore() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;
    void PlayerFinGame() override;

    void OnSliderMove(float value);
    void OnSliderPointUp(engine::PointerEventData& eventData);
    void ChangePlayer();
    void ChangeBallarm();

    engine::Slider* PowerSlider() const { return sld_power.Get(); }
    engine::GameObject* RedTeamTurn() const { return redTeamTurn.Get(); }
    engine::GameObject* BlueTeamTurn() const { return blueTeamTurn.Get(); }
    engine::Image* HandleBlue() const { return img_b.Get(); }
    engine::Image* HandleRed() const { return img_r.Get(); }
    engine::Text* Player1Score() const { return m_Text1.Get(); }
    engine::Text* Player2Score() const { return m_Text2.Get(); }
    // True while the computer's slider pull is active.
    bool AIPulling() const { return twn_aiPullCue.IsActive(); }

protected:
    void OnInit(const std::any& userData) override;

private:
    void SetTouchEvent();
    void PullForComputer(float value);
    void ShowBanner(engine::GameObject* banner, float fromX);

    engine::Handle<engine::EventTrigger> mEventTrigger;
    engine::Handle<engine::Slider> sld_power;
    // The slider, its RectTransform and its event trigger are three components of the one
    // "sld_power" object.
    engine::Handle<engine::RectTransform> sld_rt;
    engine::Handle<engine::EventTrigger> eTrigger_sld;
    engine::Handle<engine::Image> img_b;
    engine::Handle<engine::Image> img_r;
    engine::Handle<engine::GameObject> redTeamTurn;
    engine::Handle<engine::GameObject> blueTeamTurn;
    // Kept as members so that a new pull or turn can end the one before.
    engine::Tween twn_aiPullCue;
    engine::Tween twn_banner;
};

}  // namespace QV::Main
