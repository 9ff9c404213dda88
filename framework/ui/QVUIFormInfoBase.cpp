// Asset path of a form row.
#include "framework/ui/QVUIFormInfoBase.h"

#include "framework/core/AssetUtility.h"

namespace QV {

// Rebuilds the cached path when a name part differs from the copy saved at the last build; built_
// forces the first build even when all parts are empty. The returned reference shows later
// rebuilds too.
const std::string& QVUIFormInfoBase::AssetPath() const {
    if (!built_ || builtRoot_ != RootName || builtModule_ != ModuleName || builtName_ != AssetName) {
        assetPath_ = AssetUtility::GetUIFormAsset(AssetName, ModuleName, RootName);
        builtRoot_ = RootName;
        builtModule_ = ModuleName;
        builtName_ = AssetName;
        built_ = true;
    }
    return assetPath_;
}

}  // namespace QV
