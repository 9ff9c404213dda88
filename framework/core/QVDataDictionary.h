// Id-keyed pooled records kept as one list in a setting object.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "appfw/referencepool/ReferencePool.h"
#include "framework/core/QVDebug.h"
#include "framework/core/SettingObjectStore.h"

namespace QV {

// One record: an id and whether it is taken from the pool.
template <class TKey>
class QVDataBase : public appfw::IReference {
public:
    const TKey& Id() const { return mId; }
    void SetId(TKey id) { mId = std::move(id); }
    void Clear() override {}

    TKey mId{};
    bool IsAcquire = false;
};

// Owns its records (taken from the reference pool); they go back to it through CleanAlData(true) or are
// deleted with the dictionary. TValue derives QVDataBase<TKey> and has to_json/from_json.
template <class TKey, class TValue>
class QVDataDictionary {
public:
    // Reads the setting object of that name when the name is not empty (missing: empty); a repeated id is
    // logged and its later record dropped.
    explicit QVDataDictionary(std::string settingName = {}) : mSettingName(std::move(settingName)) {
        if (mSettingName.empty()) return;
        for (TValue& value : SettingObjectStore::Read<std::vector<TValue>>(mSettingName)) {
            TValue* record = appfw::ReferencePool::Acquire<TValue>();
            *record = std::move(value);
            if (!Add(record)) delete record;
        }
    }
    ~QVDataDictionary() {
        for (TValue* record : mValue) delete record;
    }
    QVDataDictionary(const QVDataDictionary&) = delete;
    QVDataDictionary& operator=(const QVDataDictionary&) = delete;

    std::size_t Count() const { return mValue.size(); }
    // Takes the record; false (logged, record not taken) when its id is present.
    bool Add(TValue* record) {
        if (record == nullptr || !mListDic.emplace(record->Id(), record).second) {
            QVDebug::Error("QVDataDictionary '" + mSettingName + "': a record id is already present.");
            return false;
        }
        mValue.push_back(record);
        return true;
    }
    // Hands the record back to the caller.
    TValue* Remove(const TValue* record) {
        if (record == nullptr) return nullptr;
        const auto it = std::find(mValue.begin(), mValue.end(), record);
        if (it == mValue.end()) return nullptr;
        TValue* owned = *it;
        mValue.erase(it);
        mListDic.erase(owned->Id());
        return owned;
    }
    bool ContainsKey(const TKey& id) const { return mListDic.count(id) > 0; }
    // Null for an unknown id.
    TValue* operator[](const TKey& id) const {
        const auto it = mListDic.find(id);
        return it == mListDic.end() ? nullptr : it->second;
    }
    const std::vector<TValue*>& Values() const { return mValue; }

    void SaveData() const {
        std::vector<TValue> copies;
        copies.reserve(mValue.size());
        for (const TValue* record : mValue) copies.push_back(*record);
        SettingObjectStore::Write(mSettingName, copies);
    }
    // With recycle the records go back to the pool, else they are deleted; the dictionary is empty after.
    void CleanAlData(bool recycle) {
        for (TValue* record : mValue) {
            if (recycle) {
                appfw::ReferencePool::Release(record);
            } else {
                delete record;
            }
        }
        mValue.clear();
        mListDic.clear();
    }

    std::vector<TValue*> mValue;
    std::map<TKey, TValue*, std::less<>> mListDic;
    std::string mSettingName;
};

}  // namespace QV
