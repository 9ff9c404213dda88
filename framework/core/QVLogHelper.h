// The engine log hook: errors and exceptions to crash reporting, and every line to an optional local file.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace QV {

class QVLogHelper {
public:
    // Once, after the registry is filled: opens the local file when "LogLocalWriter" is set, then hooks the
    // log.
    static void LogMessageReceived();
    // The hook itself: Error and Exception go to the platform's crash reporting (once, never re-entered);
    // every type goes to the local file while it is open.
    static void HandleLog(std::string_view message, std::string_view stack, engine::LogType type);
    // True while a logged error is being handed to the platform's crash reporting: that error is already in
    // the log and is not written again.
    static bool ForwardingError();

    // "<product>_Log_yyyy-MM-dd-HH-mm-ss.txt" for a local time in 100-ns ticks from 0001-01-01.
    static std::string LocalFileName(std::string_view product, long long localTicks);
    // The open local file's path, empty when none.
    static const std::string& LocalFilePath();
    // Closes the local file (tests; the game keeps it for the whole run).
    static void CloseLocalFile();
    // "kind: text" split at the first ':' into trimmed parts; ("Exception", whole) without one.
    static std::pair<std::string, std::string> MessageParts(std::string_view message);
};

}  // namespace QV
