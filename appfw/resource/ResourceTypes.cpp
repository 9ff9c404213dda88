// Names of the resource enums and the extension table behind kind inference.
#include "appfw/resource/ResourceTypes.h"

#include <array>
#include <utility>

namespace appfw {

// Maps the resource enum values to fixed text and infers an asset kind from the extension of a
// name. The name functions are plain switches over string literals, so the views they return stay
// valid for the whole run. The inference cuts the last path segment out of the name, takes what
// follows its last dot and searches a constant table without regard to ASCII case. No function
// here keeps mutable state, so calls may come in any order.
std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Any:
            return "Any";
        case AssetKind::Prefab:
            return "Prefab";
        case AssetKind::SpriteAtlas:
            return "SpriteAtlas";
        case AssetKind::SpriteOrTexture:
            return "SpriteOrTexture";
        case AssetKind::Texture:
            return "Texture";
        case AssetKind::Material:
            return "Material";
        case AssetKind::Font:
            return "Font";
        case AssetKind::Text:
            return "Text";
        case AssetKind::Bytes:
            return "Bytes";
        case AssetKind::AudioClip:
            return "AudioClip";
        case AssetKind::DataTable:
            return "DataTable";
        case AssetKind::Dictionary:
            return "Dictionary";
        case AssetKind::Scene:
            return "Scene";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, compilers can warn when a new enumerator lacks a name.
    return "Unknown";
}

std::string_view LoadResourceStatusName(LoadResourceStatus status) {
    switch (status) {
        case LoadResourceStatus::Success:
            return "Success";
        case LoadResourceStatus::NotExist:
            return "NotExist";
        case LoadResourceStatus::NotReady:
            return "NotReady";
        case LoadResourceStatus::DependencyAsset:
            return "DependencyAsset";
        case LoadResourceStatus::TypeError:
            return "TypeError";
        case LoadResourceStatus::AssetError:
            return "AssetError";
    }
    return "Unknown";
}

AssetKind AssetKindFromName(std::string_view assetName) {
    // Entries need the leading dot and lower case, because only the input is folded before the
    // comparison.
    static constexpr std::array<std::pair<std::string_view, AssetKind>, 15> kExtensions{{
        {".prefab", AssetKind::Prefab},
        {".spriteatlas", AssetKind::SpriteAtlas},
        {".png", AssetKind::SpriteOrTexture},
        {".jpg", AssetKind::SpriteOrTexture},
        {".mat", AssetKind::Material},
        {".ttf", AssetKind::Font},
        {".otf", AssetKind::Font},
        {".txt", AssetKind::Text},
        {".json", AssetKind::Text},
        {".xml", AssetKind::Text},
        {".bytes", AssetKind::Bytes},
        {".mp3", AssetKind::AudioClip},
        {".wav", AssetKind::AudioClip},
        {".ogg", AssetKind::AudioClip},
        {".scene", AssetKind::Scene},
    }};
    const std::size_t slash = assetName.find_last_of('/');
    // The folder part goes first so that its dots do not count: "ui.v2/icon" leaves "icon", which
    // has no dot and yields Bytes.
    const std::string_view file = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string_view::npos) return AssetKind::Bytes;
    // The dot stays in: "a/Hero.PNG" gives ".PNG", which folds to ".png" and yields
    // SpriteOrTexture.
    const std::string_view extension = file.substr(dot);
    for (const auto& [ext, kind] : kExtensions) {
        if (extension.size() != ext.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < ext.size() && same; ++i) {
            char c = extension[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = c == ext[i];
        }
        if (same) return kind;
    }
    return AssetKind::Bytes;
}

}  // namespace appfw
