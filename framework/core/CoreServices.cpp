// The clock's day, week, month and year stamps live in the key-value store, read at each use so that a
// store loaded (or replaced) later is the one used.
#include "framework/core/CoreServices.h"

#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVTimeUtils.h"

namespace QV {

void InstallCoreServices() {
    QVTimeUtils::SetStampStore({
        [](const std::string& key) -> std::string {
            // Reading must not create the entry, so an absent stamp stays absent.
            const QVDictionaryData* store = QVDictionaryData::Instance();
            const QVDictionary* entry = store != nullptr ? store->GetDictionary(key) : nullptr;
            return entry != nullptr ? entry->Value() : std::string();
        },
        [](const std::string& key, const std::string& value) {
            // Without a store Instance() has logged the error; the stamp is dropped.
            if (QVDictionaryData* store = QVDictionaryData::Instance()) store->SetValue(key, std::string_view(value));
        },
    });
}

}  // namespace QV
