// Small helpers the shell screens share: opening and closing forms by id, the shared preference store,
// localized texts, analytics events, the offline check and the rewarded advertisement.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/UIFormId.h"
#include "framework/platform/AdRecords.h"

namespace QV::Main::Shell {

// Opens the form by id through the UI component; false when there is no UI component or it refused.
bool Open(UIFormId id, std::any userData = {});
void CloseById(UIFormId id);
// Whether the form's prefab is in the package (the screens of later work are not yet).
bool Available(UIFormId id);
// The platform preference store (integers, default 0).
inline engine::PreferenceStore& Prefs() {
    return PreferenceExtension::Store();
}
int PrefInt(std::string_view key);
void SetPrefInt(std::string_view key, int value);

// The localized text of the key (the key itself without a dictionary).
std::string Localized(std::string_view key);
// The localized text, or the fallback when the dictionary lacks the key.
std::string LocalizedOr(std::string_view key, std::string_view fallback);
// Keys the text to the key, so a language switch re-localizes it; the fallback when the dictionary lacks it.
void KeyTextOr(engine::Text* text, const std::string& key, std::string_view fallback);
// A game event through the platform's analytics; nothing without one.
void SendGameEvent(std::string_view eventName);
// A funnel step, and an event naming one value ("qv_name"), the same way.
void FunnelStep(std::string_view viewName);
void DimensionName(std::string_view eventName, std::string_view name);
// Shows an advertisement without waiting for its answer (the bottom banner "ba_001" only where the current
// game's row allows banners), and closes one; nothing without a platform.
void ShowAdvert(AdsType type, std::string_view placeId);
void CloseAdvert(AdsType type, std::string_view placeId);
// True when offline; then the message dialog shows the offline notice.
bool OfflineWithNotice();
// The message dialog with the localized "SHOP.ADLOADING".
void ShowAdNotReady();

// The advertisement's answer: CALL_SUCCESS means watched to the end.
using AdAnswer = std::function<void(CallBackStatus)>;
// Asks for the rewarded advertisement "sp_001"; without a platform the answer is CALL_FALIED at once.
void ShowRewardVideo(AdAnswer answer);
// Whether a rewarded advertisement is on screen now (the platform's showing flag).
bool RewardVideoOnScreen();

}  // namespace QV::Main::Shell
