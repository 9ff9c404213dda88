// AI difficulty form.
#include "game/core/frame/forms/QVChooseAIDifficult_Russian.h"

#include <array>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GeneralExtension.h"
#include "framework/core/QVNotification.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

// Drives the three-step difficulty slider and the animation that follows it. OnOpen puts the
// slider on the stored level and starts an endless pulse of the handle; OnSliderValueChange turns
// a slider value into a point of the animation. Pressing pauses the pulse, and releasing snaps the
// value with SnapStep, stores the level and resumes the pulse.
int QVChooseAIDifficult_Russian::SnapStep(float value) {
    static constexpr std::array<float, 3> kSteps{0.0f, 1.0f, 2.0f};
    return static_cast<int>(GeneralExtension::GetCloser(value, kSteps));
}

void QVChooseAIDifficult_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    ani = gameObject().GetComponent<engine::Animator>();
    // Speed 0 keeps the animation from running on its own, so it stays at the point
    // OnSliderValueChange picks.
    if (ani) ani->SetSpeed(0.0f);
    slider = FindChild<AniSlider_Russian>(transform(), "BgImg/DifficultSlider");
    playBtn = AddButtonListener("BgImg/PlayBtn", [this] { OnPlayClick(); });
    exitBtn = AddButtonListener("BgImg/ExitBtn", [this] { OnExitClick(); });
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    handle =
        FindChild<engine::RectTransform>(transform(), "BgImg/DifficultSlider/Handle Slide Area/HandleBase");
    if (slider) {
        slider->onValueChanged.Add([this](float v) { OnSliderValueChange(v); });
        slider->onPointUp = [this] { OnSliderPointUp(); };
        slider->onPointDown = [this] { OnSliderPointDown(); };
    }
    // Remembers the state on layer 0, whose hash OnSliderValueChange replays.
    if (ani) stateInfo = ani->GetCurrentAnimatorStateInfo(0);
}

void QVChooseAIDifficult_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    AniHandle_Russian::Fade(canvasGroup.Get(), 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, {});
    const float level = static_cast<float>(GameRuningTimeData_Russian::Instance().CurrentAILevel());
    if (slider) slider->SetValueWithoutNotify(level);
    // The slider was set without its event, so the animation is brought to the same level by hand.
    OnSliderValueChange(level);
    breathe.Kill();
    breathe = engine::Tweens::CreateSequence();
    if (handle) {
        // A pulse killed partway can leave the handle enlarged; from 1 it swings to 1.1 and back.
        handle->SetLocalScale(engine::Vector3::one());
        breathe.Append(engine::Tweens::DoScale(handle.Get(), 1.1f, 0.5f));
        breathe.SetLoops(-1, engine::LoopType::Yoyo);
    }
    breathe.Play();
}

void QVChooseAIDifficult_Russian::OnSliderValueChange(float value) {
    // Maps slider values 0 to 2 onto normalized time 0 to 1, so the middle step 1 shows the
    // halfway point.
    if (ani) ani->Play(stateInfo.fullPathHash, 0, value * 0.5f);
}

void QVChooseAIDifficult_Russian::OnSliderPointDown() {
    breathe.Pause();
}

void QVChooseAIDifficult_Russian::OnSliderPointUp() {
    if (!slider) return;
    const int step = SnapStep(slider->Value());
    aiLevel = static_cast<QVAILevel>(step);
    // Written before the glide, so the level doesn't wait for it: a release at 1.3 stores 1 while
    // the slider still travels back.
    GameRuningTimeData_Russian::Instance().SetCurrentAILevel(aiLevel);
    AniSlider_Russian* s = slider.Get();
    engine::Tweens::To(
        s, [s] { return s->Value(); }, [s](float v) { s->SetValue(v); }, static_cast<float>(step), 0.25f);
    breathe.Play();
}

void QVChooseAIDifficult_Russian::OnPlayClick() {
    if (!GameRuningTimeData_Russian::Instance().IsInTournament) return;
    Close(true);
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN,
                         Constant::Notification::SELECTEDDIFFICULT);
}

void QVChooseAIDifficult_Russian::OnExitClick() {
    breathe.Kill();
    // Fades out from the current alpha and scale, so leaving during the opening fade causes no
    // jump.
    const float alpha = canvasGroup ? canvasGroup->Alpha() : 1.0f;
    const float scale = transform().LocalScale().x;
    AniHandle_Russian::Fade(canvasGroup.Get(), alpha, scale, 0.2f, 0.0f, 1.2f, [this] { Close(true); });
    if (!canvasGroup) Close(true);
}

void QVChooseAIDifficult_Russian::OnClose(bool isShutdown, const std::any& userData) {
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    // The pulse loops without end, so it is also killed here for closings that don't come from the
    // exit button.
    breathe.Kill();
}

}  // namespace QV::Main
