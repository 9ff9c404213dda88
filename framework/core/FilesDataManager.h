// Plain line files under a folder: append a line, read all lines, delete.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/QVInstance.h"

namespace QV {

// File names must stay inside their folder ("..", absolute names are refused and logged).
class FilesDataManager : public QVInstance<FilesDataManager> {
public:
    // In the persistent data folder.
    bool CreateFile(std::string_view name, std::string_view text);
    // Appends the text as one line, creating the file when missing.
    bool CreateFile(std::string_view folder, std::string_view name, std::string_view text);
    // Every line in order, or nothing when the file can not be opened.
    std::optional<std::vector<std::string>> LoadFile(std::string_view folder, std::string_view name);
    bool DeleteFile(std::string_view folder, std::string_view name);

    static std::string PathURL();
    std::string filepath = PathURL() + "/my.xml";
};

}  // namespace QV
