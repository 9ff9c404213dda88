// The framework's one start-up call: wires the core, form and platform services to each other.
#pragma once

namespace QV {

// Call once from the entry component when it has filled the registry (GameEntryBase: event, setting,
// configuration, platform facade, UI, resources), before the first form opens. It
// - installs the key-value store as the clock's stamp store (InstallCoreServices);
// - hooks the engine log to crash reporting and the local log file (QVLogHelper::LogMessageReceived);
// - subscribes the awaitable loads' completion handlers to the event component;
// - answers the forms' notch question from the platform facade (PlatformComponentBase::IsIphoneX);
// - installs the sprite-cache hooks (cleared on restart and quit) and routes atlas requests to the cache.
// Calling it again re-wires the same services and adds nothing twice.
void StartFrameworkServices();

}  // namespace QV
