// What the game asks about the device: identity, memory, language and culture, network, clock, opening URLs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Languages the device can report; anything else is Unknown.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, ChineseSimplified, ChineseTraditional,
    Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
    Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    Unknown,
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Language and culture come from LC_ALL, else LANG. Every Set* override is for tests; nullopt clears it.
class DeviceInfo {
public:
    // 100-ns ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
    // File in the persistent folder that keeps the generated identifier.
    static constexpr std::string_view kIdentifierFileName = "device-id";

    // 32 lowercase hex digits, generated once and kept in the persistent folder.
    static std::string UniqueIdentifier();
    // The machine's product name where the firmware gives one, else "PC".
    static std::string Model();
    // Total memory from /proc/meminfo; 0 when unknown.
    static int SystemMemoryMB();
    static SystemLanguage OperatingSystemLanguage();
    // "en-US" form; "C", "POSIX", unset or malformed locales give "en-US".
    static std::string CurrentCultureName();
    // Desktop: LAN unless overridden.
    static NetworkReachability InternetReachability();
    static std::int64_t UtcNowTicks();
    static std::int64_t LocalNowTicks();

    // Records the URL; accepts only http/https without blanks or control characters and, when browser launching
    // is on, hands it to xdg-open as a plain argument (no shell). Returns whether it was accepted.
    static bool OpenUrl(std::string_view url);
    static const std::string& LastOpenedUrl();
    // Off by default so tests never start a browser; the windowed application turns it on.
    static void SetLaunchesBrowser(bool launch);

    // Pure mappings, shared by the getters above.
    static std::string CultureNameFromLocale(std::string_view locale);
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    static std::string_view LanguageName(SystemLanguage language);
    static int MemoryMBFromMeminfo(std::string_view meminfoText);

    // A culture override also drives the language unless that is overridden too.
    static void SetCultureName(std::optional<std::string> culture);
    static void SetLanguage(std::optional<SystemLanguage> language);
    static void SetModel(std::optional<std::string> model);
    static void SetInternetReachability(std::optional<NetworkReachability> reachability);
    static void SetUtcNowTicks(std::optional<std::int64_t> ticks);
    static void SetUtcOffsetSeconds(std::optional<std::int64_t> seconds);
    static void ResetOverrides();
};

}  // namespace engine
