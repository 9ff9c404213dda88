// Line files through engine::Files, with names kept inside their folder.
#include "framework/core/FilesDataManager.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/core/QVDebug.h"
#include "framework/core/ZintraPathExtension.h"

namespace QV {
namespace {

// Appends to, reads and deletes line files, resolving each name against its folder through one
// shared helper. A refused name is logged there and comes back as nothing, so callers stop before
// touching the disk.
std::optional<std::string> FileIn(std::string_view folder, std::string_view name) {
    auto path = engine::Paths::ResolveUnder(folder, name);
    if (!path) QVDebug::Error("FilesDataManager: refused the file name '" + std::string(name) + "'.");
    return path;
}

}  // namespace

std::string FilesDataManager::PathURL() {
    return "jar:file://" + ZintraPathExtension::DataPath() + "!/assets/";
}

bool FilesDataManager::CreateFile(std::string_view name, std::string_view text) {
    // Three arguments select the folder overload, so this does not call itself.
    return CreateFile(engine::Paths::PersistentDataPath(), name, text);
}

bool FilesDataManager::CreateFile(std::string_view folder, std::string_view name, std::string_view text) {
    QVDebug::Log(folder);
    const auto path = FileIn(folder, name);
    // A second call with the same name adds a line rather than replacing the file.
    return path && engine::Files::AppendLine(*path, text);
}

std::optional<std::vector<std::string>> FilesDataManager::LoadFile(std::string_view folder,
                                                                   std::string_view name) {
    const auto path = FileIn(folder, name);
    // Callers can not tell a refused name from a missing file by the result.
    if (!path || !engine::Files::Exists(*path)) return std::nullopt;
    return engine::Files::ReadLines(*path);
}

bool FilesDataManager::DeleteFile(std::string_view folder, std::string_view name) {
    const auto path = FileIn(folder, name);
    return path && engine::Files::Delete(*path);
}

}  // namespace QV
