// Asset name templates.
#include "framework/core/AssetUtility.h"

#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/GameEntryBase.h"

namespace QV {
namespace {

// Joins pieces after the asset root.
template <class... Parts>
std::string Under(const Parts&... parts) {
    // The root ends in a slash and nothing is put between the pieces, so callers pass their own
    // slashes and dots.
    std::string out(AssetUtility::kRoot);
    (out.append(std::string_view(parts)), ...);
    return out;
}

}  // namespace

std::string AssetUtility::GetDictionaryAsset(std::string_view name, QVLoadType type) {
    const appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    return GetDictionaryAsset(
        localization != nullptr ? localization->GetLanguage() : appfw::Language::English, name, type);
}

std::string AssetUtility::GetDictionaryAsset(appfw::Language language, std::string_view name,
                                             QVLoadType type) {
    // A type other than Text or Json falls through to "bytes".
    const std::string_view extension = type == QVLoadType::Text   ? "xml"
                                       : type == QVLoadType::Json ? "json"
                                                                  : "bytes";
    return Under("Localization/", appfw::LanguageName(language), "/Dictionaries/", name, ".", extension);
}

std::string AssetUtility::GetConfigAsset(std::string_view name, QVLoadType type) {
    // Configs live beside the asset root rather than below it, so this path is spelled out instead
    // of going through Under. Json gets ".bytes" here, unlike in GetDictionaryAsset.
    return std::string("Assets/GameMain/Configs/")
        .append(name)
        .append(type == QVLoadType::Text ? ".txt" : ".bytes");
}

std::string AssetUtility::GetDataTableAsset(std::string_view name, QVLoadType type) {
    // The folder changes together with the extension: "Item" gives "DataTables/Txt/Item.txt" as
    // Text and "DataTables/Bytes/Item.bytes" for any other type.
    return type == QVLoadType::Text ? Under("DataTables/Txt/", name, ".txt")
                                    : Under("DataTables/Bytes/", name, ".bytes");
}

std::string AssetUtility::GetFontAsset(std::string_view name) {
    return Under("Fonts/", name, ".ttf");
}
std::string AssetUtility::GetSceneAsset(std::string_view name) {
    return Under("Scenes/", name, kSceneExtension);
}
std::string AssetUtility::GetSoundAsset(std::string_view name, std::string_view format) {
    // The dot is added here, so format comes without one: "wav", not ".wav".
    return Under("Sounds/", name, ".", format);
}
std::string AssetUtility::GetEntityAsset(std::string_view name, bool custom) {
    // A custom name carries its own folders below the asset root: "Props/Box" gives
    // "Props/Box.prefab" when custom and "Entity/Props/Box.prefab" otherwise.
    return custom ? Under(name, kPrefabExtension) : Under("Entity/", name, kPrefabExtension);
}
std::string AssetUtility::GetUIFormAsset(std::string_view name, std::string_view module,
                                         std::string_view root) {
    if (module.empty()) return Under("UI/", name, kPrefabExtension);
    // With root "UI", module "Shop" and name "Main" this gives "UI/Shop/Prefabs/Main.prefab" below
    // the asset root.
    return Under(root, "/", module, "/Prefabs/", name, kPrefabExtension);
}
std::string AssetUtility::GetUISpriteAsset(std::string_view name, std::string_view module,
                                           std::string_view root) {
    // Without a module the sprite sits directly in root, which still counts here, unlike in
    // GetUIFormAsset.
    if (module.empty()) return Under(root, "/", name, ".png");
    return Under(root, "/", module, "/Sprites/", name, ".png");
}
std::string AssetUtility::GetUIAsset(std::string_view name, std::string_view root) {
    return Under(root, "/", name, ".png");
}
std::string AssetUtility::GetTextureAsset(std::string_view name, std::string_view root) {
    return Under(root, "/", name, ".png");
}
std::string AssetUtility::GetUIFullPathAsset(std::string_view nameWithExtension, std::string_view root) {
    // Nothing is appended, so a name passed without its extension yields a path without one.
    return Under(root, "/", nameWithExtension);
}
std::string AssetUtility::GetModuleFullPathAsset(std::string_view nameWithExtension, std::string_view root) {
    return Under(root, "/", nameWithExtension);
}
std::string AssetUtility::GetMaterialAsset(std::string_view name, bool otherFolder) {
    // With otherFolder the name must include its folder, since "Material/" is then left out.
    return otherFolder ? Under(name, ".mat") : Under("Material/", name, ".mat");
}
std::string AssetUtility::GetUIMaterialAsset(std::string_view name, std::string_view root) {
    return Under(root, "/Material/", name, ".mat");
}
std::string AssetUtility::GetPrefabAsset(std::string_view name, std::string_view root) {
    return Under(root, "/Prefabs/", name, kPrefabExtension);
}
std::string AssetUtility::GetEffectPrefabAsset(std::string_view name) {
    return Under("Effects/Prefabs/", name, kPrefabExtension);
}
std::string AssetUtility::GetAtlasAsset(std::string_view atlasName, std::string_view root) {
    const std::size_t underscore = atlasName.find('_');
    // "Shop_Item_Icons" is cut at the first underscore and goes to
    // "Shop/Atlas/Shop_Item_Icons.spriteatlas". For "_Icons" the underscore is at 0, and cutting
    // there would leave an empty folder name, so the whole name is used.
    const std::string_view module =
        underscore != std::string_view::npos && underscore >= 1 ? atlasName.substr(0, underscore) : atlasName;
    return Under(root, "/", module, "/Atlas/", atlasName, ".spriteatlas");
}
std::string AssetUtility::GetModelAsset(std::string_view name, std::string_view root) {
    // The extension is in capitals, so code that compares these paths by exact text must keep the
    // case.
    return Under(root, "/", name, ".FBX");
}
std::string AssetUtility::GetAnimationAsset(std::string_view name, std::string_view root) {
    return Under(root, "/", name, ".anim");
}
std::string AssetUtility::GetAssetFile(std::string_view name) {
    return Under(name, ".asset");
}
std::string AssetUtility::GetHotfixDLLAsset(std::string_view name) {
    // The name is kept as given, so "Game.dll" becomes "HotfixDLL/Game.dll.bytes".
    return Under("HotfixDLL/", name, ".bytes");
}

}  // namespace QV
