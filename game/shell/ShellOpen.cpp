// Shell helpers.
#include "game/shell/ShellOpen.h"

#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UIExtension.h"

namespace QV::Main::Shell {

bool Open(UIFormId id, std::any userData) {
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr) return false;
    if (!Available(id)) {
        engine::Log::Warning("Shell: form " + std::to_string(static_cast<int>(id)) +
                             " is not in this build yet");
        return false;
    }
    return UIExtension::OpenUIForm(*ui, static_cast<int>(id), std::move(userData)).has_value();
}

void CloseById(UIFormId id) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, static_cast<int>(id));
}

bool Available(UIFormId id) {
    const QVUIFormInfo* info = UIExtension::GetUIFormInfo(static_cast<int>(id));
    appfw::ResourceComponent* resources = GameEntryBase::Resource();
    if (info == nullptr || resources == nullptr) return false;
    return resources->HasAsset(info->AssetPath()) != appfw::HasAssetResult::NotExist;
}

int PrefInt(std::string_view key) {
    return Prefs().GetInt(key, 0);
}

void SetPrefInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

}  // namespace QV::Main::Shell
