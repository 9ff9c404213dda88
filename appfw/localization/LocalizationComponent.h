// Key-to-text strings of the current language, filled from dictionaries read asynchronously or parsed at once.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include "appfw/datatable/AssetLoader.h"
#include "appfw/localization/Language.h"
#include "appfw/localization/LocalizationHelper.h"

#include <any>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace appfw {

class LocalizationComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(LocalizationComponent)
public:
    int FrameworkUpdateOrder() const override { return FrameworkOrder::Localization; }
    void FrameworkUpdate(float elapse, float realElapse) override { Update(elapse, realElapse); }
    using engine::Behaviour::Update;
    using LoadSuccessHook = std::function<void(const std::string& assetName, const std::any& userData)>;
    using LoadFailureHook =
        std::function<void(const std::string& assetName, const std::string& error, const std::any& userData)>;

    // Assets are read as files under assetRoot until another loader is set; the JSON form is parsed until
    // another helper is set. The language starts as the system language.
    explicit LocalizationComponent(std::filesystem::path assetRoot = {});

    void SetAssetLoader(AssetLoader loader) { loader_ = std::move(loader); }
    void SetHelper(std::unique_ptr<LocalizationHelper> helper) { helper_ = std::move(helper); }
    LocalizationHelper* Helper() const { return helper_.get(); }
    // Hands the installed helper over (to wrap it); the component has none until one is set.
    std::unique_ptr<LocalizationHelper> TakeHelper() { return std::move(helper_); }
    void SetLoadSuccessHook(LoadSuccessHook hook) { onSuccess_ = std::move(hook); }
    void SetLoadFailureHook(LoadFailureHook hook) { onFailure_ = std::move(hook); }

    Language GetLanguage() const { return language_; }
    // Unspecified and values outside the enumeration are refused (logged); the strings are not touched.
    void SetLanguage(Language language);
    // The helper's device language unless one was set here.
    Language SystemLanguage() const;
    void SetSystemLanguage(Language language) { systemLanguage_ = language; }

    // Queues a read of a dictionary asset; it completes in a later Update, in request order, never here.
    // Names ending in ".bytes" go to the helper's byte parser, others to its text parser.
    void ReadData(std::string dictionaryAssetName, std::any userData = {});
    std::size_t PendingReadCount() const { return pending_.size(); }
    // Completes every read queued before this call; reads queued by the hooks wait for the next one.
    void Update(float elapse, float realElapse);

    // Parses a dictionary now through the helper.
    bool ParseData(std::string_view dictionaryString, const std::any& userData = {});
    bool ParseData(const std::uint8_t* dictionaryBytes, std::size_t length, const std::any& userData = {});

    // False for an empty key or one already present; the present value is kept.
    bool AddRawString(std::string key, std::string value);
    bool HasRawString(std::string_view key) const { return strings_.find(key) != strings_.end(); }
    void RemoveAllRawStrings() { strings_.clear(); }
    std::size_t Count() const { return strings_.size(); }

    // The text of key with "{0}".."{5}" replaced by the arguments (texts, a null text as "", chars, numbers
    // in invariant form, bools as True/False). A missing key gives "<NoKey>" + key and a warning, once per key.
    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        static_assert(sizeof...(Args) <= 6, "at most six format arguments");
        if constexpr (sizeof...(Args) == 0) {
            return Lookup(key, {});
        } else {
            const std::string texts[] = {ArgumentText(args)...};
            return Lookup(key, texts);
        }
    }

private:
    struct Request {
        std::string assetName;
        std::any userData;
    };

    template <class T>
    static std::string ArgumentText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value == nullptr ? std::string() : std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            static_assert(std::is_arithmetic_v<T>, "format arguments are texts, numbers or bools");
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        }
    }
    std::string Lookup(std::string_view key, std::span<const std::string> args) const;
    // The one place arguments are put into a text; a fuller formatter can replace it.
    static std::string FormatArguments(std::string_view format, std::span<const std::string> args);
    void Complete(const Request& request);
    void Fail(const Request& request, const std::string& error);

    std::map<std::string, std::string, std::less<>> strings_;
    mutable std::set<std::string, std::less<>> warnedMissingKeys_;
    std::unique_ptr<LocalizationHelper> helper_;
    AssetLoader loader_;
    LoadSuccessHook onSuccess_;
    LoadFailureHook onFailure_;
    std::deque<Request> pending_;
    std::optional<Language> systemLanguage_;
    Language language_ = Language::English;
};

}  // namespace appfw
