// The committed atlases against the sprites table that built them: every sprite the table names is a picture
// of the stated size in its atlas, ringed by copies of its edge, and every atlas under assets/ loads.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/support/AssetTables.h"

namespace {

namespace fs = std::filesystem;

// Compares atlas files with JSON and tab-separated tables and gathers mismatches as text lines, so
// one run reports many problems instead of stopping at the first. The table-driven test groups
// wanted sprites by atlas and passes each group to CheckAtlas, which loads the file and hands a
// sprite to EdgeExtruded once its picture, size and bounds have passed. Two further tests load
// atlases directly, by walking the asset folder and by following names in the data tables. The
// last one feeds CheckAtlas a deliberately incomplete atlas to prove that it does report failures.
std::string ReadText(const fs::path& path) {
    // Binary mode keeps the bytes as stored, without newline translation. A file that can't be
    // opened gives an empty string, not an error, which is why CheckAtlas tests for existence
    // first.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One expected sprite: the name to look up and the exact size, in texels, its rect must have.
struct Wanted {
    std::string name;
    int width = 0, height = 0;
};

// What is wrong with one atlas file against the sprites it must hold, one line per problem, each naming it.
// Whether the pad texels around the sprite's rect repeat its nearest edge texel, so a stretched sprite that
// samples past its edge shows its own edge and not a neighbour on the page.
bool EdgeExtruded(const engine::Texture2D& page, const engine::Rect& r, int pad) {
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    // Inclusive last column and row, hence the -1. A rect at (2, 2) of 8x8 with pad 2 gives x0 = 2
    // and x1 = 9, so the loops visit 0 to 11 on both axes.
    const int x1 = x0 + static_cast<int>(r.width) - 1, y1 = y0 + static_cast<int>(r.height) - 1;
    for (int y = y0 - pad; y <= y1 + pad; ++y) {
        for (int x = x0 - pad; x <= x1 + pad; ++x) {
            // Texels of the sprite itself are skipped, leaving the ring around it.
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) continue;
            // Padding that would fall off the page counts as a failure, so a sprite must sit at
            // least pad texels from every page border.
            if (x < 0 || y < 0 || x >= page.Width() || y >= page.Height()) return false;
            // Clamping both coordinates finds the nearest texel of the sprite. With x0 = y0 = 2
            // and x1 = y1 = 9, texel (11, 5) is compared with (9, 5), and the corner (0, 0) with
            // (2, 2).
            const engine::Color32 edge = page.GetPixel(std::clamp(x, x0, x1), std::clamp(y, y0, y1));
            if (page.GetPixel(x, y) != edge) return false;
        }
    }
    return true;
}

// Returns an empty list when all is well. A missing or unparsable file yields a single line and no
// sprite checks; otherwise each wanted sprite adds at most one line, in the order of wanted, since
// the checks form one else-if chain. That order matters: each check relies on the earlier ones,
// from a non-null sprite to a usable texture to a rect inside the page.
std::vector<std::string> CheckAtlas(const fs::path& file, const std::vector<Wanted>& wanted, int pad = 2) {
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
            // A texture object of zero width is treated like no texture at all.
            problems.push_back(where + ": no picture (page missing or unreadable)");
        } else if (sprite->GetRect().width != static_cast<float>(w.width) ||
                   sprite->GetRect().height != static_cast<float>(w.height)) {
            // The casts make the sizes print as "8x8"; std::to_string on a float would give
            // "8.000000".
            problems.push_back(where + ": " + std::to_string(static_cast<int>(sprite->GetRect().width)) +
                               "x" + std::to_string(static_cast<int>(sprite->GetRect().height)) + ", not " +
                               std::to_string(w.width) + "x" + std::to_string(w.height));
        } else if (sprite->GetRect().xMax() > static_cast<float>(sprite->Texture()->Width()) ||
                   sprite->GetRect().yMax() > static_cast<float>(sprite->Texture()->Height())) {
            problems.push_back(where + ": rect outside its page");
        } else if (!EdgeExtruded(*sprite->Texture(), sprite->GetRect(), pad)) {
            problems.push_back(where + ": padding does not repeat its edge");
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
        testsupport::LoadAssetTable(fs::path(QV_TEST_TOOLS_DIR) / "art/sprites.json", {"sprites"}, {"atlases"});
    std::map<std::string, std::vector<Wanted>> byAtlas;
    for (const auto& e : table["sprites"]) {
        // Groups by atlas name, so each atlas file is loaded once per root for all its sprites.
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
            // An atlas that no sprite names gets an empty list here, so its file must still exist
            // and parse. The padding falls back to 2 when the table has no such key.
            auto found = CheckAtlas(file, byAtlas[atlas], table.value("padding", 2));
            problems.insert(problems.end(), found.begin(), found.end());
            // Counts a sprite once for each root, whether or not it passed. The minimum below
            // keeps a nearly empty table from passing with nothing to check.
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
        // An atlas that parses but holds no sprites is a problem too. The continue below also
        // keeps a null atlas from being dereferenced.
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
    // Guards against a walk that finds few or no atlases and so reports no problems.
    EXPECT_GE(atlases, 20);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Rows of a tab-separated data table under assets/DataTables/Txt ('#' lines are headers).
std::vector<std::vector<std::string>> TableRows(const std::string& table) {
    std::ifstream in(fs::path(QV_TEST_ASSET_DIR) / "DataTables/Txt" / (table + ".txt"));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream split(line);
        // An empty field between two tabs is kept as an empty string, so later columns keep their
        // index: "a\t\tb" gives "a", "", "b".
        for (std::string col; std::getline(split, col, '\t');) cols.push_back(col);
        rows.push_back(std::move(cols));
    }
    return rows;
}

// The sprites the shipped tables name in the shared atlases exist: every goods icon (atlas "ShopItem"), every
// hat's worn picture (atlas "Common_Hats") and every game's icon ("<atlas>/<sprite>").
TEST(SharedAtlasAssetsTest, TheShopAndGameTablesNameSpritesOfTheAtlases) {
    // The stem is relative to Modules and has no extension: "ShopItem/Atlas/ShopItem" opens
    // Modules/ShopItem/Atlas/ShopItem.spriteatlas.
    const auto load = [](const std::string& stem) {
        const fs::path file = fs::path(QV_TEST_ASSET_DIR) / "Modules" / (stem + ".spriteatlas");
        return engine::SpriteAtlas::FromJson(ReadText(file), file.parent_path().string());
    };
    auto shopItem = load("ShopItem/Atlas/ShopItem");
    auto hats = load("Common/Atlas/Common_Hats");
    // Stops the test here if either atlas failed to load, as both are dereferenced below.
    ASSERT_TRUE(shopItem && hats);
    std::string problems;
    const auto rows = TableRows("ShopInfo");
    ASSERT_FALSE(rows.empty()) << "ShopInfo has no rows";
    for (const auto& row : rows) {
        // Column 17 is the highest index read, so shorter rows are passed over.
        if (row.size() < 18) continue;
        const std::string where = "ShopInfo row " + row[1];
        for (size_t col = 14; col <= 17;
             ++col) {  // IconPath, IconPlayer2Path, IconPlayer3Path, IconPlayer4Path
            // An empty cell names no sprite and is not a problem.
            if (!row[col].empty() && !shopItem->GetSprite(row[col]))
                problems += where + ": icon " + row[col] + "\n";
        }
        if (row[5] == "5") {  // hats: AssetPath and the per-seat asset paths
            for (size_t col = 10; col <= 13; ++col) {
                if (!row[col].empty() && !hats->GetSprite(row[col]))
                    problems += where + ": hat " + row[col] + "\n";
            }
        }
    }
    for (const auto& row : TableRows("GameInfo")) {
        if (row.size() < 11) continue;
        const std::string& icon = row[10];
        const size_t slash = icon.rfind('/');
        const std::string atlas = icon.substr(0, slash);
        // For an icon "A/b" the atlas is "A", loaded from A/Atlas/A, and the sprite is "b".
        // Without a slash nothing is loaded and the null result is reported as a problem, before
        // the substr below is evaluated.
        auto found = slash == std::string::npos ? nullptr : load(atlas + "/Atlas/" + atlas);
        if (!found || !found->GetSprite(icon.substr(slash + 1)))
            problems += "GameInfo row " + row[1] + ": icon " + icon + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems;
}

TEST(SharedAtlasAssetsTest, AMissingPageOrSpriteIsReportedByName) {
    const fs::path dir = fs::temp_directory_path() / "qv_atlas_check";
    fs::create_directories(dir);
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // CheckAtlas reads it. The page image is never written, and the rect matches the wanted
        // 8x8, leaving the picture as the only complaint about coin.
        std::ofstream(dir / "Broken.spriteatlas")
            << R"({"name": "Broken", "sprites": [{"name": "coin", "image": "Broken_0.png", "rect": [0, 0, 8, 8],
                  "size": [8, 8]}]})";
    }
    const auto problems = CheckAtlas(dir / "Broken.spriteatlas", {{"coin", 8, 8}, {"star", 8, 8}});
    // Must hold before the list is indexed. Problems follow the order of the wanted list, so coin
    // comes first and star second.
    ASSERT_EQ(problems.size(), 2u) << Joined(problems);
    EXPECT_NE(problems[0].find("sprite coin: no picture"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("sprite star: missing"), std::string::npos) << problems[1];
    // With no sprites wanted, the one line can only come from the file check, so index 0 exists.
    EXPECT_NE(CheckAtlas(dir / "Nowhere.spriteatlas", {})[0].find("Nowhere.spriteatlas: missing"),
              std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
