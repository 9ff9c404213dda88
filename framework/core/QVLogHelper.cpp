// Log hook with crash-report forwarding guarded against its own error lines, and the local log file.
#include "framework/core/QVLogHelper.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/core/QVString.h"
#include "framework/core/ZintraPathExtension.h"

namespace QV {
namespace {

// Receives the engine's log lines, hands errors to the platform's crash reporting and appends
// lines to a local file when the configuration asks for it. LogMessageReceived opens the file and
// installs HandleLog, which then runs for the logged lines. The writer and its path live in one
// shared object, and a flag stops the crash reporting from feeding itself.
struct LocalFile {
    engine::TextWriter writer;
    std::string path;
};

// Created on first use, so the hook and the path getter work even when no file was ever opened.
LocalFile& File() {
    static LocalFile file;
    return file;
}

// Set while a line is being handed to crash reporting, so an error it logs is not forwarded again.
bool g_forwarding = false;

// Read again for each line, so turning the setting off stops the writing while the file stays
// open; without a configuration it counts as off.
bool IsLogLocalWriter() {
    QVConfigComponent* config = GameEntryBase::QVConfig();
    return config != nullptr && config->IsLogLocalWriter();
}

void OpenLocalFile() {
    engine::Application* app = engine::Application::Current();
    const std::string product = app != nullptr ? app->Info().productName : engine::Paths::ProductName();
    const std::string name = QVLogHelper::LocalFileName(product, engine::DeviceInfo::LocalNowTicks());
    // The device's storage root maps into the user's own data folder on the desktop.
    const auto path =
        engine::Paths::MapDevicePath(ZintraPathExtension::Combine(engine::Paths::kDeviceStorageRoot, name));
    // No mapped path means no local file; logging goes on without one.
    if (!path) return;
    LocalFile& file = File();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ignored);
    if (!file.writer.Open(*path, false)) {
        engine::Log::Warning("Local log file could not be created; going on without it.");
        return;
    }
    // Leaves reading and writing to the owner alone; a failure here is ignored and the file is
    // still used.
    std::filesystem::permissions(*path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ignored);
    // Set only after a successful open, so the path stays empty when creation failed.
    file.path = *path;
}

}  // namespace

void QVLogHelper::LogMessageReceived() {
    // The open check keeps a second call from starting another file, and opening comes before the
    // hook so that the first hooked line can already be written.
    if (IsLogLocalWriter() && !File().writer.IsOpen()) OpenLocalFile();
    engine::Log::SetHook(&QVLogHelper::HandleLog);
}

bool QVLogHelper::ForwardingError() {
    return g_forwarding;
}

void QVLogHelper::HandleLog(std::string_view message, std::string_view stack, engine::LogType type) {
    const bool isError = type == engine::LogType::Error || type == engine::LogType::Exception;
    IPlatformLink* platform = GameEntryBase::PlatformLink();
    // An error logged during the hand-over finds the flag set and skips this block, which ends the
    // recursion, but it still reaches the file part below.
    if (isError && platform != nullptr && !g_forwarding) {
        g_forwarding = true;
        const auto [kind, text] = MessageParts(message);
        try {
            platform->RecordCustomException(kind, text, stack);
        } catch (...) {
            // Crash reporting must not turn a logged error into a crash.
        }
        // Reached after a caught exception too; otherwise one failed report would stop all later
        // forwarding.
        g_forwarding = false;
    }
    LocalFile& file = File();
    if (IsLogLocalWriter() && file.writer.IsOpen()) {
        // Message and stack go out as one write, with the stack starting on its own line.
        std::string line(message);
        line.push_back('\n');
        line.append(stack);
        file.writer.WriteLine(line);
        // Flushed for each entry, so the last lines before a crash are not left in the writer's
        // buffer.
        file.writer.Flush();
    }
}

// The ticks are already local, so the calendar types only do arithmetic and no time zone is
// applied. For product "Game" and 864,000,000,000 ticks past the Unix epoch, the division gives
// 86,400 seconds, hence "Game_Log_1970-01-02-00-00-00.txt".
std::string QVLogHelper::LocalFileName(std::string_view product, long long localTicks) {
    using namespace std::chrono;
    const long long ticksPerSecond = 10'000'000;
    const long long unixSeconds = (localTicks - engine::DeviceInfo::kTicksAtUnixEpoch) / ticksPerSecond;
    const sys_seconds when{seconds(unixSeconds)};
    // Rounds down to midnight; what remains of the time is the hour, minute and second.
    const sys_days day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{when - day};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u-%02d-%02d-%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return std::string(product) + "_Log_" + stamp + ".txt";
}

const std::string& QVLogHelper::LocalFilePath() {
    return File().path;
}

void QVLogHelper::CloseLocalFile() {
    File().writer.Close();
    // Cleared along with the close, so LocalFilePath never names a file that is no longer being
    // written.
    File().path.clear();
}

std::pair<std::string, std::string> QVLogHelper::MessageParts(std::string_view message) {
    return QVString::GetMessageParts(message);
}

}  // namespace QV
