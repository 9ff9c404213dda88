// Path joining and the asset/system path mapping.
#include "framework/core/ZintraPathExtension.h"

#include "engine/io/Paths.h"

namespace QV {
namespace {
// Maps paths between their "Assets" form and a folder on disk by cutting off one prefix and
// joining the rest to the other with Combine. The folder set through SetDataPath lives in this
// function's static string, shared by all callers; while it is empty, DataPath asks the engine for
// its asset root.
std::string& DataPathOverride() {
    static std::string path;
    return path;
}
}  // namespace

std::string ZintraPathExtension::Combine(std::initializer_list<std::string_view> parts) {
    std::string out;
    bool first = true;
    for (std::string_view part : parts) {
        // A flag rather than a test for empty output, so an empty first part still counts: "" and
        // "b" give "/b".
        if (first) {
            out.assign(part);
            first = false;
            continue;
        }
        const bool endsWithSlash = !out.empty() && out.back() == '/';
        const bool startsWithSlash = !part.empty() && part.front() == '/';
        // "a/" and "/b" lose one slash, "a" and "b" gain one, and a single slash on either side is
        // left as it is.
        if (endsWithSlash && startsWithSlash) {
            part.remove_prefix(1);
        } else if (!endsWithSlash && !startsWithSlash) {
            out.push_back('/');
        }
        out.append(part);
    }
    return out;
}

std::string ZintraPathExtension::DataPath() {
    return DataPathOverride().empty() ? engine::Paths::AssetRoot() : DataPathOverride();
}

void ZintraPathExtension::SetDataPath(std::string_view folder) {
    DataPathOverride().assign(folder);
}

std::string ZintraPathExtension::Assets2SystemPath(std::string_view assetPath) {
    constexpr std::string_view kAssets = "Assets";
    if (assetPath.starts_with(kAssets)) assetPath.remove_prefix(kAssets.size());
    // With the data path "/game", "Assets/x.png" is cut to "/x.png" and becomes "/game/x.png".
    return Combine(DataPath(), assetPath);
}

std::string ZintraPathExtension::System2AssetsPath(std::string_view systemPath) {
    const std::string dataPath = DataPath();
    if (systemPath.starts_with(dataPath)) systemPath.remove_prefix(dataPath.size());
    // The reverse: "/game/x.png" is cut to "/x.png" and becomes "Assets/x.png". A data path ending
    // in "/" gives the same, because Combine puts the slash back.
    return Combine("Assets", systemPath);
}

}  // namespace QV
