// Asset names of every kind, built under "Assets/GameMain/NResources/" from fixed templates.
#pragma once

#include <string>
#include <string_view>

#include "appfw/localization/Language.h"
#include "framework/core/QVLoadType.h"

namespace QV {

// Builds asset path strings from a name and, for some kinds, a module and a root folder. The
// methods are static, keep no state and do not check that an asset exists; each returns a new
// string. Names usually come without an extension, but the two FullPath methods expect it as part
// of the name. A root argument is a folder below kRoot, given without slashes at its ends because
// the templates add them.
class AssetUtility {
public:
    // Must keep its final slash, since the builders append the next folder directly to it.
    static constexpr std::string_view kRoot = "Assets/GameMain/NResources/";
    // Both extension constants include the dot, so templates put them straight after the name.
    static constexpr std::string_view kPrefabExtension = ".prefab";
    static constexpr std::string_view kSceneExtension = ".scene";

    // In the localization component's current language (English while the registry has none).
    static std::string GetDictionaryAsset(std::string_view name, QVLoadType type);
    // Takes the language from the caller, so it does not need the localization component to exist.
    static std::string GetDictionaryAsset(appfw::Language language, std::string_view name, QVLoadType type);
    // The one kind whose path does not start with kRoot.
    static std::string GetConfigAsset(std::string_view name, QVLoadType type);
    static std::string GetDataTableAsset(std::string_view name, QVLoadType type);
    static std::string GetFontAsset(std::string_view name);
    static std::string GetSceneAsset(std::string_view name);
    static std::string GetSoundAsset(std::string_view name, std::string_view format);
    static std::string GetEntityAsset(std::string_view name, bool custom = false);
    // An empty module ignores the root: "UI/{name}".
    static std::string GetUIFormAsset(std::string_view name, std::string_view module = {},
                                      std::string_view root = {});
    static std::string GetUISpriteAsset(std::string_view name, std::string_view module,
                                        std::string_view root);
    static std::string GetUIAsset(std::string_view name, std::string_view root);
    static std::string GetTextureAsset(std::string_view name, std::string_view root);
    static std::string GetUIFullPathAsset(std::string_view nameWithExtension, std::string_view root);
    static std::string GetModuleFullPathAsset(std::string_view nameWithExtension, std::string_view root);
    static std::string GetMaterialAsset(std::string_view name, bool otherFolder = false);
    static std::string GetUIMaterialAsset(std::string_view name, std::string_view root);
    static std::string GetPrefabAsset(std::string_view name, std::string_view root);
    static std::string GetEffectPrefabAsset(std::string_view name);
    // The module folder is the name before its first '_' (at index 1 or later), else the whole name.
    static std::string GetAtlasAsset(std::string_view atlasName, std::string_view root);
    static std::string GetModelAsset(std::string_view name, std::string_view root);
    static std::string GetAnimationAsset(std::string_view name, std::string_view root);
    static std::string GetAssetFile(std::string_view name);
    static std::string GetHotfixDLLAsset(std::string_view name);
};

}  // namespace QV
