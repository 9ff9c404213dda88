// Progress form binding.
#include "game/core/forms/UpdateResourceForm_Russian.h"

#include "appfw/ui/UIComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameEntryBase.h"

namespace QV::Main {

// Binds the description text and the slider by their paths, then stretches the form over the UI
// root on its own sorting order. Awake has to run before SetProgress shows anything, because the
// handles are filled here. A missing child leaves its handle empty, and the other methods then
// skip it or return 0 or an empty string.
void UpdateResourceForm_Russian::Awake() {
    if (engine::Transform* t = transform().Find(kDescriptionPath)) {
        m_DescriptionText = engine::Handle<engine::Text>(t->gameObject().GetComponent<engine::Text>());
        t->gameObject().SetActive(false);
    }
    if (engine::Transform* t = transform().Find(kSliderPath)) {
        m_ProgressSlider = engine::Handle<engine::Slider>(t->gameObject().GetComponent<engine::Slider>());
    }
    if (appfw::UIComponent* ui = GameEntryBase::UI())
        transform().SetParent(&ui->InstanceRoot()->transform(), false);
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    // Anchors at opposite corners of the parent with no size delta give the form exactly the
    // parent's size at any resolution.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        // The override lets the form's own order count: 31500 lies above the loading layer's
        // 31000.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kSortingOrder);
    }
}

void UpdateResourceForm_Russian::SetProgress(float progress, std::string_view description) {
    if (engine::Text* text = m_DescriptionText.Get()) {
        // The line stays hidden from Awake until the first progress report.
        if (!text->gameObject().ActiveSelf()) text->gameObject().SetActive(true);
        text->SetText(std::string(description));
    }
    if (engine::Slider* slider = m_ProgressSlider.Get()) slider->SetValue(progress);
}

float UpdateResourceForm_Russian::Progress() const {
    const engine::Slider* slider = m_ProgressSlider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

std::string UpdateResourceForm_Russian::Description() const {
    const engine::Text* text = m_DescriptionText.Get();
    return text != nullptr ? text->GetText() : std::string();
}

}  // namespace QV::Main
