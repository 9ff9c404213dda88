// Shell helpers.
#include "game/shell/ShellOpen.h"

#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UILocalization.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/platform/PlatformComponent.h"

namespace QV::Main::Shell {

// Puts UI, preferences, localization, analytics and advertisements behind free functions that
// fetch the component they need on each call and keep no state. Where a helper finds its component
// missing, it returns false, falls back to a given text or does nothing, so screens need no checks
// of their own. Opening a form first asks Available for its info and prefab, then passes the
// payload to the UI component. A true result means that component accepted the request.
bool Open(UIFormId id, std::any userData) {
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr) return false;
    // Missing form info or a missing resource component fails this test too, so the warning can
    // appear for those as well as for an absent prefab.
    if (!Available(id)) {
        engine::Log::Warning("Shell: form " + std::to_string(static_cast<int>(id)) +
                             " is not in this build yet");
        return false;
    }
    return UIExtension::OpenUIForm(*ui, static_cast<int>(id), std::move(userData)).has_value();
}

void CloseById(UIFormId id) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, static_cast<int>(id));
}

bool Available(UIFormId id) {
    const QVUIFormInfo* info = UIExtension::GetUIFormInfo(static_cast<int>(id));
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (info == nullptr || resources == nullptr) return false;
    // Any answer other than NotExist counts as available.
    return resources->HasAsset(info->AssetPath()) != appfw::HasAssetResult::NotExist;
}

// A key never written reads as 0, so callers cannot tell it from a stored 0.
int PrefInt(std::string_view key) {
    return Prefs().GetInt(key, 0);
}

void SetPrefInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    // Saved on every call, so a run of several values costs one save each.
    Prefs().Save();
}

std::string Localized(std::string_view key) {
    const appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    return localization != nullptr ? localization->GetString(key) : std::string(key);
}

std::string LocalizedOr(std::string_view key, std::string_view fallback) {
    const appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    // The presence of the key decides, not the text GetString returns, so the fallback also serves
    // when there is no localization component.
    if (localization == nullptr || !localization->HasRawString(key)) return std::string(fallback);
    return localization->GetString(key);
}

// Only a key found in the dictionary is attached to the text. The fallback is set as plain text,
// so this branch gives the label no key to follow on a language switch.
void KeyTextOr(engine::Text* text, const std::string& key, std::string_view fallback) {
    if (text == nullptr) return;
    const appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (localization != nullptr && localization->HasRawString(key)) {
        UILocalization::KeyText(text, key);
    } else {
        text->SetText(std::string(fallback));
    }
}

void SendGameEvent(std::string_view eventName) {
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::SendGameEvent(*analytics, eventName);
}

void FunnelStep(std::string_view viewName) {
    if (AnalyticsBase* analytics = GameEntry::Analytics()) AnalyticsExtension::OneStepNew(*analytics, viewName);
}

void DimensionName(std::string_view eventName, std::string_view name) {
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::DimensionNameNew(*analytics, eventName, name);
}

void ShowAdvert(AdsType type, std::string_view placeId) {
    // The empty last argument is the answer callback: the caller learns nothing of the outcome.
    // ShowRewardVideo is the variant that reports back.
    if (PlatformComponent* platform = GameEntry::Platform()) platform->ShowADs(type, placeId, {});
}

void CloseAdvert(AdsType type, std::string_view placeId) {
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) platform->CloseConfigAd(type, placeId);
}

bool OfflineWithNotice() {
    return GameEntry::CheckOfflinePopup(true);
}

void ShowAdNotReady() {
    Open(UIFormId::MsgDialog, Localized("SHOP.ADLOADING"));
}

bool RewardVideoOnScreen() {
    const PlatformComponent* platform = GameEntry::Platform();
    return platform != nullptr && platform->IsShowingAd();
}

void ShowRewardVideo(AdAnswer answer) {
    PlatformComponent* platform = GameEntry::Platform();
    if (platform == nullptr) {
        // Here the answer runs before the function returns, so callers must have their state ready
        // before asking. An empty answer is allowed and is skipped.
        if (answer) answer(CallBackStatus::CALL_FALIED);
        return;
    }
    platform->ShowADs(AdsType::AT_RewardVideo, "sp_001",
                      [answer = std::move(answer)](const QVModelBase* result) {
                          // The pointer cast gives null for a null result or for another record
                          // type, and both are reported as CALL_FALIED, so a reward is not granted
                          // on an unknown answer.
                          const auto* ad = dynamic_cast<const QVAdData*>(result);
                          if (answer) answer(ad != nullptr ? ad->mStatus : CallBackStatus::CALL_FALIED);
                      });
}

}  // namespace QV::Main::Shell
