// Whole-file and folder operations plus a kept-open text writer; failures are logged and reported, never thrown.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writers create missing parent folders. Deleting something that is already gone succeeds.
class Files {
public:
    using Path = std::filesystem::path;

    // True for an existing regular file (a folder is not a file).
    static bool Exists(const Path& file);
    // Whole file as text, a leading UTF-8 byte-order mark dropped; nullopt (logged) when unreadable.
    static std::optional<std::string> ReadAllText(const Path& file);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const Path& file);
    // Lines split at '\n' with a trailing '\r' dropped; a final newline adds no empty line.
    static std::optional<std::vector<std::string>> ReadLines(const Path& file);

    // Replace the file in place (a crash mid-write may leave it partial).
    static bool WriteAllText(const Path& file, std::string_view text);
    static bool WriteAllBytes(const Path& file, std::span<const std::uint8_t> bytes);
    // Temp file in the same folder, flushed to disk, then renamed over the target: old or new, never half.
    static bool WriteAllTextAtomic(const Path& file, std::string_view text);
    // The same without logging: a failure's message goes to `failure` (for threads other than the main one).
    static bool WriteAllTextAtomic(const Path& file, std::string_view text, std::string& failure);
    static bool WriteAllBytesAtomic(const Path& file, std::span<const std::uint8_t> bytes);
    // Appends text and '\n', creating the file when missing.
    static bool AppendLine(const Path& file, std::string_view line);
    static bool Delete(const Path& file);
    // Renames a file, replacing the target.
    static bool Move(const Path& from, const Path& to);
    // Renames a damaged file to "<file>.corrupt" (".corrupt.1", ... when taken) so nothing is overwritten;
    // returns the new name.
    static std::optional<std::string> MoveAside(const Path& file);
    // Removes the temporary files that atomic writes of `file` left behind when their process died mid-write
    // (those of live processes stay); returns how many went.
    static int RemoveStaleTemporaries(const Path& file);

    static bool DirectoryExists(const Path& folder);
    // Creates the folder and its missing parents.
    static bool CreateDirectory(const Path& folder);
    // Removes the folder and everything inside; refuses an empty path and the file-system root.
    static bool DeleteDirectory(const Path& folder);
    // Every regular file below the folder, as folder-prefixed '/' paths in byte order.
    static std::vector<std::string> ListFilesRecursive(const Path& folder);
};

// A text file kept open for many small writes (log files); closes on destruction.
class TextWriter {
public:
    TextWriter() = default;
    TextWriter(const std::filesystem::path& file, bool append);
    ~TextWriter();
    TextWriter(TextWriter&& other) noexcept;
    TextWriter& operator=(TextWriter&& other) noexcept;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Opens (truncating unless append), closing any file already open.
    bool Open(const std::filesystem::path& file, bool append);
    bool IsOpen() const { return file_ != nullptr; }
    bool Write(std::string_view text);
    bool WriteLine(std::string_view line);
    // Hands buffered text to the operating system.
    bool Flush();
    void Close();

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace engine
