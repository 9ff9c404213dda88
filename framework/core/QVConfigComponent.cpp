// Configuration lookups and the staged dictionary load.
#include "framework/core/QVConfigComponent.h"

#include <memory>

#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadDictionaryEventArgs.h"
#include "appfw/localization/JsonLocalizationHelper.h"
#include "appfw/localization/LocalizationComponent.h"
#include "engine/io/DeviceInfo.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/LanguageFallback.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"

namespace QV {
namespace {

// Answers typed lookups in two configuration dictionaries and loads the text dictionary of the
// localization component. A lookup finds its entry by key and falls back to an empty value, with
// or without a logged error depending on the type asked for. A load subscribes to the result
// events, wraps the installed parser in a staging helper and starts the read with this component
// as user data. That user data lets both the helper and the event handlers recognise the
// component's own loads. Success announces the new language, while failure may switch to English
// and try again.
constexpr int kUiChannel = 90000;

// For keys that may be left out: a missing one gives null without a log. The bool, string and
// object lookups use it.
const QVGroup* Optional(const QVGroupDictionary& group, std::string_view key) {
    return group.Find(key);
}

// For keys that are expected to exist. It still returns null after logging, so the callers must
// test the entry before reading it. The group name only serves the message, to tell the two
// dictionaries apart.
const QVGroup* Required(const QVGroupDictionary& group, std::string_view key, std::string_view groupName) {
    const QVGroup* entry = group.Find(key);
    if (entry == nullptr) {
        QVDebug::Error("QVConfigComponent: the " + std::string(groupName) + " key '" + std::string(key) +
                       "' is not present.");
    }
    return entry;
}

// Parses a dictionary into a scratch component first and replaces the strings only when it parsed whole, so
// a broken dictionary leaves the old strings in place. It wraps the helper that was installed (the parser and
// device language of the start-up), so loading a dictionary never changes them; reads for other callers go to
// that helper unchanged.
class StagedDictionaryHelper final : public appfw::LocalizationHelper {
public:
    // A null inner helper is replaced by the JSON one, so the forwarding calls below can use
    // inner_ without a test.
    explicit StagedDictionaryHelper(std::unique_ptr<appfw::LocalizationHelper> inner)
        : inner_(inner ? std::move(inner) : std::make_unique<appfw::JsonLocalizationHelper>()) {}

    appfw::Language SystemLanguage() const override { return inner_->SystemLanguage(); }
    bool ParseData(appfw::LocalizationComponent& localization, std::string_view text,
                   const std::any& userData) override {
        // The lambda leaves the target open, which lets Staged run the same parse first on the
        // scratch component and then on the real one.
        return Staged(localization, userData, [&](appfw::LocalizationComponent& target) {
            return inner_->ParseData(target, text, userData);
        });
    }
    bool ParseData(appfw::LocalizationComponent& localization, const std::uint8_t* bytes, std::size_t length,
                   const std::any& userData) override {
        return Staged(localization, userData, [&](appfw::LocalizationComponent& target) {
            return inner_->ParseData(target, bytes, length, userData);
        });
    }

private:
    template <class Parse>
    static bool Staged(appfw::LocalizationComponent& localization, const std::any& userData, Parse parse) {
        // The pointer form of any_cast gives null when the user data holds another type.
        // LoadDictionary passes a QVConfigComponent pointer, so only such loads are staged and the
        // others are parsed straight into the target.
        if (std::any_cast<QVConfigComponent*>(&userData) == nullptr) return parse(localization);
        appfw::LocalizationComponent scratch;
        // Both passes must see the same language, or a parser that chooses strings by language
        // could accept the text here and treat it differently in the second pass.
        scratch.SetLanguage(localization.GetLanguage());
        // Leaves before the real component is touched, so the current strings stay.
        if (!parse(scratch)) return false;
        // Clearing first keeps keys that the new dictionary lacks from lingering with their old
        // text. The text is then parsed a second time, because the scratch strings are not moved
        // over.
        localization.RemoveAllRawStrings();
        return parse(localization);
    }

    std::unique_ptr<appfw::LocalizationHelper> inner_;
};

}  // namespace

bool QVConfigComponent::CustomBool(std::string_view key) const {
    const QVGroup* entry = Optional(mCustomDic, key);
    // A missing key reads as false, the same as an entry set to false.
    return entry != nullptr && entry->Bool();
}
std::string QVConfigComponent::CustomStr(std::string_view key) const {
    const QVGroup* entry = Optional(mCustomDic, key);
    return entry != nullptr ? entry->StrValue() : std::string();
}
engine::GameObject* QVConfigComponent::CustomObject(std::string_view key) const {
    const QVGroup* entry = Optional(mCustomDic, key);
    return entry != nullptr ? entry->GamObject() : nullptr;
}
engine::Vector3 QVConfigComponent::CustomVec3(std::string_view key) const {
    // A missing key gives the zero vector and a logged error. The sprite, font, int and float
    // lookups work the same way with null or zero.
    const QVGroup* entry = Required(mCustomDic, key, "custom");
    return entry != nullptr ? entry->Vector3() : engine::Vector3{};
}
const engine::Sprite* QVConfigComponent::CustomSprite(std::string_view key) const {
    const QVGroup* entry = Required(mCustomDic, key, "custom");
    return entry != nullptr ? entry->Sprite() : nullptr;
}
const engine::Font* QVConfigComponent::CustomFont(std::string_view key) const {
    const QVGroup* entry = Required(mCustomDic, key, "custom");
    return entry != nullptr ? entry->Font() : nullptr;
}
int QVConfigComponent::CustomInt(std::string_view key) const {
    const QVGroup* entry = Required(mCustomDic, key, "custom");
    return entry != nullptr ? entry->Int() : 0;
}
float QVConfigComponent::CustomFloat(std::string_view key) const {
    const QVGroup* entry = Required(mCustomDic, key, "custom");
    return entry != nullptr ? entry->Float() : 0.0f;
}

// The ad config lookups mirror the custom ones on their own dictionary: bool, string and object
// are quiet about a missing key, the rest log it.
bool QVConfigComponent::AdConfigBool(std::string_view key) const {
    const QVGroup* entry = Optional(mAdConfigDic, key);
    return entry != nullptr && entry->Bool();
}
std::string QVConfigComponent::AdConfigStr(std::string_view key) const {
    const QVGroup* entry = Optional(mAdConfigDic, key);
    return entry != nullptr ? entry->StrValue() : std::string();
}
engine::GameObject* QVConfigComponent::AdConfigObject(std::string_view key) const {
    const QVGroup* entry = Optional(mAdConfigDic, key);
    return entry != nullptr ? entry->GamObject() : nullptr;
}
engine::Vector3 QVConfigComponent::AdConfigVec3(std::string_view key) const {
    const QVGroup* entry = Required(mAdConfigDic, key, "ad config");
    return entry != nullptr ? entry->Vector3() : engine::Vector3{};
}
const engine::Sprite* QVConfigComponent::AdConfigSprite(std::string_view key) const {
    const QVGroup* entry = Required(mAdConfigDic, key, "ad config");
    return entry != nullptr ? entry->Sprite() : nullptr;
}
const engine::Font* QVConfigComponent::AdConfigFont(std::string_view key) const {
    const QVGroup* entry = Required(mAdConfigDic, key, "ad config");
    return entry != nullptr ? entry->Font() : nullptr;
}
int QVConfigComponent::AdConfigInt(std::string_view key) const {
    const QVGroup* entry = Required(mAdConfigDic, key, "ad config");
    return entry != nullptr ? entry->Int() : 0;
}
float QVConfigComponent::AdConfigFloat(std::string_view key) const {
    const QVGroup* entry = Required(mAdConfigDic, key, "ad config");
    return entry != nullptr ? entry->Float() : 0.0f;
}

bool QVConfigComponent::IsShowNetLog() const {
    IPlatformLink* platform = GameEntryBase::PlatformLink();
    // Stays false until both the configuration component and the platform facade are registered,
    // so early callers get an answer instead of a null access.
    if (GameEntryBase::QVConfig() == nullptr || platform == nullptr) return false;
    // A debug platform always shows the log; otherwise the custom key decides, and leaving it out
    // means no.
    return platform->IsDebug() || CustomBool("ShowNetLog");
}

std::string QVConfigComponent::DeviceUniqueIdentifier() const {
    return engine::DeviceInfo::UniqueIdentifier();
}

void QVConfigComponent::SetDeviceUniqueIdentifier(std::string_view value) {
    DebugDeviceUniqueID =
        DebugDeviceUniqueID.empty() ? std::string("DebugDeviceUniqueID") : std::string(value);
}

void QVConfigComponent::LoadDictionary(std::string_view dictionaryName) {
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    appfw::EventComponent* events = GameEntryBase::Event();
    // Returns before any state changes, so a call made too early leaves no subscription and no
    // loading flag behind.
    if (localization == nullptr || events == nullptr) {
        QVDebug::Error("LoadDictionary needs the localization and event components.");
        return;
    }
    // A subscription that is still active is kept, so a repeated call does not make the handler
    // run twice for one event.
    if (!dictionarySuccess_.Active()) {
        dictionarySuccess_.Subscribe(
            appfw::LoadDictionarySuccessEventArgs::EventId,
            appfw::EventHandler::Member<&QVConfigComponent::OnLoadDictionarySuccess>(this));
    }
    if (!dictionaryFailure_.Active()) {
        dictionaryFailure_.Subscribe(
            appfw::LoadDictionaryFailureEventArgs::EventId,
            appfw::EventHandler::Member<&QVConfigComponent::OnLoadDictionaryFailure>(this));
    }
    loadingDictionary_ = true;
    dictionaryName_ = std::string(dictionaryName);
    const std::string assetName = AssetUtility::GetDictionaryAsset(dictionaryName, QVLoadType::Json);
    QVDebug::Log(assetName, QVDebug::Amber);
    // Wraps the helper only once. Without the test each further load would put another staging
    // layer around the last and multiply the parsing. TakeHelper hands over the installed helper,
    // which the wrapper then owns.
    if (dynamic_cast<StagedDictionaryHelper*>(localization->Helper()) == nullptr) {
        localization->SetHelper(std::make_unique<StagedDictionaryHelper>(localization->TakeHelper()));
    }
    // Comes last because the handlers and the staging helper must be in place before the read can
    // finish. The this pointer becomes the user data that the helper and both handlers look for.
    localization->ReadData(assetName, this);
}

void QVConfigComponent::OnLoadDictionarySuccess(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::LoadDictionarySuccessEventArgs*>(&e);
    if (args == nullptr) return;
    const auto* owner = std::any_cast<QVConfigComponent*>(&args->userData);
    // Other callers' loads raise the same event, so one with foreign user data, or from another
    // instance, is ignored and the subscriptions stay active.
    if (owner == nullptr || *owner != this) return;
    const std::string assetName = args->dictionaryAssetName;
    QVNotification::Push(this, kUiChannel, "Language");
    UnsubscribeDictionaryHandlers();
    QVDebug::Info("Load dictionary '" + assetName + "' OK.", QVDebug::Green);
}

void QVConfigComponent::OnLoadDictionaryFailure(const void*, appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<appfw::LoadDictionaryFailureEventArgs*>(&e);
    if (args == nullptr) return;
    const auto* owner = std::any_cast<QVConfigComponent*>(&args->userData);
    if (owner == nullptr || *owner != this) return;
    const std::string assetName = args->dictionaryAssetName;
    const std::string message = args->errorMessage;
    // Must come before the retry: LoadDictionary subscribes only when nothing is active, and
    // releasing afterwards would drop the retry's own subscriptions and clear its loading flag.
    UnsubscribeDictionaryHandlers();
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    // When the fallback accepts, the retry takes over and this failure is not logged as an error
    // here. Otherwise, or without a localization component, the load ends with the error below.
    if (localization != nullptr && FallBackToEnglish(*localization, assetName, message)) {
        LoadDictionary(dictionaryName_);
        return;
    }
    QVDebug::Error("Can not load dictionary '" + assetName + "' from '" + assetName +
                   "' with error message '" + message + "'.");
}

// Ends a load for either outcome: the flag and both subscriptions go together, and the next
// LoadDictionary subscribes afresh.
void QVConfigComponent::UnsubscribeDictionaryHandlers() {
    loadingDictionary_ = false;
    dictionarySuccess_.Reset();
    dictionaryFailure_.Reset();
}

}  // namespace QV
