// Confirm dialog binding and its one answer.
#include "game/core/forms/ConfirmForm_Russian.h"

#include "appfw/ui/UIComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/GameEntryBase.h"

namespace QV::Main {
namespace {

// Binds a dialog template's labels and buttons by child path and passes one answer to a callback.
// Awake finds the parts, SetText fills the labels, and InitForm places the dialog and stores the
// callback; OnClick then destroys the dialog and runs it. SetText relies on the handles Awake
// fills, so it must come after. A label or button missing from the template is skipped.
engine::Text* TextAt(engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    return child != nullptr ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void ConfirmForm_Russian::Awake() {
    MessageText = engine::Handle<engine::Text>(TextAt(transform(), kMessagePath));
    ConfirmText = engine::Handle<engine::Text>(TextAt(transform(), kConfirmTextPath));
    CancelText = engine::Handle<engine::Text>(TextAt(transform(), kCancelTextPath));
    // Both buttons share OnClick and differ just in the flag they pass: true for confirm, false
    // for cancel.
    auto bind = [this](std::string_view path, bool isConfirm) {
        engine::Transform* child = transform().Find(path);
        engine::Button* button =
            child != nullptr ? child->gameObject().GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) button->onClick.Add([this, isConfirm] { OnClick(isConfirm); });
    };
    bind(kConfirmPath, true);
    bind(kCancelPath, false);
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kSortingOrder);
    }
}

void ConfirmForm_Russian::SetText(std::string_view message, std::string_view confirmText,
                                  std::string_view cancelText) {
    if (auto* text = MessageText.Get()) text->SetText(std::string(message));
    if (auto* text = ConfirmText.Get()) text->SetText(std::string(confirmText));
    if (auto* text = CancelText.Get()) text->SetText(std::string(cancelText));
}

void ConfirmForm_Russian::InitForm(bool isSingle, std::function<void(bool)> action) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) {
        transform().SetParent(&ui->InstanceRoot()->transform(), false);
    }
    // Anchors at the parent's corners with zero size delta make the dialog fill its parent. This
    // follows the reparenting because anchors are relative to the parent.
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (engine::Transform* cancel = transform().Find(kCancelPath)) cancel->gameObject().SetActive(!isSingle);
    // A lone button sits in the middle.
    if (engine::Transform* confirm = transform().Find(kConfirmPath); confirm != nullptr && isSingle) {
        engine::RectTransform& confirmRect = engine::RectTransform::Of(confirm->gameObject());
        // Only x changes; the button keeps the template's height in the panel.
        confirmRect.SetAnchoredPosition({0.0f, confirmRect.AnchoredPosition().y});
    }
    // Until this is set, a click still closes the dialog but calls nothing.
    m_OnClick = std::move(action);
}

void ConfirmForm_Russian::OnClick(bool isConfirm) {
    // A second click, or a click on the other button, is ignored, so the action runs at most once.
    if (answered_) return;
    answered_ = true;
    // The action may open the next dialog; this one goes first either way.
    std::function<void(bool)> action = std::move(m_OnClick);
    m_OnClick = nullptr;
    engine::GameObject::Destroy(&gameObject());
    if (action) action(isConfirm);
}

std::string ConfirmForm_Russian::Message() const {
    const engine::Text* text = MessageText.Get();
    return text != nullptr ? text->GetText() : std::string();
}

bool ConfirmForm_Russian::HasCancelButton() const {
    const engine::Transform* cancel = transform().Find(kCancelPath);
    // Tests the button's own active flag, the one InitForm sets from isSingle.
    return cancel != nullptr && cancel->gameObject().ActiveSelf();
}

}  // namespace QV::Main
