// File-system paths and small file operations for the few places that write files (downloads, screenshots).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QV {

// Paths that would leave their base folder ("..", or absolute where a relative one is expected) are refused
// (logged): the operation does nothing and path results are empty.
class FileUtils {
public:
    // The device storage folder for a sub path (inside the user's data folder on the desktop), created.
    static std::string GetCustomPath(std::string_view subPath);
    // The framework's read-write folder for a sub path, created.
    static std::string GetReadWritePath(std::string_view subPath);
    static std::string GetFileInReadWritePath(std::string_view fileName);
    static bool IsExists(std::string_view filePath);
    // False (logged "创建目标目录失败：...") when the folder can not be made.
    static bool IsNotExistsToCreateDirectory(std::string_view directory);
    static bool CreateFile(std::string_view path, std::string_view text);
    // Relative paths lie under the read-write folder; others must lie inside the user's data folder.
    static bool DeleteDirectory(std::string_view path, bool relative);
    // Deletes every file below except ".gitkeep" ones, then the empty folders below.
    static void RemoveEmptyDirectory(std::string_view directory);
    // Files under "Assets/GameMain/{folder}" except ".meta" ones; empty when the folder is missing.
    static std::vector<std::string> GetFiles(std::string_view folder);
    // "Android", "IOS" or "Windows64".
    static std::string GetPlatformPath();
};

}  // namespace QV
