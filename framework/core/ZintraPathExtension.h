// Joining file-system path parts with single separators, and mapping between asset and system paths.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace QV {

class ZintraPathExtension {
public:
    // Exactly one "/" between neighbours; the first part keeps its own leading "/".
    static std::string Combine(std::initializer_list<std::string_view> parts);
    template <class... Parts>
    static std::string Combine(const Parts&... parts) {
        return Combine({std::string_view(parts)...});
    }

    // The folder that stands for "Assets" (the engine's asset root unless set).
    static std::string DataPath();
    static void SetDataPath(std::string_view folder);
    static std::string Assets2SystemPath(std::string_view assetPath);
    static std::string System2AssetsPath(std::string_view systemPath);
};

}  // namespace QV
