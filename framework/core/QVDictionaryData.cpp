// Key-value store over the setting store: reads that create defaults, typed text forms, one whole-store save
// per change.
#include "framework/core/QVDictionaryData.h"

#include "appfw/setting/SettingComponent.h"
#include "engine/core/Invariant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/SettingObjectStore.h"

namespace QV {
namespace {

// Keeps text entries in a list, with an index from key to list position beside it, and saves the
// whole list when a value changes. Instance loads the one shared store on first use and keeps it
// in the static held here. Typed reads and writes convert to text and meet in the text forms of
// GetValue and SetValue. AddData, CleanAllData and IntDictionaryData keep list and index in step,
// which the lookups rely on.
std::unique_ptr<QVDictionaryData>& Stored() {
    static std::unique_ptr<QVDictionaryData> store;
    return store;
}

void ReportUnreadable(std::string_view key, std::string_view text, std::string_view kind) {
    QVDebug::Error("QVDictionaryData: '" + std::string(key) + "' holds '" + std::string(text) + "', not " +
                   std::string(kind) + "; using the default.");
}

}  // namespace

void to_json(nlohmann::json& json, const QVDictionary& entry) {
    json = nlohmann::json{{"mKey", entry.mKey}, {"mValue", entry.mValue}};
}

void from_json(const nlohmann::json& json, QVDictionary& entry) {
    // A missing field reads as empty text; a field of another type makes the JSON library throw.
    entry.mKey = json.value("mKey", std::string());
    entry.mValue = json.value("mValue", std::string());
}

void to_json(nlohmann::json& json, const QVDictionaryData& store) {
    json = nlohmann::json{{"mList", store.mList}};
}

void from_json(const nlohmann::json& json, QVDictionaryData& store) {
    store.mList = json.value("mList", std::vector<QVDictionary>());
    // The index is not part of the JSON, so it has to be rebuilt once the list is replaced.
    store.IntDictionaryData();
}

QVDictionaryData* QVDictionaryData::Instance() {
    std::unique_ptr<QVDictionaryData>& store = Stored();
    if (store == nullptr) {
        if (GameEntryBase::Setting() == nullptr) {
            QVDebug::Error("QVDictionaryData: no setting store yet.");
            // The static stays null here, so a later call tries again once the setting component
            // exists.
            return nullptr;
        }
        store = std::make_unique<QVDictionaryData>(SettingObjectStore::Read<QVDictionaryData>(SaveDataKey));
        store->IntDictionaryData();
    }
    return store.get();
}

void QVDictionaryData::SetInstance(std::unique_ptr<QVDictionaryData> store) {
    // Destroys the previous store, so pointers obtained from Instance before this are no longer
    // valid. A null store has the effect of ResetInstance.
    Stored() = std::move(store);
}
void QVDictionaryData::ResetInstance() {
    // The next Instance call loads afresh; defaults that reads created but no change has saved are
    // lost.
    Stored().reset();
}

std::string QVDictionaryData::GetValue(std::string_view key, std::string_view defaultValue) {
    if (const QVDictionary* entry = GetDictionary(key)) return entry->mValue;
    // A read writes nothing: the created default goes to disk with the next change.
    AddData(QVDictionary(std::string(key), std::string(defaultValue)), false);
    return std::string(defaultValue);
}

int QVDictionaryData::GetInt(std::string_view key, int defaultValue) {
    // An absent key is created with the default's own text, which then parses back. Unreadable
    // text is reported and stays stored, so each later read reports it again.
    const std::string text = GetValue(key, engine::FormatInt(defaultValue));
    int value = 0;
    if (engine::TryParseInt(text, value)) return value;
    ReportUnreadable(key, text, "an integer");
    return defaultValue;
}

std::int64_t QVDictionaryData::GetLong(std::string_view key, std::int64_t defaultValue) {
    const std::string text = GetValue(key, engine::FormatInt(defaultValue));
    std::int64_t value = 0;
    if (engine::TryParseInt64(text, value)) return value;
    ReportUnreadable(key, text, "a long integer");
    return defaultValue;
}

float QVDictionaryData::GetFloat(std::string_view key, float defaultValue) {
    // Invariant form on both sides, whatever the device's number format.
    const std::string text = GetValue(key, engine::FormatFloat(defaultValue));
    float value = 0.0f;
    if (engine::TryParseFloat(text, value)) return value;
    ReportUnreadable(key, text, "a number");
    return defaultValue;
}

bool QVDictionaryData::GetBool(std::string_view key, bool defaultValue) {
    const std::string text = GetValue(key, defaultValue ? "1" : "0");
    int value = 0;
    // Any positive number counts as true: "2" is true, "0" and "-1" are false. A word such as
    // "true" is not an integer and yields the default.
    if (engine::TryParseInt(text, value)) return value > 0;
    ReportUnreadable(key, text, "a flag");
    return defaultValue;
}

void QVDictionaryData::SetValue(std::string_view key, std::string_view value) {
    if (GetDictionary(key) == nullptr) {
        // Added without saving, since the SaveData at the end covers both branches with one write.
        AddData(QVDictionary(std::string(key), std::string(value)), false);
    } else {
        std::string& stored = mList[mDictionary.find(key)->second].mValue;
        if (stored == value) return;  // no change, nothing to write
        stored.assign(value);
    }
    SaveData();
}

void QVDictionaryData::SetValue(std::string_view key, int value, bool add) {
    // With 5 stored, adding 3 stores "8". An absent key or unreadable text counts as 0.
    if (add) value += GetInt(key, 0);
    SetValue(key, std::string_view(engine::FormatInt(value)));
}

void QVDictionaryData::SetValue(std::string_view key, float value) {
    SetValue(key, std::string_view(engine::FormatFloat(value)));
}

void QVDictionaryData::SetValue(std::string_view key, std::int64_t value) {
    SetValue(key, std::string_view(engine::FormatInt(value)));
}

void QVDictionaryData::SetValue(std::string_view key, bool value) {
    // The explicit string_view selects the text overload. A bare literal would prefer the built-in
    // pointer-to-bool conversion and call this method again without end.
    SetValue(key, std::string_view(value ? "1" : "0"));
}

// Stores {"a", "b"} as "a,b" and an empty list as empty text. Items are not escaped, so they must
// be free of commas if the text is to be split again.
void QVDictionaryData::SetList(std::string_view key, const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined.push_back(',');
        joined.append(items[i]);
    }
    SetValue(key, std::string_view(joined));
}

// The pointer leads into mList, so use it before the next added entry, which may move the list's
// storage.
const QVDictionary* QVDictionaryData::GetDictionary(std::string_view key) const {
    const auto it = mDictionary.find(key);
    return it == mDictionary.end() ? nullptr : &mList[it->second];
}

bool QVDictionaryData::AddData(QVDictionary entry, bool save) {
    if (mDictionary.count(entry.mKey) > 0) {
        QVDebug::Error("QVDictionaryData: the key '" + entry.mKey + "' is already present.");
        return false;
    }
    // The size before push_back is the position the entry will get: with three entries stored it
    // records 3. The key is read here because the next line moves the entry away.
    mDictionary.emplace(entry.mKey, mList.size());
    mList.push_back(std::move(entry));
    if (save) SaveData();
    return true;
}

void QVDictionaryData::CleanAllData() {
    mList.clear();
    mDictionary.clear();
    SaveData();
}

// Writes the whole store under one key, then asks the setting component to save; that second step
// is skipped when the component is absent.
void QVDictionaryData::SaveData() const {
    SettingObjectStore::Write(SaveDataKey, *this);
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) setting->Save();
}

// Rebuilds the index from the list; keys a, b, a give a = 0 and b = 1. It stores positions, not
// pointers, so the index stays valid when the store is moved or the list grows.
void QVDictionaryData::IntDictionaryData() {
    mDictionary.clear();
    for (std::size_t i = 0; i < mList.size(); ++i) {
        // A repeated key in a hand-edited file: the first entry answers, the rest stay stored untouched.
        mDictionary.emplace(mList[i].mKey, i);
    }
}

}  // namespace QV
