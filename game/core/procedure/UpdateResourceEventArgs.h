// Start-up step events: which step runs (for the loading layer), and the login-side sibling whose LoginIn
// value the preload hands to the home form.
#pragma once

#include <any>

#include "appfw/event/GameEventArgs.h"
// The two event kinds are the shared enums of the game vocabulary.
#include "framework/core/QVEnums.h"

namespace QV::Main {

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
