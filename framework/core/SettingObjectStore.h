// Setting objects: whole objects kept as JSON text in the framework's setting store.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "appfw/setting/SettingComponent.h"
#include "framework/core/GameEntryBase.h"
#include "engine/io/JsonText.h"

namespace QV {

// A missing setting reads as a new T, never null. Unreadable JSON also reads as a new T, with a logged error,
// and its text is copied to a backup file beside the store first so the next write cannot lose it.
class SettingObjectStore {
public:
    template <class T>
    static T Read(std::string_view name) {
        appfw::SettingComponent* setting = GameEntryBase::Setting();
        if (setting == nullptr) {
            ReportNoStore(name);
            return T{};
        }
        if (!setting->HasSetting(name)) return T{};
        const std::string text = setting->GetString(name);
        const nlohmann::json parsed = engine::JsonText::Parse(text, "SettingObjectStore");
        if (parsed.is_discarded()) {
            KeepUnreadable(*setting, name, text, "is not valid JSON");
            return T{};
        }
        try {
            return parsed.get<T>();
        } catch (const nlohmann::json::exception& error) {
            KeepUnreadable(*setting, name, text, error.what());
            return T{};
        }
    }

    // Stores the object's JSON text; the store reaches the disk on its own Save.
    template <class T>
    static void Write(std::string_view name, const T& value) {
        appfw::SettingComponent* setting = GameEntryBase::Setting();
        if (setting == nullptr) {
            ReportNoStore(name);
            return;
        }
        setting->SetObject<T>(name, value);
    }

    // Copies a stored setting's text to its backup file with a logged error, for a reader that could use only
    // part of it, so the next write cannot lose the rest.
    static void KeepCopy(std::string_view name, std::string_view problem) {
        appfw::SettingComponent* setting = GameEntryBase::Setting();
        if (setting == nullptr || !setting->HasSetting(name)) return;
        KeepUnreadable(*setting, name, setting->GetString(name), problem);
    }

    // Where an unreadable setting's text is kept: "<store file>.<name>.unreadable[.n]".
    static std::string BackupPath(const appfw::SettingComponent& setting, std::string_view name);

private:
    static void ReportNoStore(std::string_view name);
    static void KeepUnreadable(const appfw::SettingComponent& setting, std::string_view name,
                               const std::string& text, std::string_view problem);
};

}  // namespace QV
