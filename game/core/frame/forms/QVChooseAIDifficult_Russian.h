// The AI difficulty form (10026): a three-step slider (easy, normal, hard) that snaps on release, scrubs the
// form's animation and writes the run-time state's computer difficulty at once.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/QVEnums.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/pieces/controls/AniControls_Russian.h"

namespace QV::Main {

class QVChooseAIDifficult_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVChooseAIDifficult_Russian)
public:
    QVChooseAIDifficult_Russian() = default;
    QVChooseAIDifficult_Russian(const QVChooseAIDifficult_Russian& other) : KRXUGuiForm_Russian(other) {}

    // The nearest step of 0, 1 and 2; exactly halfway goes up.
    static int SnapStep(float value);

    void OnSliderValueChange(float value);
    void OnSliderPointDown();
    void OnSliderPointUp();
    void OnPlayClick();
    void OnExitClick();
    AniSlider_Russian* Slider() const { return slider.Get(); }
    QVAILevel AiLevel() const { return aiLevel; }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Handle<engine::Animator> ani;
    engine::Handle<AniSlider_Russian> slider;
    engine::AnimatorStateInfo stateInfo;
    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::Button> exitBtn;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::RectTransform> handle;
    engine::Sequence breathe;
    QVAILevel aiLevel = QVAILevel::Normal;
};

}  // namespace QV::Main
