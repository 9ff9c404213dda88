// Desktop answers to the device queries, each overridable so tests can pose as any phone.
#include "engine/io/DeviceInfo.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <random>
#include <system_error>
#include <vector>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

// Answers questions about the device (identity, model, memory, language, clock, network, links)
// from overrides first where one exists, then from the system. The overrides, the cached
// identifier and the launched browser processes share one DeviceState, reached through State().
// Locale text passes through SplitLocale, on which both the culture name and the language enum are
// built, so they agree on what counts as malformed. Local time is derived from UtcNowTicks, so
// fixing the UTC clock fixes local time as well.
extern char** environ;

namespace engine {
namespace {

// An empty optional means no override, so the query falls through to the system or to its default.
struct DeviceState {
    std::optional<std::string> culture;
    std::optional<SystemLanguage> language;
    std::optional<std::string> model;
    std::optional<NetworkReachability> reachability;
    std::optional<std::int64_t> utcTicks;
    std::optional<std::int64_t> utcOffsetSeconds;
    bool launchesBrowser = false;
    std::string lastUrl;
    std::string identifier;
    // The path the cached identifier belongs to; a different data path makes the cache stale.
    std::string identifierFile;
    std::vector<pid_t> browsers;
};

// One instance for the process, built on first use. Access to it takes no lock.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// These helpers handle ASCII alone and ignore the C locale, so results do not change with the
// user's language settings.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string LocaleFromEnvironment() {
    // LC_ALL comes first because it overrides LANG by POSIX rules. A variable that is set but
    // empty counts as unset.
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// Language and region of "ll[_RR][.codeset][@modifier]" (or "ll-RR"); false for C/POSIX and malformed text.
struct LocaleParts {
    std::string language;
    std::string region;
};

// "pt_BR.UTF-8" is cut to "pt_BR" and gives language "pt" and region "BR". The language may
// already be filled in when a bad region returns false, so parts is meaningful only on true.
bool SplitLocale(std::string_view locale, LocaleParts& parts) {
    // With none of these characters present, find_first_of gives npos and the whole text is kept.
    locale = locale.substr(0, locale.find_first_of(".@:"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return false;
    const std::size_t sep = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, sep);
    if (language.size() < 2 || language.size() > 3) return false;
    for (char c : language) {
        if (!IsAlpha(c)) return false;
    }
    parts.language = ToLower(language);
    parts.region.clear();
    if (sep == std::string_view::npos) return true;
    std::string_view region = locale.substr(sep + 1);
    // A script subtag ("zh-Hans-CN") is skipped; only the region is kept.
    const std::size_t next = region.find_first_of("_-");
    // Four characters mark a script. "zh-Hans" ends here with an empty region, while "zh-Hans-CN"
    // goes on with "CN".
    if (region.substr(0, next).size() == 4) {
        if (next == std::string_view::npos) return true;
        region = region.substr(next + 1);
    }
    // A region is two letters or three digits, so "es-419" is accepted.
    const bool letters = region.size() == 2 && IsAlpha(region[0]) && IsAlpha(region[1]);
    const bool digits = region.size() == 3 && IsDigit(region[0]) && IsDigit(region[1]) && IsDigit(region[2]);
    if (!letters && !digits) return false;
    for (char c : region) parts.region += Upper(c);
    return true;
}

// Accepts exactly the form NewIdentifier writes: 32 digits with lower-case hex letters. Upper-case
// hex is rejected.
bool IsIdentifier(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!IsDigit(c) && !(c >= 'a' && c <= 'f')) return false;
    }
    return true;
}

std::string NewIdentifier() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 4; ++word) {
        // Four words of eight hex digits make the 32 characters IsIdentifier demands. Digits come
        // out lowest first, so 0x1234ABCD is written "dcba4321".
        std::uint32_t bits = device();
        for (int nibble = 0; nibble < 8; ++nibble) {
            id += kHex[bits & 0xF];
            bits >>= 4;
        }
    }
    return id;
}

// Strips spaces and control characters at both ends. The unsigned cast matters: bytes of 0x80 and
// up would be negative as signed chars and be stripped from UTF-8 text.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    return std::string(text);
}

// Collects finished browser launchers so they do not linger as zombies.
void ReapBrowsers(std::vector<pid_t>& pids) {
    std::vector<pid_t> running;
    for (pid_t pid : pids) {
        int status = 0;
        // With WNOHANG, 0 means the child is still running. A collected child returns its pid and
        // an error returns -1; both leave the list.
        if (::waitpid(pid, &status, WNOHANG) == 0) running.push_back(pid);
    }
    pids.swap(running);
}

bool LaunchBrowser(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets /dev/null for its standard streams, so its output does not mix with ours and
    // it cannot read our input.
    for (int fd : {0, 1, 2}) {
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    // argv takes non-const char pointers, hence the writable local copies. The URL travels as a
    // single argument and no shell parses it.
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Returns the error number directly instead of setting errno, which is why rc feeds the error
    // message.
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Error("DeviceInfo: cannot start xdg-open: " + std::error_code(rc, std::generic_category()).message());
        return false;
    }
    // Remembered so that the next OpenUrl can collect the process once it has finished.
    State().browsers.push_back(pid);
    return true;
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    DeviceState& state = State();
    const std::string file = Paths::PersistentDataPath() + "/" + std::string(kIdentifierFileName);
    // Both conditions are needed: after the data path changes, the identifier must come from the
    // new location.
    if (!state.identifier.empty() && state.identifierFile == file) return state.identifier;

    std::string id;
    if (Files::Exists(file)) {
        // A failed read becomes an empty string, which fails the check below and is handled like a
        // damaged file.
        id = Trimmed(Files::ReadAllText(file).value_or(std::string()));
        if (!IsIdentifier(id)) {
            std::string message = "DeviceInfo: '" + file + "' does not hold an identifier; making a new one";
            // The damaged file is moved rather than overwritten, and the message names its new
            // place only if the move worked.
            if (auto kept = Files::MoveAside(file)) message += ", old file kept as '" + *kept + "'";
            Log::Error(message);
            id.clear();
        }
    }
    if (id.empty()) {
        id = NewIdentifier();
        // Unsaved, the identifier still holds for this run.
        Files::WriteAllTextAtomic(file, id + "\n");
    }
    state.identifier = id;
    state.identifierFile = file;
    return id;
}

// Tries the override, then the product name the Linux kernel exposes, then "PC". A blank product
// file also ends in "PC".
std::string DeviceInfo::Model() {
    if (State().model) return *State().model;
    const char* kProductFile = "/sys/devices/virtual/dmi/id/product_name";
    if (Files::Exists(kProductFile)) {
        std::string name = Trimmed(Files::ReadAllText(kProductFile).value_or(std::string()));
        if (!name.empty()) return name;
    }
    return "PC";
}

// Scans line by line for the total and returns 0 for unknown: no such line, no kB unit, or a
// number that is unreadable or negative.
int DeviceInfo::MemoryMBFromMeminfo(std::string_view text) {
    constexpr std::string_view kKey = "MemTotal:";
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // For a last line without a newline this steps past the end of the text, which ends the
        // loop.
        at = end + 1;
        if (line.substr(0, kKey.size()) != kKey) continue;
        line.remove_prefix(kKey.size());
        const std::size_t unit = line.rfind("kB");
        if (unit == std::string_view::npos) return 0;
        std::int64_t kilobytes = 0;
        if (!TryParseInt64(line.substr(0, unit), kilobytes) || kilobytes < 0) return 0;
        // 16384000 kB gives 16000 MB. The cap keeps a huge value from overflowing int.
        return static_cast<int>(std::min<std::int64_t>(kilobytes / 1024, std::numeric_limits<int>::max()));
    }
    return 0;
}

int DeviceInfo::SystemMemoryMB() {
    // The static initialiser runs once, so the file is read and the warning logged at most once
    // per process.
    static const int memory = [] {
        const int mb = Files::Exists("/proc/meminfo")
                           ? MemoryMBFromMeminfo(Files::ReadAllText("/proc/meminfo").value_or(std::string()))
                           : 0;
        if (mb == 0) Log::Warning("DeviceInfo: total memory is unknown");
        return mb;
    }();
    return memory;
}

std::string DeviceInfo::CultureNameFromLocale(std::string_view locale) {
    LocaleParts parts;
    // C, POSIX, empty and malformed locales share this default, matching the English that
    // LanguageFromLocale returns for them.
    if (!SplitLocale(locale, parts)) return "en-US";
    return parts.region.empty() ? parts.language : parts.language + "-" + parts.region;
}

SystemLanguage DeviceInfo::LanguageFromLocale(std::string_view locale) {
    LocaleParts parts;
    if (!SplitLocale(locale, parts)) return SystemLanguage::English;
    const std::string& code = parts.language;
    if (code == "zh") {
        // SplitLocale drops the script, so the full locale text is searched again. Script wins
        // over region: "zh-Hant-CN" is Traditional although its region is CN.
        const std::string script = ToLower(locale);
        if (script.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
        if (script.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
        if (parts.region == "TW" || parts.region == "HK" || parts.region == "MO") {
            return SystemLanguage::ChineseTraditional;
        }
        // A bare "zh" names neither script nor region and stays plain Chinese; other regions such
        // as CN or SG fall to Simplified below.
        if (parts.region.empty()) return SystemLanguage::Chinese;
        return SystemLanguage::ChineseSimplified;
    }
    struct Entry {
        std::string_view code;
        SystemLanguage language;
    };
    // Several codes may share one language: "iw" and "in" are the older codes for Hebrew and
    // Indonesian.
    static constexpr Entry kCodes[] = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    for (const Entry& entry : kCodes) {
        if (entry.code == code) return entry.language;
    }
    // A well-formed code missing from the table, such as "fil", is Unknown, whereas malformed text
    // was already answered with English.
    return SystemLanguage::Unknown;
}

std::string_view DeviceInfo::LanguageName(SystemLanguage language) {
    // Indexed by the enum's value, so the names must stay in the enum's order. The assertion below
    // checks the count, not the order.
    static constexpr std::string_view kNames[] = {
        "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian", "Catalan",    "Chinese",
        "ChineseSimplified", "ChineseTraditional", "Czech", "Danish", "Dutch", "English", "Estonian",
        "Faroese",   "Finnish",    "French",     "German",     "Greek",     "Hebrew",     "Hungarian",
        "Icelandic", "Indonesian", "Italian",    "Japanese",   "Korean",    "Latvian",    "Lithuanian",
        "Norwegian", "Polish",     "Portuguese", "Romanian",   "Russian",   "SerboCroatian", "Slovak",
        "Slovenian", "Spanish",    "Swedish",    "Thai",       "Turkish",   "Ukrainian",  "Vietnamese",
        "Unknown",
    };
    static_assert(std::size(kNames) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);
    const auto index = static_cast<std::size_t>(language);
    // A negative value cast to size_t becomes huge, so this one comparison covers both ends.
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

SystemLanguage DeviceInfo::OperatingSystemLanguage() {
    const DeviceState& state = State();
    if (state.language) return *state.language;
    // A language override wins over a culture override, which wins over the environment. With
    // culture "fr-CA" and no language set, the answer is French.
    return LanguageFromLocale(state.culture ? *state.culture : LocaleFromEnvironment());
}

std::string DeviceInfo::CurrentCultureName() {
    const DeviceState& state = State();
    // The language override plays no part here, so culture and language can be set to disagree.
    return CultureNameFromLocale(state.culture ? *state.culture : LocaleFromEnvironment());
}

NetworkReachability DeviceInfo::InternetReachability() {
    // No network probe takes place; without an override a local network is reported.
    return State().reachability.value_or(NetworkReachability::ViaLocalAreaNetwork);
}

std::int64_t DeviceInfo::UtcNowTicks() {
    if (State().utcTicks) return *State().utcTicks;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, hence the division by 100 before adding the ticks of the Unix
    // epoch.
    return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::int64_t DeviceInfo::LocalNowTicks() {
    const std::int64_t utc = UtcNowTicks();
    std::int64_t offset = 0;
    if (State().utcOffsetSeconds) {
        offset = *State().utcOffsetSeconds;
    } else {
        // The zone's offset at that instant, so summer time is honoured.
        const time_t seconds = static_cast<time_t>((utc - kTicksAtUnixEpoch) / 10000000);
        tm local{};
        // If the conversion fails the offset stays 0 and local time equals UTC.
        if (localtime_r(&seconds, &local) != nullptr) offset = local.tm_gmtoff;
    }
    // There are 10000000 ticks in a second, so an offset of 7200 s (two hours) adds 72000000000
    // ticks.
    return utc + offset * 10000000;
}

bool DeviceInfo::OpenUrl(std::string_view url) {
    DeviceState& state = State();
    // Stored before the checks, so LastOpenedUrl also returns links that were refused.
    state.lastUrl = std::string(url);
    ReapBrowsers(state.browsers);
    const std::string lower = ToLower(url.substr(0, 8));
    const std::size_t schemeLength = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    bool clean = schemeLength != 0 && url.size() > schemeLength;
    for (char c : url) {
        // Rejects spaces, control characters and DEL anywhere in the link. The unsigned cast lets
        // UTF-8 bytes through.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) clean = false;
    }
    if (!clean) {
        Log::Error("DeviceInfo: refusing to open '" + std::string(url) + "': only plain http and https links open");
        return false;
    }
    if (state.launchesBrowser) LaunchBrowser(state.lastUrl);
    // True means the link was accepted. With launching off, which is the default, it is merely
    // recorded.
    return true;
}

// The reference is to the shared string, so the next OpenUrl changes what it shows.
const std::string& DeviceInfo::LastOpenedUrl() { return State().lastUrl; }

void DeviceInfo::SetLaunchesBrowser(bool launch) { State().launchesBrowser = launch; }

// In these setters an empty optional removes the override again.
void DeviceInfo::SetCultureName(std::optional<std::string> culture) { State().culture = std::move(culture); }
void DeviceInfo::SetLanguage(std::optional<SystemLanguage> language) { State().language = language; }
void DeviceInfo::SetModel(std::optional<std::string> model) { State().model = std::move(model); }
void DeviceInfo::SetInternetReachability(std::optional<NetworkReachability> reachability) {
    State().reachability = reachability;
}
// A set value freezes the clock, as UtcNowTicks returns the same ticks until it is changed or
// cleared.
void DeviceInfo::SetUtcNowTicks(std::optional<std::int64_t> ticks) { State().utcTicks = ticks; }
void DeviceInfo::SetUtcOffsetSeconds(std::optional<std::int64_t> seconds) { State().utcOffsetSeconds = seconds; }

// Leaves the cached identifier, the last URL and the browser list alone; dropping the list would
// leave running children uncollected.
void DeviceInfo::ResetOverrides() {
    DeviceState& state = State();
    state.culture.reset();
    state.language.reset();
    state.model.reset();
    state.reachability.reset();
    state.utcTicks.reset();
    state.utcOffsetSeconds.reset();
    state.launchesBrowser = false;
}

}  // namespace engine
