// Names of the advertisement kinds as the simulation panels show them.
#include "framework/platform/AdsType.h"

#include <array>
#include <charconv>
#include <utility>

namespace QV {

// Finds an advertisement kind's name by a linear scan of a constant table and falls back to the
// decimal number, so a value cast from outside the enum still gets a readable label. A second
// function tells which kinds use the show lock.
std::string AdsTypeName(AdsType type) {
    // The size must grow with the table, as a surplus row does not compile. An enumerator without
    // a row shows as its number.
    static constexpr std::array<std::pair<AdsType, std::string_view>, 21> kNames{{
        {AdsType::None, "None"},
        {AdsType::AT_Banner_Top, "AT_Banner_Top"},
        {AdsType::AT_Banner_Bottom, "AT_Banner_Bottom"},
        {AdsType::AT_Interstitial, "AT_Interstitial"},
        {AdsType::AT_RewardVideo, "AT_RewardVideo"},
        {AdsType::AT_Native, "AT_Native"},
        {AdsType::AT_FullScreenVideo, "AT_FullScreenVideo"},
        {AdsType::AT_SplashAd, "AT_SplashAd"},
        {AdsType::AT_NativeBanner, "AT_NativeBanner"},
        {AdsType::AT_Banner_Native_Top, "AT_Banner_Native_Top"},
        {AdsType::AT_Interstitial_Graphic, "AT_Interstitial_Graphic"},
        {AdsType::AT_Interactive, "AT_Interactive"},
        {AdsType::AT_Reward_IntVideo, "AT_Reward_IntVideo"},
        {AdsType::AT_Native_Int, "AT_Native_Int"},
        {AdsType::Cross_Card, "Cross_Card"},
        {AdsType::Cross_Folder, "Cross_Folder"},
        {AdsType::Cross_Icon, "Cross_Icon"},
        {AdsType::Cross_Icons, "Cross_Icons"},
        {AdsType::Cross_Float, "Cross_Float"},
        {AdsType::IA_Icon, "IA_Icon"},
        {AdsType::H5GameIcon, "H5GameIcon"},
    }};
    for (const auto& [value, name] : kNames) {
        if (value == type) return std::string(name);
    }
    char digits[16];
    // 16 characters hold any 32-bit int, the longest being "-2147483648" with 11. to_chars writes
    // no terminator, so the string is cut at result.ptr.
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<int>(type));
    return std::string(digits, result.ptr);
}

bool IsShowLockType(AdsType type) {
    // A kind not listed here gives false, AT_SplashAd and AT_Interstitial_Graphic included, so a
    // new kind that needs the lock must be added by hand.
    return type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo ||
           type == AdsType::AT_FullScreenVideo || type == AdsType::AT_Reward_IntVideo;
}

}  // namespace QV
