// The asset scripts' tables as the scripts read them: the main table, then each game's part from the folder
// beside it (tools/art/sprites.d, tools/sound/sounds.d), in name order.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

// `table` is tools/art/sprites.json or tools/sound/sounds.json; `lists` the keys whose arrays the parts
// extend ("sprites", "sounds") and `maps` the keys whose objects they add to ("atlases").
inline nlohmann::json LoadAssetTable(const std::filesystem::path& table,
                                     const std::vector<std::string>& lists,
                                     const std::vector<std::string>& maps = {}) {
    nlohmann::json whole = ReadJsonFile(table);
    std::filesystem::path parts = table.parent_path() / (table.stem().string() + ".d");
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(parts)) {
        for (const auto& e : std::filesystem::directory_iterator(parts))
            if (e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const nlohmann::json part = ReadJsonFile(f);
        for (const auto& key : lists)
            if (part.contains(key))
                for (const auto& row : part[key]) whole[key].push_back(row);
        for (const auto& key : maps)
            if (part.contains(key))
                for (const auto& [k, v] : part[key].items()) whole[key][k] = v;
    }
    return whole;
}

}  // namespace testsupport
