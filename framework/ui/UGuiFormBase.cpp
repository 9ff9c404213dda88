// Form set-up, notch band, localization pass and channel handling.
#include "framework/ui/UGuiFormBase.h"

#include <algorithm>
#include <string>

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/ui/UIExtension.h"

#if __has_include("engine/ui/widgets/Button.h")
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
// Defined only when the widget headers can be included. Otherwise the three listener methods below
// ignore their arguments and return null, so callers must accept a null result.
#define QV_HAS_WIDGETS 1
#endif

namespace QV {

namespace {
// One query shared by all forms. Being a local static, it is built on first use, so it can be set
// from start-up code in any order.
std::function<bool()>& NotchQuery() {
    static std::function<bool()> query;
    return query;
}

// Null has two meanings here: the child is missing, which is logged, or it has no W and isAutoAdd
// is false, which is silent. added is true only when this call created the widget.
template <class W>
W* FindWidget(engine::Transform& root, std::string_view path, bool isAutoAdd, bool& added) {
    added = false;
    engine::Transform* child = root.Find(path);
    if (child == nullptr) {
        // A renamed or moved child is a content bug; say which one so the screen can be fixed.
        engine::Log::Error("UGuiFormBase: no child '" + std::string(path) + "' under '" + root.gameObject().Name() +
                           "' to bind a widget on");
        return nullptr;
    }
    W* widget = child->gameObject().GetComponent<W>();
    if (widget == nullptr && isAutoAdd) {
        widget = child->gameObject().AddComponent<W>();
        added = true;
    }
    return widget;
}
}  // namespace

// Framework state and set-up results stay with the instance; a copy is a fresh template.
UGuiFormBase::UGuiFormBase(const UGuiFormBase& other)
    : appfw::UIFormLogic(other), IsBangsHeight(other.IsBangsHeight), mBangsHeight(other.mBangsHeight) {}

void UGuiFormBase::SetNotchQuery(std::function<bool()> query) { NotchQuery() = std::move(query); }
bool UGuiFormBase::ScreenHasNotch() {
    // Until a query is set, the screen counts as having no notch.
    return NotchQuery() ? NotchQuery()() : false;
}

int UGuiFormBase::Depth() const {
    const engine::Canvas* canvas = m_CachedCanvas.Get();
    // The handle is empty until InitForm has run, and the depth then reads as 0.
    return canvas ? canvas->SortingOrder() : 0;
}

bool UGuiFormBase::IsPortrait() { return engine::Screen::IsPortrait(); }

engine::Button* UGuiFormBase::AddButtonListener(std::string_view path, std::function<void()> callBack,
                                                bool isAutoAdd) {
#ifdef QV_HAS_WIDGETS
    bool added = false;
    auto* button = FindWidget<engine::Button>(transform(), path, isAutoAdd, added);
    if (button == nullptr) return nullptr;
    // Only a button created here loses its transition; one that was already on the child keeps its
    // own settings.
    if (added) button->SetTransition(engine::Button::Transition::None);
    // The callback is added to those already there, so binding the same path twice makes one click
    // call both.
    if (callBack) button->onClick.Add(std::move(callBack));
    return button;
#else
    (void)path, (void)callBack, (void)isAutoAdd;
    return nullptr;
#endif
}

engine::Slider* UGuiFormBase::AddSliderListener(std::string_view path, std::function<void(float)> callBack,
                                                bool isAutoAdd) {
#ifdef QV_HAS_WIDGETS
    bool added = false;
    auto* slider = FindWidget<engine::Slider>(transform(), path, isAutoAdd, added);
    if (slider != nullptr && callBack) slider->onValueChanged.Add(std::move(callBack));
    return slider;
#else
    (void)path, (void)callBack, (void)isAutoAdd;
    return nullptr;
#endif
}

engine::Toggle* UGuiFormBase::AddToggleListener(std::string_view path, std::function<void(bool)> callBack,
                                                bool isAutoAdd) {
#ifdef QV_HAS_WIDGETS
    bool added = false;
    auto* toggle = FindWidget<engine::Toggle>(transform(), path, isAutoAdd, added);
    if (toggle != nullptr && callBack) toggle->onValueChanged.Add(std::move(callBack));
    return toggle;
#else
    (void)path, (void)callBack, (void)isAutoAdd;
    return nullptr;
#endif
}

void UGuiFormBase::OnInit(const std::any&) { Localization(); }

void UGuiFormBase::OnOpen(const std::any&) {
    engine::Vector3 local = transform().LocalPosition();
    local.z = 0.0f;
    transform().SetLocalPosition(local);
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(1.0f);
    IsLeave = false;
    channel_.Subscribe(EID_UI_BASE, appfw::EventHandler::Member<&UGuiFormBase::HandleChannel>(this));
    // The channel is subscribed only from open to close, so a language change made while the form
    // was closed was not heard. This call catches up, and returns at once if the language is the
    // same.
    Localization();
}

void UGuiFormBase::OnClose(bool, const std::any&) {
    channel_.Reset();
    // However the form was closed, a "Third" slot it held is free again.
    if (GetUIForm() != nullptr) UIExtension::OnFormClosed(*GetUIForm());
}

void UGuiFormBase::InitForm() {
    engine::GameObject& go = gameObject();
    engine::Canvas* canvas = go.GetOrAddComponent<engine::Canvas>();
    m_CachedCanvas = engine::Handle<engine::Canvas>(canvas);
    canvas->SetOverrideSorting(true);
    // Recorded before any depth is applied: UGuiForm::OnDepthChanged builds on it as the form's
    // own base order.
    OriginalDepth = canvas->SortingOrder();
    m_CanvasGroup = engine::Handle<engine::CanvasGroup>(go.GetOrAddComponent<engine::CanvasGroup>());
    engine::RectTransform& rect = engine::RectTransform::Of(go);
    // Anchors at opposite corners with zero position and size difference make the form fill its
    // parent.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    if (IsBangsHeight) {
        // OpeniPhoneX must come first, because it sets the IsIphoneXDevice flag that SetiPhoneXBg
        // tests.
        OpeniPhoneX(rect);
        engine::Transform* bg = transform().Find("bgImage");
        if (bg == nullptr) bg = transform().Find("BgImage");
        if (bg != nullptr) SetiPhoneXBg(engine::RectTransform::Of(bg->gameObject()));
    }
}

void UGuiFormBase::OpeniPhoneX(engine::RectTransform& rectTransform) {
    if (!IsPortrait()) return;
    IsIphoneXDevice = ScreenHasNotch();
    // The top edge is lowered by the band height and the other edges stay. In landscape the method
    // has already returned, leaving the flag as it was.
    if (IsIphoneXDevice) rectTransform.SetOffsetMax({0.0f, -mBangsHeight});
}

void UGuiFormBase::SetiPhoneXBg(engine::RectTransform& rectTransform) {
    if (!IsIphoneXDevice) return;
    const engine::Vector2 offset = rectTransform.OffsetMax();
    // Gives the background back the height the form lost. With a band of 80, the form's top moves
    // down 80 and a background stretched over it moves from 0 to +80, reaching the parent's top
    // edge again.
    rectTransform.SetOffsetMax({offset.x, offset.y + mBangsHeight});
}

void UGuiFormBase::OnEventHandle(const void*, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    if (args->EventType == LANGUAGE) {
        Localization();
    } else if (args->EventType == ORIENTATION) {
        // The pointer form of any_cast yields null on a missing or differently typed value instead
        // of throwing, and the orientation is then passed as 0.
        const int* value = std::any_cast<int>(&args->UserData);
        OnOrientationChanged(value ? *value : 0);
    }
}

void UGuiFormBase::Localization() {
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    const appfw::Language current = localization ? localization->GetLanguage() : appfw::Language::Unspecified;
    // An unchanged language ends the pass here, so texts added since are not looked at;
    // ReLocalization handles those without waiting for a change.
    if (m_Language == current) return;
    m_Language = current;
    if (!isFristLocalization) {
        for (UILocalization* text : gameObject().GetComponentsInChildren<UILocalization>(true)) {
            textsLocalization.emplace_back(text);
        }
        isFristLocalization = true;
    } else {
        // Texts keyed since the first pass (cells built later, texts code keyed) switch language too.
        for (UILocalization* text : gameObject().GetComponentsInChildren<UILocalization>(true)) {
            // Without this test a text found on every pass would be listed again each time and set
            // repeatedly.
            const bool listed = std::any_of(textsLocalization.begin(), textsLocalization.end(),
                                            [&](const auto& h) { return h.Get() == text; });
            if (!listed) textsLocalization.emplace_back(text);
        }
    }
    for (const auto& text : textsLocalization) {
        // A listed text may have been destroyed since; its handle then gives null and the entry is
        // skipped, not removed.
        if (UILocalization* live = text.Get()) live->SetText();
    }
}

// Sets the text at once whatever the current language, and lists it so that later language changes
// reach it too.
void UGuiFormBase::ReLocalization(UILocalization& localization) {
    const bool listed = std::any_of(textsLocalization.begin(), textsLocalization.end(),
                                    [&](const auto& h) { return h.Get() == &localization; });
    if (!listed) textsLocalization.emplace_back(&localization);
    localization.SetText();
}

void UGuiFormBase::ReLocalization() {
    // Unlike Localization, this does not compare languages, so it refreshes the texts even when
    // nothing has changed.
    for (UILocalization* text : gameObject().GetComponentsInChildren<UILocalization>(true)) ReLocalization(*text);
}

}  // namespace QV
