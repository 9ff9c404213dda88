// Events of the UI component: a form opened, failed to open, or closed.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <any>
#include <string>
#include <string_view>

namespace appfw {

class UIForm;  // owned by the UI component; the args only point at it during delivery

// A form finished loading and is open; its serial id is the form's own.
class OpenUIFormSuccessEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.OpenUIFormSuccessEventArgs");
    static OpenUIFormSuccessEventArgs* Create(UIForm* uiForm, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    UIForm* uiForm = nullptr;
    std::any userData;
};

// A form could not be opened.
class OpenUIFormFailureEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.OpenUIFormFailureEventArgs");
    static OpenUIFormFailureEventArgs* Create(int serialId, std::string_view uiFormAssetName,
                                              std::string_view uiGroupName, bool pauseCoveredUIForm,
                                              std::string_view errorMessage, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string uiFormAssetName;
    std::string uiGroupName;
    bool pauseCoveredUIForm = false;
    std::string errorMessage;
    std::any userData;
};

// A form was closed and recycled.
class CloseUIFormCompleteEventArgs final : public GameEventArgs {
  public:
    static constexpr int EventId = EventIdOf("appfw.CloseUIFormCompleteEventArgs");
    static CloseUIFormCompleteEventArgs* Create(int serialId, std::string_view uiFormAssetName,
                                                std::string_view uiGroupName, std::any userData);
    int Id() const override { return EventId; }
    void Clear() override;

    int serialId = 0;
    std::string uiFormAssetName;
    std::string uiGroupName;
    std::any userData;
};

}  // namespace appfw
