// The start-up's built-in texts: Chinese by default, the built-in dictionary's text when it has one for the
// current language (the dictionaries proper are not loaded yet when these show).
#pragma once

#include <string>
#include <string_view>

namespace QV::Main {

enum class StartupText {
    NetworkFailed,
    BuildInfoFailed,
    VersionFailed,
    VersionListFailed,
    ForceUpdate,
    LargeUpdate,
    PoorNetwork,
    LoadFailed,
    Retry,
    RetryVersion,      // the version document's dialog button
    RetryVersionList,  // the version list's dialog button
    Cancel,
    Go,
    Quit,
    Update,
    TipBuildInfo,
    TipResourceFile,
    TipCheckResource,
    TipUpdateResource,
    TipLoadResource,
};

class StartupTexts {
public:
    static std::string Get(StartupText text);
    // The built-in Chinese text.
    static std::string_view Chinese(StartupText text);
    // The dictionary key of its other languages.
    static std::string_view Key(StartupText text);
};

}  // namespace QV::Main
