// Small helpers the shell screens share: opening and closing forms by id, the shared preference store and
// the child lookups.
#pragma once

#include <any>
#include <string_view>

#include "engine/io/PreferenceStore.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/UIFormId.h"

namespace QV::Main::Shell {

// Opens the form by id through the UI component; false when there is no UI component or it refused.
bool Open(UIFormId id, std::any userData = {});
void CloseById(UIFormId id);
// Whether the form's prefab is in the package (the screens of later work are not yet).
bool Available(UIFormId id);
// The platform preference store (integers, default 0).
inline engine::PreferenceStore& Prefs() {
    return PreferenceExtension::Store();
}
int PrefInt(std::string_view key);
void SetPrefInt(std::string_view key, int value);

}  // namespace QV::Main::Shell
