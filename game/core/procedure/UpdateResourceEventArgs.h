// Start-up step events: which step runs (for the loading layer), and the login-side sibling whose LoginIn
// value the preload hands to the home form.
#pragma once

#include <any>

#include "appfw/event/GameEventArgs.h"

namespace QV::Main {

enum class UpdateResourceEventType : int {
    UpdateBuildInfo = 0,
    UpdateResourceFile = 1,
    CheckResourceFile = 2,
    UpdateResource = 3,
    LoadResource = 4,
    CloseForm = 5,
    ShowVideo = 6,
    BackLogin = 7,
    LoadResourceFinish = 8,
    CloseLoading = 9,
};

class UpdateResourceEventArgs final : public appfw::GameEventArgs {
public:
    static constexpr int EventId = appfw::EventIdOf("QV.Main.UpdateResourceEventArgs");
    static UpdateResourceEventArgs* Create(UpdateResourceEventType type, std::any userData = {});
    int Id() const override { return EventId; }
    // Drops the user data so a pooled record holds no caller's action.
    void Clear() override { UserData.reset(); }

    std::any UserData;
    UpdateResourceEventType EventType = UpdateResourceEventType::UpdateBuildInfo;
};

enum class LoginEventType : int {
    InitResourceEnd = 0,
    LoginIn = 1,
    LoginOut = 2,
    InitGameEnd = 3,
    ReLogin = 4,
    ChooseArea = 5,
    EntryGameEnd = 6,
    HideLoading = 7,
    ThirdPartyLogin = 8,
    LoginSuc = 9,
    LoginGetAllData = 10,
    Reconnected = 11,
    ChangeAccount = 12,
    ChangeAccountSuccess = 13,
    ShowHome = 14,
};

class LoginEventArgs final : public appfw::GameEventArgs {
public:
    static constexpr int EventId = appfw::EventIdOf("QV.Main.LoginEventArgs");
    static LoginEventArgs* Create(LoginEventType type, std::any userData = {});
    int Id() const override { return EventId; }
    void Clear() override { UserData.reset(); }

    std::any UserData;
    LoginEventType EventType = LoginEventType::InitResourceEnd;
};

// Fires a start-up step event through the registry's event component (queued); nothing without one.
void FireUpdateResourceEvent(const void* sender, UpdateResourceEventType type, std::any userData = {});

}  // namespace QV::Main
