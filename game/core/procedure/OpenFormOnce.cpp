// Start-up form opening.
#include "game/core/procedure/OpenFormOnce.h"

#include <string>

#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIExtension.h"

namespace QV::Main {

// Lets a form id through to the UI only after the form table, the asset check and the open or
// loading check have each passed; a refusal returns false.
bool OpenFormOnce(UIFormId id, std::any userData) {
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr) return false;
    const int value = static_cast<int>(id);
    const QVUIFormInfo* info = UIExtension::GetUIFormInfo(value);
    if (info == nullptr) {
        engine::Log::Info("Form " + std::to_string(value) + " is not in the form table; not opened.");
        return false;
    }
    const appfw::ResourceComponent* resources = GameEntryBase::Resource();
    // With no resource component this check is skipped, and only an explicit NotExist refuses the
    // form.
    if (resources != nullptr && resources->HasAsset(info->AssetPath()) == appfw::HasAssetResult::NotExist) {
        engine::Log::Info("Form " + std::to_string(value) + " is not built yet; not opened.");
        return false;
    }
    // Loading counts as open, so a second call made before the form appears does not ask for it
    // again.
    if (UIExtension::HasUIForm(*ui, value) || UIExtension::IsLoadingUIForm(*ui, value)) return false;
    return UIExtension::OpenUIForm(*ui, value, std::move(userData)).has_value();
}

}  // namespace QV::Main
