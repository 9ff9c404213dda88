// The version document: latest game version, resource version, version-list figures and the update address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/core/JsonRecord.h"

namespace QV {

struct VersionInfo {
    bool ForceGameUpdate = false;
    std::string LatestGameVersion;
    std::string InternalGameVersion;
    std::int32_t InternalResourceVersion = 0;
    std::string GameUpdateUrl;
    std::string GameUpdateTestUrl;
    std::int32_t VersionListLength = 0;
    std::int32_t VersionListHashCode = 0;
    std::int32_t VersionListZipLength = 0;
    std::int32_t VersionListZipHashCode = 0;

    // The document read from JSON text; nothing (logged) when it is not a JSON object of these members.
    static std::optional<VersionInfo> Parse(std::string_view text);
    // GameUpdateUrl when it is an http or https address, else "" (logged).
    std::string UpdateUrl() const;
};

QV_DEFINE_JSON_RECORD(VersionInfo, ForceGameUpdate, LatestGameVersion, InternalGameVersion,
                                                InternalResourceVersion, GameUpdateUrl, GameUpdateTestUrl,
                                                VersionListLength, VersionListHashCode, VersionListZipLength,
                                                VersionListZipHashCode)

}  // namespace QV
