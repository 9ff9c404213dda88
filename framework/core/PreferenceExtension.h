// Integer and text arrays kept as joined text in the preference store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace QV {

class PreferenceExtension {
public:
    // The preference store of saved objects and arrays: the shared one unless another is set (tests).
    static void SetStore(engine::PreferenceStore* store);
    static engine::PreferenceStore& Store();

    // Joined with "|"; an empty array stores empty text and returns false.
    static bool SetIntArray(std::string_view key, const std::vector<int>& values);
    // Empty when the key is missing or empty; an item that is not an integer is logged and skipped.
    static std::vector<int> GetIntArray(std::string_view key);
    // The stored array, or defaultSize copies of the default value when the key is missing.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
    // The stored array, or the first defaultSize items of the defaults (zeros past their end).
    static std::vector<int> GetIntArrayDefaultInts(std::string_view key, const std::vector<int>& defaults,
                                                   int defaultSize);

    // Joined with the separator; an empty array stores nothing and returns false.
    static bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& values);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
        return SetStringArray(key, '\n', values);
    }
    static std::vector<std::string> GetStringArray(std::string_view key, char separator = '\n');
    // Missing key: defaultSize copies of the default text; a present empty text: an empty array.
    static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                   std::string_view defaultText, int defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultText,
                                                   int defaultSize) {
        return GetStringArray(key, '\n', defaultText, defaultSize);
    }
};

}  // namespace QV
