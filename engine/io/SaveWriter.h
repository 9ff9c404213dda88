// Saves written off the frame: a writer thread takes whole file texts and writes each with the same atomic
// write (temporary file, flush, rename), the newest text of a file replacing one still waiting.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class SaveWriter {
public:
    // Off (the default): Write writes at once on the caller's thread. On: Write queues and returns.
    static void SetBackground(bool on);
    static bool Background();
    // Writes `text` to `file` atomically, now or on the writer thread; true when written or queued. A queued
    // write that fails is logged on the next Write or Flush.
    static bool Write(const std::filesystem::path& file, std::string text);
    // Waits until every queued write is on disk (loads, shutdown and tests call it); false when one failed.
    static bool Flush();
    // Waits for a queued write of this file only (cheap when none waits).
    static void FlushFile(const std::filesystem::path& file);
};

}  // namespace engine
