// Backups of unreadable setting objects.
#include "framework/core/SettingObjectStore.h"

#include "engine/io/Files.h"
#include "framework/core/QVDebug.h"

namespace QV {
namespace {

// Setting names are free text; only safe file-name characters reach the backup's name.
std::string SafeFilePart(std::string_view name) {
    std::string out;
    for (const char c : name) {
        // Works byte by byte, so a character of three UTF-8 bytes becomes three underscores and
        // "a/b" becomes "a_b".
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-' || c == '.';
        out.push_back(safe ? c : '_');
    }
    // An empty name still yields a part, and a leading dot gets an underscore before it: ".x"
    // becomes "_.x".
    if (out.empty() || out.front() == '.') out.insert(out.begin(), '_');
    return out;
}

}  // namespace

// Different names can map to the same file part ("a/b" and "a_b"), and one setting can fail more
// than once. The loop therefore takes the first free path, "....unreadable", then
// "....unreadable.1", so an earlier backup is not overwritten.
std::string SettingObjectStore::BackupPath(const appfw::SettingComponent& setting, std::string_view name) {
    const std::string base = setting.FilePath().string() + "." + SafeFilePart(name) + ".unreadable";
    std::string path = base;
    for (int n = 1; engine::Files::Exists(path); ++n) path = base + "." + std::to_string(n);
    return path;
}

void SettingObjectStore::ReportNoStore(std::string_view name) {
    QVDebug::Error("Setting object '" + std::string(name) + "': no setting store in the registry.");
}

void SettingObjectStore::KeepUnreadable(const appfw::SettingComponent& setting, std::string_view name,
                                        const std::string& text, std::string_view problem) {
    const std::string backup = BackupPath(setting, name);
    // The write comes before the log line because the message reports its outcome. A failed write
    // is only logged; the caller carries on either way.
    const bool kept = engine::Files::WriteAllTextAtomic(backup, text);
    QVDebug::Error("Setting object '" + std::string(name) + "' " + std::string(problem) +
                   "; starting from a new one" +
                   (kept ? ", its text is kept in " + backup : ", and its text could not be kept"));
}

}  // namespace QV
