// Build information: the "mData" of the "hotter" answer, naming the version document, the app pages, a forced
// update and the review mode.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/JsonRecord.h"

#include "engine/core/Application.h"

namespace QV {

class BuildInfo {
public:
    const std::string& GameVersion() const { return mGameVersion; }
    std::int32_t InternalGameVersion() const { return mInternalGameVersion; }
    const std::string& NewVersion() const { return mNewVersion; }
    const std::string& ResourceVersionName() const { return mResourceVersionName; }
    const std::string& CheckVersionUrl() const { return mCheckVersionUrl; }
    const std::string& CheckVersionIosUrl() const { return mCheckVersionIosUrl; }
    const std::string& CheckVersionAndroidUrl() const { return mCheckVersionAndroidUrl; }
    const std::string& StandaloneAppUrl() const { return mStandaloneAppUrl; }
    const std::string& IosAppUrl() const { return mIosAppUrl; }
    const std::string& AndroidAppUrl() const { return mAndroidAppUrl; }
    std::int32_t Stronger() const { return mStronger; }
    std::int32_t Shenhe() const { return mShenhe; }

    // The version document for this platform (the platform's own when its app page is set); "" (logged)
    // when the address is not http or https.
    std::string VersionDocumentUrl(engine::PlatformKind platform) const;
    // The page a forced update opens: the platform's store page when set, else the standalone page; "" (logged)
    // when not http or https.
    std::string AppPageUrl(engine::PlatformKind platform) const;

    std::string mGameVersion;
    std::int32_t mInternalGameVersion = 0;
    std::string mNewVersion;
    std::string mResourceVersionName;
    std::string mCheckVersionUrl;
    std::string mCheckVersionIosUrl;
    std::string mCheckVersionAndroidUrl;
    std::string mStandaloneAppUrl;
    std::string mIosAppUrl;
    std::int32_t mStronger = 0;  // 1: a new version must be installed before play
    std::int32_t mShenhe = 0;    // 1: under store review, resources stay local
    std::string mAndroidAppUrl;
    std::string mEND_OF_JSON;
};

QV_DEFINE_JSON_RECORD(BuildInfo, mGameVersion, mInternalGameVersion, mNewVersion,
                                                mResourceVersionName, mCheckVersionUrl, mCheckVersionIosUrl,
                                                mCheckVersionAndroidUrl, mStandaloneAppUrl, mIosAppUrl, mStronger,
                                                mShenhe, mAndroidAppUrl, mEND_OF_JSON)

}  // namespace QV
