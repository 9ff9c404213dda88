// Base of every screen's logic: canvas and canvas-group set-up, the notch band, sorting-depth bookkeeping,
// the UI-wide notification channel, the localization pass, and widget binding by child path.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "appfw/localization/Language.h"
#include "appfw/ui/UIFormLogic.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/NotificationSubscription.h"
#include "framework/ui/UILocalization.h"

namespace appfw {
class GameEventArgs;
}
namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

namespace QV {

class UGuiFormBase : public appfw::UIFormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.4f;
    // The UI-wide notification channel and its two messages.
    static constexpr int EID_UI_BASE = 90000;
    static constexpr std::string_view LANGUAGE = "Language";
    static constexpr std::string_view ORIENTATION = "Orientation";

    UGuiFormBase() = default;
    UGuiFormBase(const UGuiFormBase& other);

    // Whether the screen has a notch; the platform facade installs its answer (none: no notch).
    static void SetNotchQuery(std::function<bool()> query);
    // The installed query's answer; false without one.
    static bool ScreenHasNotch();

    // The own canvas's sorting order.
    int Depth() const;
    static bool IsPortrait();

    // Bind a callback to the widget on the child at path (adding one when asked); null when neither.
    engine::Button* AddButtonListener(std::string_view path, std::function<void()> callBack, bool isAutoAdd = false);
    engine::Slider* AddSliderListener(std::string_view path, std::function<void(float)> callBack,
                                      bool isAutoAdd = false);
    engine::Toggle* AddToggleListener(std::string_view path, std::function<void(bool)> callBack,
                                      bool isAutoAdd = false);

    // Sets every listed text when the language changed since the last pass.
    virtual void Localization();
    // Adds (when new) and sets one text / every text of the form's tree.
    virtual void ReLocalization(UILocalization& localization);
    virtual void ReLocalization();

    bool IsBangsHeight = true;
    float mBangsHeight = 44.0f;
    bool IsLeave = false;
    engine::Handle<engine::Canvas> m_CachedCanvas;
    engine::Handle<engine::CanvasGroup> m_CanvasGroup;
    bool IsIphoneXDevice = false;
    int OriginalDepth = 0;
    std::vector<engine::Handle<UILocalization>> textsLocalization;
    bool isFristLocalization = false;
    appfw::Language m_Language = appfw::Language::Unspecified;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    virtual void OnOrientationChanged(int /*orientation*/) {}
    // Canvas, canvas group, stretch and notch band; once per instance.
    virtual void InitForm();
    virtual void OpeniPhoneX(engine::RectTransform& rectTransform);
    virtual void SetiPhoneXBg(engine::RectTransform& rectTransform);
    virtual void OnEventHandle(const void* sender, appfw::GameEventArgs& e);

private:
    void HandleChannel(const void* sender, appfw::GameEventArgs& e) { OnEventHandle(sender, e); }

    // The UI-wide channel while open; ends on close and also when the form's object is destroyed open.
    NotificationSubscription channel_;
};

}  // namespace QV
