// Start-up wiring across the framework's core, form toolkit and platform facade.
#include "framework/platform/FrameworkStartup.h"

#include "framework/core/AwaitableExtension.h"
#include "framework/core/CoreServices.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVLogHelper.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UGuiFormBase.h"
#include "framework/ui/UIUtils.h"

namespace QV {

void StartFrameworkServices() {
    InstallCoreServices();
    QVLogHelper::LogMessageReceived();
    if (appfw::EventComponent* events = GameEntryBase::Event()) {
        AwaitableExtension::SubscribeHandlers(*events);
    } else {
        QVDebug::Error("StartFrameworkServices: no event component; awaited loads subscribe when first used.");
    }
    // Read at each form set-up, so a facade registered later answers too.
    UGuiFormBase::SetNotchQuery([] {
        PlatformComponentBase* platform = GameEntryBase::Platform();
        return platform != nullptr && platform->IsIphoneX();
    });
    UIUtils::RegisterRegistryHooks();
    // The entry component hooks atlas requests when enabled; it may have been enabled before this call.
    UIUtils::HookAtlasRequests();
}

}  // namespace QV
