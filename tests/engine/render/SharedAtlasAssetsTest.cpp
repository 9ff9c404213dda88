// The committed atlases against the sprites table that built them: every sprite the table names is a picture
// of the stated size in its atlas, and every atlas under assets/ loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Wanted {
    std::string name;
    int width = 0, height = 0;
};

// What is wrong with one atlas file against the sprites it must hold, one line per problem, each naming it.
std::vector<std::string> CheckAtlas(const fs::path& file, const std::vector<Wanted>& wanted) {
    std::vector<std::string> problems;
    if (!fs::exists(file)) return {file.string() + ": missing"};
    auto atlas = engine::SpriteAtlas::FromJson(ReadText(file), file.parent_path().string());
    if (!atlas) return {file.string() + ": not a sprite atlas"};
    for (const Wanted& w : wanted) {
        auto sprite = atlas->GetSprite(w.name);
        const std::string where = file.filename().string() + " sprite " + w.name;
        if (!sprite) {
            problems.push_back(where + ": missing");
        } else if (!sprite->Texture() || sprite->Texture()->Width() <= 0) {
            problems.push_back(where + ": no picture (page missing or unreadable)");
        } else if (sprite->GetRect().width != static_cast<float>(w.width) ||
                   sprite->GetRect().height != static_cast<float>(w.height)) {
            problems.push_back(where + ": " + std::to_string(static_cast<int>(sprite->GetRect().width)) +
                               "x" + std::to_string(static_cast<int>(sprite->GetRect().height)) + ", not " +
                               std::to_string(w.width) + "x" + std::to_string(w.height));
        } else if (sprite->GetRect().xMax() > static_cast<float>(sprite->Texture()->Width()) ||
                   sprite->GetRect().yMax() > static_cast<float>(sprite->Texture()->Height())) {
            problems.push_back(where + ": rect outside its page");
        }
    }
    return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(SharedAtlasAssetsTest, EverySpriteOfTheTableIsAPictureOfItsSize) {
    const nlohmann::json table =
        nlohmann::json::parse(ReadText(fs::path(QV_TEST_TOOLS_DIR) / "art/sprites.json"));
    std::map<std::string, std::vector<Wanted>> byAtlas;
    for (const auto& e : table["sprites"]) {
        byAtlas[e["atlas"].get<std::string>()].push_back(
            {e["name"].get<std::string>(), e["size"][0].get<int>(), e["size"][1].get<int>()});
    }
    size_t checked = 0;
    std::vector<std::string> problems;
    // Each atlas sits under every asset root that loads atlases by name ("UI" and "Modules").
    for (const auto& root : table["roots"]) {
        for (const auto& [atlas, stem] : table["atlases"].items()) {
            const fs::path file = fs::path(QV_TEST_ASSET_DIR) / root.get<std::string>() /
                                  (stem.get<std::string>() + ".spriteatlas");
            auto found = CheckAtlas(file, byAtlas[atlas]);
            problems.insert(problems.end(), found.begin(), found.end());
            checked += byAtlas[atlas].size();
        }
    }
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_GT(checked, 600u);
    // The figure parts every game dresses its players with.
    for (const char* part : {"head", "body", "leg", "hand"}) {
        for (const char* seat : {"b", "r", "g", "y"}) {
            const std::string name = std::string(part) + "_" + seat;
            bool named = false;
            for (const Wanted& w : byAtlas["Common_InGame"]) named = named || w.name == name;
            EXPECT_TRUE(named) << name;
        }
    }
}

TEST(SharedAtlasAssetsTest, EveryAtlasUnderAssetsLoadsWithItsPages) {
    std::vector<std::string> problems;
    int atlases = 0;
    for (const auto& entry : fs::recursive_directory_iterator(QV_TEST_ASSET_DIR)) {
        if (entry.path().extension() != ".spriteatlas") continue;
        ++atlases;
        auto atlas =
            engine::SpriteAtlas::FromJson(ReadText(entry.path()), entry.path().parent_path().string());
        if (!atlas || atlas->SpriteCount() == 0) {
            problems.push_back(entry.path().string() + ": not a sprite atlas");
            continue;
        }
        for (const auto& sprite : atlas->Sprites()) {
            if (!sprite->Texture())
                problems.push_back(entry.path().filename().string() + " sprite " + sprite->Name() +
                                   ": no picture");
        }
    }
    EXPECT_GE(atlases, 20);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(SharedAtlasAssetsTest, AMissingPageOrSpriteIsReportedByName) {
    const fs::path dir = fs::temp_directory_path() / "qv_atlas_check";
    fs::create_directories(dir);
    {
        std::ofstream(dir / "Broken.spriteatlas")
            << R"({"name": "Broken", "sprites": [{"name": "coin", "image": "Broken_0.png", "rect": [0, 0, 8, 8],
                  "size": [8, 8]}]})";
    }
    const auto problems = CheckAtlas(dir / "Broken.spriteatlas", {{"coin", 8, 8}, {"star", 8, 8}});
    ASSERT_EQ(problems.size(), 2u) << Joined(problems);
    EXPECT_NE(problems[0].find("sprite coin: no picture"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("sprite star: missing"), std::string::npos) << problems[1];
    EXPECT_NE(CheckAtlas(dir / "Nowhere.spriteatlas", {})[0].find("Nowhere.spriteatlas: missing"),
              std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
