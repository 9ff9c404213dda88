// Launch and splash.
#include "game/core/procedure/ProcedureLaunch.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "appfw/base/BaseComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/DeviceInfo.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/GeneralExtension.h"
#include "framework/core/QVDateTime.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVTimeUtils.h"
#include "game/core/entry/BuiltinDataComponent.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/entry/SoundSettings.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/procedure/ProcedureCheckVersion.h"
#include "game/core/procedure/ProcedurePreload.h"

namespace QV::Main {
namespace {

// Sets up the game at start and picks the next procedure. Entering the launch runs the whole setup
// in one pass; its first update goes to the splash, whose first update goes on to preload in
// editor mode and to the version check otherwise. The language has to be settled before the
// resource variant, which is derived from it. Play flags and counters are gathered in one
// LaunchState, kept here for LastState() and handed to the game services at the end. A missing
// component or store skips its part and leaves the defaults.
LaunchState g_lastState;

bool EditorMode() {
    const appfw::BaseComponent* base = GameEntryBase::Base();
    return base != nullptr && base->EditorResourceMode();
}

}  // namespace

const LaunchState& ProcedureLaunch::LastState() {
    return g_lastState;
}

appfw::Language ProcedureLaunch::LanguageOfCulture(std::string_view cultureName) {
    using appfw::Language;
    std::string upper(cultureName);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (upper.empty()) return Language::English;
    static constexpr std::pair<std::string_view, Language> kCodes[] = {
        {"US", Language::English},
        {"CN", Language::ChineseSimplified},
        {"HK", Language::ChineseTraditional},
        {"BR", Language::PortugueseBrazil},
        {"ID", Language::Indonesian},
        {"JP", Language::Japanese},
        {"KR", Language::Korean},
        {"VN", Language::Vietnamese},
        {"RU", Language::Russian},
        {"NG", Language::Hausa},
        {"PK", Language::Urdu},
        {"PH", Language::Filipino},
        {"KE", Language::Kiswahili},
        {"BD", Language::Bengali},
        {"IQ", Language::Arabic},
        {"CIV", Language::French},
        {"VE", Language::Spanish},
        {"EG", Language::Arabic},
    };
    // The search covers the whole name, language part included: "ru-KZ" becomes "RU-KZ" and
    // matches "RU". If a name contains several codes, table order decides, so moving or adding an
    // entry can change the result for other names.
    for (const auto& [code, language] : kCodes) {
        if (upper.find(code) != std::string::npos) return language;
    }
    return Language::English;
}

std::string ProcedureLaunch::CultureName() {
    return engine::DeviceInfo::CurrentCultureName();
}

// Languages without a case of their own, Japanese as well as Simplified Chinese, share the default
// "zh-cn", so a new variant needs its own case here.
std::string_view ProcedureLaunch::VariantOf(appfw::Language language) {
    switch (language) {
        case appfw::Language::English:
            return "en-us";
        case appfw::Language::ChineseTraditional:
            return "zh-tw";
        case appfw::Language::Korean:
            return "ko-kr";
        default:
            return "zh-cn";
    }
}

void ProcedureLaunch::OnEnter(ProcedureOwner& /*fsm*/) {
    // Integer JSON values fill floating-point fields: the JSON reader does so by itself.
    if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitBuildInfo();
    // Has to come before InitCurrentVariant, which reads the language back from the localization
    // component.
    InitLanguageSettings();
    InitCurrentVariant();
    engine::Log::Info("Init quality settings complete.");
    InitSoundSettings();
    if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitDefaultDictionary();

    // Filled step by step as a local value, so LastState() keeps the previous content until the
    // setup is complete.
    LaunchState state;
    InitFirstPlay(state);
    if (QVDictionaryData* store = QVDictionaryData::Instance()) {
        state.playGameNumOneDay = store->GetInt("play.playGameNumOneDay", 0);
        state.showRewardAdsOneDay = store->GetInt("play.showRewardAdsOneDay", 0);
        state.showInsertAdsOneDay = store->GetInt("play.showInsertAdsOneDay", 0);
    }
    InitSecondDay(state);
    QVDebug::Log("游戏帧率: 60");
    if (engine::Application* app = engine::Application::Current()) app->SetTargetFrameRate(60);
    if (QVDictionaryData* store = QVDictionaryData::Instance())
        state.ActiveVibrate = store->GetBool("VibrateSwitch", true);
    QVDebug::Log(std::string("游戏震动是否开启: ") + (state.ActiveVibrate ? "True" : "False"));
    if (PlatformComponent* platform = GameEntry::Platform()) platform->InitSdk(0);
    if (const appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        if (setting->HasSetting("ABTestData")) state.abTestData = setting->GetString("ABTestData");
    }
    // Stored before it is applied, so code reached from ApplyLaunchState already sees this launch
    // through LastState().
    g_lastState = state;
    GameServices::ApplyLaunchState(state);
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& fsm, float /*elapse*/, float /*realElapse*/) {
    ChangeState<ProcedureSplash>(fsm);
}

// A saved language wins over the device culture. The culture is consulted only when nothing is
// saved or the saved number names no language, so a later change of the device language does not
// alter a choice already stored.
void ProcedureLaunch::InitLanguageSettings() {
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    appfw::SettingComponent* setting = GameEntryBase::Setting();
    if (localization == nullptr || setting == nullptr) return;
    // No editor language exists here: the editor mode reads the setting like a package build.
    std::optional<appfw::Language> language;
    if (setting->HasSetting("Setting.LanguageNew")) {
        const int stored = setting->GetInt("Setting.LanguageNew", 14);
        language = appfw::LanguageFromValue(stored);
        if (!language) {
            engine::Log::Warning("Setting.LanguageNew holds " + std::to_string(stored) +
                                 ", which is no language; the device language is used.");
        }
    }
    if (!language) {
        std::string culture = CultureName();
        std::string upper = culture;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        engine::Log::Info("languageString = " + upper);
        language = LanguageOfCulture(culture);
    }
    localization->SetLanguage(*language);
    // Written back in both cases, which also replaces an invalid saved number, so the next launch
    // finds a usable one.
    setting->SetInt("Setting.LanguageNew", static_cast<int>(*language));
    setting->Save();
    engine::Log::Info("Init language settings complete, current language is '" +
                      std::string(appfw::LanguageName(*language)) + "'.");
}

void ProcedureLaunch::InitCurrentVariant() {
    // Editor mode sets no variant at all.
    if (EditorMode()) return;
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    const appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (resources == nullptr || localization == nullptr) return;
    resources->SetCurrentVariant(std::string(VariantOf(localization->GetLanguage())));
    engine::Log::Info("Init current variant complete.");
}

void ProcedureLaunch::InitSoundSettings() {
    // The player's saved mute and volume stand; nothing is written here.
    SoundSettings::ApplySaved();
    engine::Log::Info("Init sound settings complete.");
}

// The stored number goes from 0 (nothing saved) to 1 on the first launch, then to 2 on the second,
// and stays 2. Only the launch that writes 1 counts as the first play. Without a store the flag
// keeps its default.
void ProcedureLaunch::InitFirstPlay(LaunchState& state) {
    QVDictionaryData* store = QVDictionaryData::Instance();
    if (store == nullptr) return;
    int value = store->GetInt("IsFirstPlay", 0);
    value = value == 0 ? 1 : 2;
    store->SetValue("IsFirstPlay", value);
    state.IsFirstPlay = value != 2;
    QVDebug::Log(std::string("是否是第一次游玩 ") + (state.IsFirstPlay ? "True" : "False"));
}

// Sets the second-day flag at most once per store, since the record it writes ends later calls
// early. A missing or unreadable offline time leaves both flag and record alone, so a later launch
// can still qualify.
void ProcedureLaunch::InitSecondDay(LaunchState& state) {
    QVDictionaryData* store = QVDictionaryData::Instance();
    if (store == nullptr || store->GetBool("play.haveRecordSecondLogin", false)) return;
    const std::string text = GeneralExtension::GetDateTimeStr(*store, "play.offlineTime");
    if (text.empty()) return;
    const std::optional<QVDateTime> then = QVDateTime::ParseLenient(text);
    if (!then) {
        engine::Log::Warning("play.offlineTime is not a date; the second-day flag stays off.");
        return;
    }
    // Unix milliseconds are scaled to ticks and moved by the epoch offset so that they can be
    // subtracted from the parsed date.
    const std::int64_t now =
        QVDateTime::UnixEpochTicks + QVTimeUtils::CurrentTimeMillis() * QVDateTime::TicksPerMillisecond;
    // Counts full 24-hour spans, not calendar days, and drops the rest: 20 hours give 0, 30 hours
    // give 1 and set the flag, 50 hours give 2 and do not. An offline time in the future gives 0
    // or less, which does not count either.
    const std::int64_t days = (now - then->ticks) / QVDateTime::TicksPerDay;
    state.IsSecondDay = days == 1;
    if (state.IsSecondDay) store->SetValue("play.haveRecordSecondLogin", true);
}

// Editor mode skips the version check and with it the network steps.
void ProcedureSplash::OnUpdate(ProcedureOwner& fsm, float /*elapse*/, float /*realElapse*/) {
    if (EditorMode()) {
        ChangeState<ProcedurePreload>(fsm);
    } else {
        ChangeState<ProcedureCheckVersion>(fsm);
    }
}

}  // namespace QV::Main
