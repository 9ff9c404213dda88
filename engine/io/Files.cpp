// File operations over POSIX descriptors (for fsync) and std::filesystem (for folders).
#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads, writes, moves and deletes files and folders, and turns failures into a message and a
// false or empty result. Plain and atomic writes share the steps of creating the parent folder and
// looping until the bytes are out, but the atomic path fills a temporary sibling and renames it
// over the target. Whole-file reads go through one raw reader, on which the text and line readers
// build. TextWriter keeps a buffered stream open instead, so its errors may surface only at a
// flush or close. The system's error number is overwritten by later calls, so its text is taken
// right after the call that failed.
std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

std::string FailureText(std::string_view what, const fs::path& path, const std::string& reason) {
    return "Files: " + std::string(what) + " '" + path.generic_string() + "' failed: " + reason;
}

void LogFailure(std::string_view what, const fs::path& path, const std::string& reason) {
    Log::Error(FailureText(what, path, reason));
}

// The span borrows the text's memory, so the text must outlive it.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A failure goes to `failure` when given (a thread that must not log), else to the log.
void Fail(std::string* failure, std::string_view what, const fs::path& path, const std::string& reason) {
    if (failure != nullptr) {
        *failure = FailureText(what, path, reason);
    } else {
        LogFailure(what, path, reason);
    }
}

// Returns true when the parent exists or was created. With `failure` given, the message goes there
// and nothing is logged, which lets WriteAtomic run on a thread that must not log.
bool EnsureParent(const fs::path& file, std::string* failure = nullptr) {
    const fs::path parent = file.parent_path();
    // A bare name such as "a.txt" has no parent part and lands in the working directory, so there
    // is nothing to create.
    if (parent.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(parent, ec)) return true;
    fs::create_directories(parent, ec);
    if (ec) {
        Fail(failure, "create folder", parent, ec.message());
        return false;
    }
    return true;
}

// One write call may take only part of the data, so this loops from where the last one stopped: of
// 10000 bytes, if 4096 go first, the next call offers the remaining 5904. On false, errno still
// holds the reason for the caller.
bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal arrived before anything was written; the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Shared by the replacing and appending writers, which differ only in `flags`: O_TRUNC empties the
// file at open, O_APPEND puts each write at its current end.
bool WriteWithFlags(const fs::path& file, std::span<const std::uint8_t> bytes, int flags, std::string_view what) {
    if (!EnsureParent(file)) return false;
    // O_CLOEXEC keeps the descriptor out of programs this process starts. The mode applies only
    // when the file is created, and the process's umask may narrow it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0) {
        LogFailure(what, file, ErrnoText());
        return false;
    }
    bool ok = WriteFully(fd, bytes);
    // Taken before close, which may change errno.
    std::string reason = ok ? std::string() : ErrnoText();
    // Close can report a late write error, so it counts as a failure, but an earlier reason is not
    // replaced by it.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) LogFailure(what, file, reason);
    return ok;
}

// "." + name + ".tmp": what every temporary of the file starts with, followed by "<pid>_<counter>".
std::string TempPrefix(const fs::path& file) { return "." + file.filename().string() + ".tmp"; }

// A name no other writer of this process picks; O_EXCL guards against leftovers of earlier runs.
fs::path TempSibling(const fs::path& file) {
    // Atomic: the save writer's thread picks names too.
    static std::atomic<unsigned> counter{0};
    // The increment and the read are one atomic step, so two threads cannot get the same number;
    // the first is 1.
    const unsigned n = ++counter;
    std::string name = TempPrefix(file);
    // For "prefs.json" in process 812, the first name is ".prefs.json.tmp812_1".
    // RemoveStaleTemporaries takes this form apart again, so the two must change together.
    name.append(std::to_string(::getpid())).append("_").append(std::to_string(n));
    return file.parent_path() / name;
}

// Makes the rename itself durable; a failure here is not worth failing the write for.
void SyncFolder(const fs::path& folder) {
    // An empty folder means the working directory, which open needs spelled as ".".
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The order matters: write, fsync, close, rename, then sync the folder. Until the rename the
// target is untouched, so a failure at any earlier step leaves the old content in place.
bool WriteAtomic(const fs::path& file, std::span<const std::uint8_t> bytes, std::string* failure = nullptr) {
    // A path ending in a separator has no file name to replace or to build a temporary name from.
    if (file.filename().empty()) {
        Fail(failure, "atomic write", file, "no file name");
        return false;
    }
    if (!EnsureParent(file, failure)) return false;
    const fs::path temp = TempSibling(file);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(failure, "atomic write", temp, ErrnoText());
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name
    // pointing at an empty or partial file. The && also skips fsync after a failed write, so errno
    // belongs to the step that failed.
    bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    // The temporary sits in the target's folder, so this normally stays within one file system,
    // where rename replaces the target in a single step.
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Fail(failure, "atomic write", file, reason);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

// Returns the bytes unchanged, or nullopt after logging. An empty file gives an empty string,
// which callers can tell apart from a failure.
std::optional<std::string> ReadRaw(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure("read", file, ErrnoText());
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0) {
            if (errno == EINTR) continue;
            // Logged before close so that errno is still that of the read.
            LogFailure("read", file, ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        // Zero bytes means the end of the file; a short read does not, so the loop goes on after
        // one.
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

void DropByteOrderMark(std::string& text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

}  // namespace

bool Files::Exists(const Path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

std::optional<std::string> Files::ReadAllText(const Path& file) {
    auto text = ReadRaw(file);
    if (text) DropByteOrderMark(*text);
    return text;
}

// Goes to ReadRaw directly, so a leading byte-order mark stays in the result, unlike in
// ReadAllText.
std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const Path& file) {
    auto raw = ReadRaw(file);
    if (!raw) return std::nullopt;
    return std::vector<std::uint8_t>(raw->begin(), raw->end());
}

// "a\r\n\nb" gives "a", "" and "b": blank lines in the middle are kept. An empty file gives an
// empty list, not nullopt.
std::optional<std::vector<std::string>> Files::ReadLines(const Path& file) {
    auto text = ReadAllText(file);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        // The last line may lack a newline; it then runs to the end of the text, and the `start`
        // set below passes the size and ends the loop.
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool Files::WriteAllText(const Path& file, std::string_view text) {
    return WriteWithFlags(file, AsBytes(text), O_TRUNC, "write");
}

bool Files::WriteAllBytes(const Path& file, std::span<const std::uint8_t> bytes) {
    return WriteWithFlags(file, bytes, O_TRUNC, "write");
}

bool Files::WriteAllTextAtomic(const Path& file, std::string_view text) { return WriteAtomic(file, AsBytes(text)); }

// `failure` is written only when the write fails; on success it keeps what it held.
bool Files::WriteAllTextAtomic(const Path& file, std::string_view text, std::string& failure) {
    return WriteAtomic(file, AsBytes(text), &failure);
}

bool Files::WriteAllBytesAtomic(const Path& file, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(file, bytes);
}

bool Files::AppendLine(const Path& file, std::string_view line) {
    // Text and newline are joined first so that they go out together rather than in two separate
    // writes.
    std::string text(line);
    text += '\n';
    return WriteWithFlags(file, AsBytes(text), O_APPEND, "append");
}

bool Files::Delete(const Path& file) {
    std::error_code ec;
    // Looks at a link itself, not its target, so a dangling link counts as present and is removed.
    const fs::file_status status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found) return true;
    // fs::remove would also delete an empty folder, so folders are turned away first.
    if (status.type() == fs::file_type::directory) {
        LogFailure("delete", file, "it is a folder");
        return false;
    }
    fs::remove(file, ec);
    if (ec) {
        LogFailure("delete", file, ec.message());
        return false;
    }
    return true;
}

bool Files::Move(const Path& from, const Path& to) {
    if (!EnsureParent(to)) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        LogFailure("move", from, ec.message() + " (to '" + to.generic_string() + "')");
        return false;
    }
    return true;
}

// Tries ".corrupt", then ".corrupt.1" up to ".corrupt.999", and takes the first free name. Returns
// nullopt when all are taken or the rename fails.
std::optional<std::string> Files::MoveAside(const Path& file) {
    const std::string base = file.generic_string() + ".corrupt";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string target = attempt == 0 ? base : base + "." + std::to_string(attempt);
        std::error_code ec;
        // Move replaces its target, so a taken name must be skipped here. A dangling link counts
        // as taken too.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (!Move(file, target)) return std::nullopt;
        return target;
    }
    LogFailure("move aside", file, "too many kept copies");
    return std::nullopt;
}

int Files::RemoveStaleTemporaries(const Path& file) {
    if (file.filename().empty()) return 0;
    const std::string prefix = TempPrefix(file);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Something must follow the prefix, since the process id and counter are read from there.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // "<pid>_<counter>": a writer that still runs may be between its write and its rename.
        const std::string rest = name.substr(prefix.size());
        const std::size_t underscore = rest.find('_');
        // In "812_3" the underscore is at 3 and the id is 812. Names without an id or an
        // underscore are not of this form and are left alone.
        if (underscore == 0 || underscore == std::string::npos) continue;
        if (!std::all_of(rest.begin(), rest.end(), [](char c) { return (c >= '0' && c <= '9') || c == '_'; })) continue;
        const long pid = std::strtol(rest.substr(0, underscore).c_str(), nullptr, 10);
        // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it
        // exists but belongs to another user, so its file stays as well; this process's own
        // temporaries are also kept.
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        std::error_code removeError;
        // A folder or link that happens to bear such a name is not touched.
        if (it->symlink_status(removeError).type() != fs::file_type::regular) continue;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0) {
        Log::Warning("Files: removed " + std::to_string(removed) + " temporary file(s) of '" + file.generic_string() +
                     "' left by an interrupted save");
    }
    return removed;
}

bool Files::DirectoryExists(const Path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool Files::CreateDirectory(const Path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    // A separate code keeps the reason from the creation in `ec` for the message below.
    std::error_code checkError;
    if (ec || !fs::is_directory(folder, checkError)) {
        LogFailure("create folder", folder, ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    return true;
}

bool Files::DeleteDirectory(const Path& folder) {
    // A slip in a computed path must not wipe the working directory or the whole disk.
    const fs::path normal = folder.lexically_normal();
    // The normal form is worked out from the text alone: "a/.." becomes "." and "a/../.." becomes
    // "..", so both are refused.
    if (normal.empty() || normal == "." || normal == normal.root_path() || normal.filename() == "..") {
        LogFailure("delete folder", folder, "refusing to delete a root or the working directory");
        return false;
    }
    std::error_code ec;
    // Does not follow a final link, so a link to a folder is refused instead of its target being
    // emptied.
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() != fs::file_type::directory) {
        LogFailure("delete folder", folder, "not a folder");
        return false;
    }
    fs::remove_all(folder, ec);
    if (ec) {
        LogFailure("delete folder", folder, ec.message());
        return false;
    }
    return true;
}

// If the walk breaks off, the error is logged and the files found so far are still returned.
// Folders that deny access are skipped without a message.
std::vector<std::string> Files::ListFilesRecursive(const Path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        LogFailure("list", folder, "not a folder");
        return files;
    }
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().generic_string());
    }
    if (ec) LogFailure("list", folder, ec.message());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// A failed open is logged and leaves the writer closed, so callers learn of it from IsOpen.
TextWriter::TextWriter(const std::filesystem::path& file, bool append) { Open(file, append); }

TextWriter::~TextWriter() { Close(); }

// The source is left with a null stream, so its destructor does not close the one taken over here.
TextWriter::TextWriter(TextWriter&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)) {}

TextWriter& TextWriter::operator=(TextWriter&& other) noexcept {
    // Without this check, a self-move would close its own stream.
    if (this != &other) {
        Close();
        file_ = std::exchange(other.file_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

// The old file is closed first, so after a failed open the writer holds no file at all.
bool TextWriter::Open(const std::filesystem::path& file, bool append) {
    Close();
    if (!EnsureParent(file)) return false;
    file_ = std::fopen(file.c_str(), append ? "ab" : "wb");
    if (file_ == nullptr) {
        LogFailure("open", file, ErrnoText());
        return false;
    }
    path_ = file.generic_string();
    return true;
}

// Success means the stream took the text, which may still sit in its buffer until Flush or Close.
bool TextWriter::Write(std::string_view text) {
    if (file_ == nullptr) return false;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        LogFailure("write", path_, ErrnoText());
        return false;
    }
    return true;
}

bool TextWriter::WriteLine(std::string_view line) { return Write(line) && Write("\n"); }

bool TextWriter::Flush() {
    if (file_ == nullptr) return false;
    if (std::fflush(file_) != 0) {
        LogFailure("flush", path_, ErrnoText());
        return false;
    }
    return true;
}

// Can be called repeatedly. fclose writes out what is still buffered, so a full disk may show up
// only here.
void TextWriter::Close() {
    if (file_ == nullptr) return;
    if (std::fclose(file_) != 0) LogFailure("close", path_, ErrnoText());
    // The stream is gone even when fclose fails, so the pointer must not be used again.
    file_ = nullptr;
}

}  // namespace engine
