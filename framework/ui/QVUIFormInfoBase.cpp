// Asset path of a form row.
#include "framework/ui/QVUIFormInfoBase.h"

#include "framework/core/AssetUtility.h"

namespace QV {

std::string QVUIFormInfoBase::AssetPath() const {
    return AssetUtility::GetUIFormAsset(AssetName, ModuleName, RootName);
}

}  // namespace QV
