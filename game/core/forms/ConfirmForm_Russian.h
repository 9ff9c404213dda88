// The start-up's question dialog: a message with a confirm button and, for two-button dialogs, a cancel
// button. Each copy answers once and then destroys itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace QV::Main {

class ConfirmForm_Russian : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ConfirmForm_Russian)
public:
    // Child paths of the template.
    static constexpr std::string_view kMessagePath = "Panel/MessageText";
    static constexpr std::string_view kConfirmPath = "Panel/BtnConfirm";
    static constexpr std::string_view kConfirmTextPath = "Panel/BtnConfirm/Text";
    static constexpr std::string_view kCancelPath = "Panel/BtnCancel";
    static constexpr std::string_view kCancelTextPath = "Panel/BtnCancel/Text";
    // Above the loading layer (31000).
    static constexpr int kSortingOrder = 32000;

    void Awake() override;

    void SetText(std::string_view message, std::string_view confirmText, std::string_view cancelText);
    void InitForm(std::function<void(bool)> action) { InitForm(false, std::move(action)); }
    void InitForm(bool isSingle, std::function<void(bool)> action);
    void OnClick(bool isConfirm);

    std::string Message() const;
    bool HasCancelButton() const;
    bool Answered() const { return answered_; }

    engine::Handle<engine::Text> MessageText;
    engine::Handle<engine::Text> ConfirmText;
    engine::Handle<engine::Text> CancelText;

private:
    std::function<void(bool)> m_OnClick;
    bool answered_ = false;
};

}  // namespace QV::Main
