// Address choices of the build information, checked before use: the server hands these addresses out.
#include "framework/platform/BuildInfo.h"

#include "framework/platform/WebUtility.h"

namespace QV {

std::string BuildInfo::VersionDocumentUrl(engine::PlatformKind platform) const {
    std::string url = mCheckVersionUrl;
    if (platform == engine::PlatformKind::Android && !mAndroidAppUrl.empty()) url = mCheckVersionAndroidUrl;
    if (platform == engine::PlatformKind::IPhone && !mIosAppUrl.empty()) url = mCheckVersionIosUrl;
    return WebUtility::UsableWebUrl(url, "version document");
}

std::string BuildInfo::AppPageUrl(engine::PlatformKind platform) const {
    std::string url = mStandaloneAppUrl;
    if (platform == engine::PlatformKind::Android && !mAndroidAppUrl.empty()) url = mAndroidAppUrl;
    if (platform == engine::PlatformKind::IPhone && !mIosAppUrl.empty()) url = mIosAppUrl;
    return WebUtility::UsableWebUrl(url, "app page");
}

}  // namespace QV
