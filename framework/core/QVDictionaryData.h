// The string key-value store of small saved values, kept whole as the setting object "QVDictionaryData".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace QV {

// One entry.
class QVDictionary {
public:
    QVDictionary() = default;
    QVDictionary(std::string key, std::string value) : mKey(std::move(key)), mValue(std::move(value)) {}
    const std::string& Key() const { return mKey; }
    void SetKey(std::string key) { mKey = std::move(key); }
    const std::string& Value() const { return mValue; }
    void SetValue(std::string value) { mValue = std::move(value); }

    std::string mKey;
    std::string mValue;
};
void to_json(nlohmann::json& json, const QVDictionary& entry);
void from_json(const nlohmann::json& json, QVDictionary& entry);

// Values are texts: integers in decimal, booleans "1"/"0", floats in the invariant form, lists joined by ",".
// A missing key read with a default keeps the default in memory, written with the next change: reads never
// write. Every change (a new key or a different value) writes the whole store and saves the setting store
// once (atomically), so a crash loses at most the change being made. A value that does not parse as
// the kind asked for is logged and reads as the default; it and every other entry stay as stored.
class QVDictionaryData {
public:
    static constexpr std::string_view SaveDataKey = "QVDictionaryData";

    // Loaded from the registry's setting store on first use; null (logged) while there is none.
    static QVDictionaryData* Instance();
    static void SetInstance(std::unique_ptr<QVDictionaryData> store);
    // Forgets the store so the next Instance() loads it again.
    static void ResetInstance();

    std::string GetValue(std::string_view key, std::string_view defaultValue);
    int GetInt(std::string_view key, int defaultValue);
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    float GetFloat(std::string_view key, float defaultValue);
    bool GetBool(std::string_view key, bool defaultValue);

    void SetValue(std::string_view key, std::string_view value);
    void SetValue(std::string_view key, const char* value) { SetValue(key, std::string_view(value)); }
    // With add, stores value plus the current integer (a missing key counts as 0).
    void SetValue(std::string_view key, int value, bool add = false);
    void SetValue(std::string_view key, float value);
    void SetValue(std::string_view key, std::int64_t value);
    void SetValue(std::string_view key, bool value);
    void SetList(std::string_view key, const std::vector<std::string>& items);

    // The entry or null; creates nothing.
    const QVDictionary* GetDictionary(std::string_view key) const;
    // False (logged) when the key is present.
    bool AddData(QVDictionary entry, bool save);
    void CleanAllData();
    void SaveData() const;
    // Rebuilds the index from the list.
    void IntDictionaryData();

    // Entries in the order they were first created: the persisted content.
    std::vector<QVDictionary> mList;

private:
    std::map<std::string, std::size_t, std::less<>> mDictionary;
};
void to_json(nlohmann::json& json, const QVDictionaryData& store);
void from_json(const nlohmann::json& json, QVDictionaryData& store);

}  // namespace QV
