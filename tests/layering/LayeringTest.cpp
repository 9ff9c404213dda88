// No layer includes a layer above it: every source file's project includes are checked against the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Both sides are plain prefixes of paths written from the source root with forward slashes. The
// closing slash matters: without it "app" would also match "appfw/".
struct Rule {
    const char* folder;                  // files under this folder...
    std::vector<const char*> forbidden;  // ...never include a header under any of these
};

// A file answers to every rule whose folder begins its path, so framework/core/ files obey both
// the framework/ rule and their own. A new area under game/ needs its own row and an entry in the
// other areas' lists.
const Rule kRules[] = {
    {"engine/", {"appfw/", "framework/", "game/", "app/"}},
    {"appfw/", {"framework/", "game/", "app/"}},
    {"framework/", {"game/", "app/"}},
    {"framework/core/", {"framework/ui/", "framework/platform/"}},
    {"framework/ui/", {"framework/platform/"}},
    {"game/", {"app/"}},
    // Inside the game: the core reaches no area and no area another; only game/games sees them all.
    {"game/core/", {"game/shell/", "game/party/", "game/racing/", "game/shooting/", "game/arcade/", "game/games/"}},
    {"game/shell/", {"game/party/", "game/racing/", "game/shooting/", "game/arcade/", "game/games/"}},
    {"game/party/", {"game/shell/", "game/racing/", "game/shooting/", "game/arcade/", "game/games/"}},
    {"game/racing/", {"game/shell/", "game/party/", "game/shooting/", "game/arcade/", "game/games/"}},
    {"game/shooting/", {"game/shell/", "game/party/", "game/racing/", "game/arcade/", "game/games/"}},
    {"game/arcade/", {"game/shell/", "game/party/", "game/racing/", "game/shooting/", "game/games/"}},
};

struct Breach {
    std::string file;
    int line;
    std::string include;
};

// The project includes of one file ("engine/core/Log.h" style), with their lines.
std::vector<std::pair<int, std::string>> Includes(const std::filesystem::path& file) {
    std::vector<std::pair<int, std::string>> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // #  include "path": spaces allowed around the '#'.
        size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        const size_t open = line.find_first_not_of(" \t", i + 7);
        // Angle-bracket includes stop here, since their first character is not a quote.
        if (open == std::string::npos || line[open] != '"') continue;
        const size_t close = line.find('"', open + 1);
        // For #include "a/b.h" the quotes are at 9 and 15, so 15 - 9 - 1 = 5 characters are taken:
        // a/b.h.
        if (close != std::string::npos) found.emplace_back(n, line.substr(open + 1, close - open - 1));
    }
    return found;
}

std::vector<Breach> FindBreaches(const std::filesystem::path& root) {
    std::vector<Breach> breaches;
    for (const char* top : {"engine", "appfw", "framework", "game", "app"}) {
        // The iterator throws on a folder that doesn't exist, and the probe tree below has just
        // some of them.
        if (!std::filesystem::exists(root / top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // generic_string gives forward slashes on Windows too; native backslashes would not
            // match the rules' folders.
            const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
            for (const auto& [line, header] : Includes(entry.path())) {
                for (const Rule& rule : kRules) {
                    if (!relative.starts_with(rule.folder)) continue;
                    for (const char* above : rule.forbidden) {
                        // A header is judged on its text alone; whether it exists is not asked,
                        // which lets the probe name headers it never creates.
                        if (header.starts_with(above)) breaches.push_back({relative, line, header});
                    }
                }
            }
        }
    }
    return breaches;
}

TEST(LayeringTest, NoLayerIncludesALayerAboveIt) {
    const std::vector<Breach> breaches = FindBreaches(QV_SOURCE_DIR);
    // Lists the breaches together as file, line and header, so one failed run shows them all.
    std::string report;
    for (const Breach& b : breaches)
        report += b.file + ":" + std::to_string(b.line) + " includes " + b.include + "\n";
    EXPECT_TRUE(breaches.empty()) << report;
}

TEST(LayeringTest, TheCheckSeesAnUpwardInclude) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "qv_layering_probe";
    // Clears what an earlier run may have left, since a failed ASSERT_EQ below returns before the
    // clean-up at the end.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "framework/core");
    std::filesystem::create_directories(root / "engine/core");
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the scan.
    std::ofstream(root / "framework/core/Probe.cpp")
        << "#include \"framework/ui/UIUtils.h\"\n#include <vector>\n";
    std::ofstream(root / "engine/core/Probe.h") << "#pragma once\n  #  include \"engine/core/Log.h\"\n"
                                                << "#include \"game/core/GameBoot.h\"\n";
    // Two breaches: framework/core reaching framework/ui, and engine reaching game. The vector
    // header and engine's own Log.h don't count.
    const std::vector<Breach> breaches = FindBreaches(root);
    ASSERT_EQ(breaches.size(), 2u);
    // Inside the game: the core into an area, and one area into another; an area into the core is fine.
    std::filesystem::create_directories(root / "game/core/frame");
    std::filesystem::create_directories(root / "game/arcade/x");
    std::ofstream(root / "game/core/frame/Probe.cpp") << "#include \"game/party/party/PartyStage_Russian.h\"\n";
    std::ofstream(root / "game/arcade/x/Probe.cpp") << "#include \"game/racing/y/Y.h\"\n"
                                                    << "#include \"game/core/frame/GameRegistry.h\"\n";
    // The tree is scanned again from the root, so the first two breaches are found along with the
    // two new ones.
    EXPECT_EQ(FindBreaches(root).size(), 4u);
    EXPECT_EQ(breaches[0].include == "framework/ui/UIUtils.h" ? breaches[1].include : breaches[0].include,
              "game/core/GameBoot.h");
    std::filesystem::remove_all(root);
}

}  // namespace
