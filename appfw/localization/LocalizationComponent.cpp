// String store, missing-key marking and the frame-polled completion of dictionary reads.
#include "appfw/localization/LocalizationComponent.h"

#include "appfw/localization/JsonLocalizationHelper.h"
#include "engine/core/Log.h"
#include "engine/render/FontCache.h"

#include "appfw/base/GameFramework.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadDictionaryEventArgs.h"

namespace appfw {
namespace {

// Dictionary reads are queued by ReadData and finished by Update, which loads each asset, passes
// it to the helper and reports the outcome through a hook or, without one, an event. The helper
// calls back into AddRawString, so parsing fills the same store that Lookup reads. ParseData goes
// to the helper directly and reports only by its result. Changing the language does not reload
// anything: strings stay until they are removed, and keys already present are refused when another
// dictionary is read.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// The helper has to be in place before the body runs, because SystemLanguage asks it. If it
// reports Unspecified, the English default of the field stays.
LocalizationComponent::LocalizationComponent(std::filesystem::path assetRoot)
    : helper_(std::make_unique<JsonLocalizationHelper>()), loader_(MakeFolderAssetLoader(std::move(assetRoot))) {
    const Language system = SystemLanguage();
    if (system != Language::Unspecified) language_ = system;
}

// A refused value leaves both the current language and the font script as they were.
void LocalizationComponent::SetLanguage(Language language) {
    const int value = static_cast<int>(language);
    if (language == Language::Unspecified || !LanguageFromValue(value)) {
        engine::Log::Error("Language " + std::to_string(value) + " is invalid.");
        return;
    }
    language_ = language;
    // Text several languages share (Arabic script, Han characters) takes this language's face.
    using Script = engine::FontCache::Script;
    // Languages not named here take the Common script, which also undoes the choice made for an
    // earlier language.
    engine::FontCache::SetLanguageScript(language == Language::Urdu       ? Script::Urdu
                                         : language == Language::Japanese ? Script::Japanese
                                         : language == Language::Korean   ? Script::Korean
                                                                          : Script::Common);
}

// A language set by SetSystemLanguage wins over the helper's; Unspecified is the answer when
// neither exists, as after TakeHelper.
Language LocalizationComponent::SystemLanguage() const {
    if (systemLanguage_) return *systemLanguage_;
    return helper_ ? helper_->SystemLanguage() : Language::Unspecified;
}

void LocalizationComponent::ReadData(std::string dictionaryAssetName, std::any userData) {
    pending_.push_back(Request{std::move(dictionaryAssetName), std::move(userData)});
}

void LocalizationComponent::Update(float /*elapse*/, float /*realElapse*/) {
    // An empty deque still allocates its map: most frames have nothing due.
    if (pending_.empty()) return;
    std::deque<Request> due;
    // The batch is moved out first because a hook may call ReadData, and pushing onto a deque that
    // is being iterated would invalidate the iteration.
    due.swap(pending_);
    for (const Request& request : due) Complete(request);
}

// Each request ends in exactly one report, success or failure. An empty name is accepted by
// ReadData and only fails here, so the caller hears of it the same way as of a missing asset.
void LocalizationComponent::Complete(const Request& request) {
    if (request.assetName.empty()) {
        Fail(request, "Dictionary asset name is invalid.");
        return;
    }
    const std::optional<std::string> content = loader_ ? loader_(request.assetName) : std::nullopt;
    if (!content) {
        Fail(request, "Can not load dictionary asset '" + request.assetName + "'.");
        return;
    }
    // The suffix match is case-sensitive: "Main.bytes" takes the byte form, "Main.BYTES" the text
    // form.
    const bool ok = EndsWith(request.assetName, ".bytes")
                        ? ParseData(reinterpret_cast<const std::uint8_t*>(content->data()), content->size(),
                                    request.userData)
                        : ParseData(*content, request.userData);
    if (!ok) {
        // Strings the parser added before it failed are not rolled back.
        Fail(request, "Can not parse dictionary data.");
        return;
    }
    if (onSuccess_) {
        // An installed hook replaces the event; listeners on the event component then hear nothing
        // of this read.
        onSuccess_(request.assetName, request.userData);
    } else if (auto* events = GameFramework::Get<EventComponent>()) {
        events->Fire(this, LoadDictionarySuccessEventArgs::Create(request.assetName, request.userData));
    }
}

// The error is logged whether or not a hook or the event component is there to receive it.
void LocalizationComponent::Fail(const Request& request, const std::string& error) {
    engine::Log::Error("Load dictionary '" + request.assetName + "' failed: " + error);
    if (onFailure_) {
        onFailure_(request.assetName, error, request.userData);
    } else if (auto* events = GameFramework::Get<EventComponent>()) {
        events->Fire(this, LoadDictionaryFailureEventArgs::Create(request.assetName, error, request.userData));
    }
}

bool LocalizationComponent::ParseData(std::string_view dictionaryString, const std::any& userData) {
    if (!helper_) {
        engine::Log::Error("You must set localization helper first.");
        return false;
    }
    return helper_->ParseData(*this, dictionaryString, userData);
}

bool LocalizationComponent::ParseData(const std::uint8_t* dictionaryBytes, std::size_t length,
                                      const std::any& userData) {
    if (!helper_) {
        engine::Log::Error("You must set localization helper first.");
        return false;
    }
    return helper_->ParseData(*this, dictionaryBytes, length, userData);
}

// The key is tested before it is moved into the map, so the first text for a key wins.
bool LocalizationComponent::AddRawString(std::string key, std::string value) {
    if (key.empty() || HasRawString(key)) return false;
    strings_.emplace(std::move(key), std::move(value));
    return true;
}

std::string LocalizationComponent::Lookup(std::string_view key, std::span<const std::string> args) const {
    const auto it = strings_.find(key);
    if (it == strings_.end()) {
        // The set remembers keys already warned about, so a label drawn every frame logs once.
        // Removing the strings does not reset it.
        if (warnedMissingKeys_.emplace(key).second) {
            engine::Log::Warning("Localization string with key '" + std::string(key) + "' is missing.");
        }
        return "<NoKey>" + std::string(key);
    }
    return FormatArguments(it->second, args);
}

// Builds the text in one pass and does not rescan inserted arguments, so an argument containing
// "{1}" appears literally. With the single argument "x", "{0} {1}" gives "x {1}" and "{{0}}" gives
// "{x}", as braces have no escape form.
std::string LocalizationComponent::FormatArguments(std::string_view format, std::span<const std::string> args) {
    // Without arguments the text is returned untouched, placeholders included.
    if (args.empty()) return std::string(format);
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        // "{n}" with a single digit naming a passed argument; anything else stays as written.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '9' && static_cast<std::size_t>(format[i + 1] - '0') < args.size()) {
            out += args[static_cast<std::size_t>(format[i + 1] - '0')];
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

}  // namespace appfw
