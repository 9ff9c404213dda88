// Path building with escape refusal, and the file helpers over engine::Files.
#include "framework/core/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "appfw/utility/PathUtility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/core/QVDebug.h"
#include "framework/core/ZintraPathExtension.h"

namespace QV {
namespace {

namespace fs = std::filesystem;

// Builds paths under a few base folders and carries out small file operations on them. Relative
// input goes through one resolver that logs a refusal and yields nothing, and its callers then
// return an empty path or false before touching the disk. Folder getters create what they return,
// while the file getter only builds the text. Deleting by full path takes a separate check that
// follows links first.
std::optional<std::string> Under(std::string_view root, std::string_view relative) {
    auto resolved = engine::Paths::ResolveUnder(root, relative);
    if (!resolved) QVDebug::Error("Refused a path outside its folder: " + std::string(relative));
    return resolved;
}

// True when path lies below root once links are followed (a linked folder inside root may point anywhere).
bool Inside(const fs::path& root, const fs::path& path) {
    // The error-code overloads report a failed lookup through ec instead of throwing.
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    // The root itself does not count as inside, so the whole data folder can not be deleted
    // through this check.
    return !ec && engine::Paths::ResolvesInside(base, target) && target != base;
}

}  // namespace

std::string FileUtils::GetCustomPath(std::string_view subPath) {
    const auto mapped = engine::Paths::MapDevicePath(
        ZintraPathExtension::Combine(engine::Paths::kDeviceStorageRoot, "/", subPath));
    // An unmapped path returns before any folder is made.
    if (!mapped) return {};
    IsNotExistsToCreateDirectory(*mapped);
    return *mapped;
}

std::string FileUtils::GetReadWritePath(std::string_view subPath) {
    const auto path = Under(engine::Paths::ReadWritePath(), subPath);
    if (!path) return {};
    IsNotExistsToCreateDirectory(*path);
    return *path;
}

std::string FileUtils::GetFileInReadWritePath(std::string_view fileName) {
    // Only the path is built here; neither the file nor its parent folder is created.
    return Under(engine::Paths::ReadWritePath(), fileName).value_or(std::string());
}

bool FileUtils::IsExists(std::string_view filePath) {
    return engine::Files::Exists(fs::path(filePath));
}

bool FileUtils::IsNotExistsToCreateDirectory(std::string_view directory) {
    std::error_code error;
    // An existing folder is a success, so callers can ask for the same one repeatedly without an
    // error being logged.
    if (fs::is_directory(directory, error)) return true;
    fs::create_directories(directory, error);
    // Creation may report no error and still leave no folder; the message then carries the path in
    // place of the error text.
    if (error || !fs::is_directory(directory)) {
        QVDebug::Error("创建目标目录失败：" + (error ? error.message() : std::string(directory)));
        return false;
    }
    return true;
}

bool FileUtils::CreateFile(std::string_view path, std::string_view text) {
    const bool written = engine::Files::WriteAllText(fs::path(path), text);
    if (written) QVDebug::Log("创建" + std::string(path), QVDebug::Amber);
    return written;
}

bool FileUtils::DeleteDirectory(std::string_view path, bool relative) {
    std::string target;
    if (relative) {
        const auto resolved = Under(engine::Paths::ReadWritePath(), path);
        if (!resolved) return false;
        target = *resolved;
    } else {
        // A full path has not been through Under, so it is checked with links resolved: a linked
        // folder below the data folder that points elsewhere is refused.
        if (!Inside(engine::Paths::PersistentDataPath(), fs::path(path))) {
            QVDebug::Error("Refused to delete a folder outside the data folder: " + std::string(path));
            return false;
        }
        target = std::string(path);
    }
    // A missing folder gives false without a log, the same result as a refusal.
    if (!engine::Files::DirectoryExists(target)) return false;
    const bool deleted = engine::Files::DeleteDirectory(target);
    if (deleted) QVDebug::Log("Remove:" + target, QVDebug::Amber);
    return deleted;
}

void FileUtils::RemoveEmptyDirectory(std::string_view directory) {
    if (!engine::Files::DirectoryExists(fs::path(directory))) return;
    for (const std::string& file : engine::Files::ListFilesRecursive(fs::path(directory))) {
        // The match is on the whole path text, so "a/.gitkeep" stays, and so does
        // "a/.gitkeep.bak".
        if (file.find(".gitkeep") == std::string::npos) engine::Files::Delete(file);
    }
    QVDebug::Log("Remove:" + std::string(directory), QVDebug::Amber);
    std::error_code error;
    // If the folder can not be opened, error is set and the loop runs zero times.
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        // is_directory follows links, so the symlink test is what keeps a linked folder's target
        // from being walked. Only child folders are handed on, not directory itself.
        if (entry.is_directory() && !entry.is_symlink())
            appfw::PathUtility::RemoveEmptyDirectory(entry.path());
    }
}

std::vector<std::string> FileUtils::GetFiles(std::string_view folder) {
    const std::string root = ZintraPathExtension::Assets2SystemPath("Assets/GameMain/" + std::string(folder));
    std::vector<std::string> files;
    if (!engine::Files::DirectoryExists(root)) return files;
    for (std::string& file : engine::Files::ListFilesRecursive(root)) {
        // ListFilesRecursive returns strings this loop owns, so each kept one is moved rather than
        // copied.
        if (!file.ends_with(".meta")) files.push_back(std::move(file));
    }
    engine::Log::Info("Found " + std::to_string(files.size()) + " files in " + root);
    return files;
}

std::string FileUtils::GetPlatformPath() {
    engine::Application* app = engine::Application::Current();
    // Without a running application the platform counts as Desktop.
    const engine::PlatformKind platform =
        app != nullptr ? app->Info().platform : engine::PlatformKind::Desktop;
    switch (platform) {
        case engine::PlatformKind::Android:
            return "Android";
        case engine::PlatformKind::IPhone:
            return "IOS";
        case engine::PlatformKind::Desktop:
            // Desktop leaves the switch and shares the final return with a value that matches no
            // case.
            break;
    }
    return "Windows64";
}

}  // namespace QV
