// Shell helpers.
#include "game/shell/ShellOpen.h"

#include "appfw/ui/UIComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIExtension.h"

namespace QV::Main::Shell {

bool Open(UIFormId id, std::any userData) {
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr) return false;
    return UIExtension::OpenUIForm(*ui, static_cast<int>(id), std::move(userData)).has_value();
}

void CloseById(UIFormId id) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::CloseUIForm(*ui, static_cast<int>(id));
}

int PrefInt(std::string_view key) {
    return Prefs().GetInt(key, 0);
}

void SetPrefInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

}  // namespace QV::Main::Shell
